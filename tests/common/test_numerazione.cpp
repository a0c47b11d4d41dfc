// The numbering dialog reads and writes "Inizio" of its caller's section only.
#include "TestSupport.h"
#include "common/kit/SettingsBlock.h"

#include "common/core/FileWrite.h"
#include "common/core/IniFile.h"
#include "common/core/Layouts.h"
#include "common/dialogs/TfrmNumerazione.h"
#include "common/kit/FormBinder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each part has a use in the tests: a leading comment, a foreign section and a second key that a
// save must keep, a start of 100, and a start left empty. The other numberings have no section
// here.
const QByteArray kSettings = "; impostazioni\r\n[Ditta Emittente]\r\nNome=Rossi\r\n"
                             "[Numerazione Fatture]\r\nInizio=100\r\n"
                             "Indicazione Anno Solare=Sì\r\n"
                             "[Numerazione Preventivi]\r\nInizio=\r\n";

// Gives each test its own folder, message recorder and dialog. No settings file exists until a
// test writes one, so tests that need stored values must write the file before calling open().
class NumerazioneTest : public ::testing::Test
{
protected:
    // Creates the dialog as a caller does and shows it.
    QLineEdit *open(const QString &word)
    {
        // The assignment destroys the dialog opened before, so a field pointer from an earlier
        // open() is dead afterwards and must be replaced by the one returned.
        dlg = std::make_unique<TfrmNumerazione>(nullptr, word);
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        // The focus checks need an active window. EXPECT is used because ASSERT cannot return from
        // a function that has a result.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
        return dlg->findChild<QLineEdit *>(QStringLiteral("txtInizio"));
    }
    QString stored(const QString &section)
    {
        IniFile ini(folder.file(QStringLiteral("Quorvana.ini")));
        ini.load();
        return ini.value(section, QStringLiteral("Inizio"), QStringLiteral("<none>"));
    }
    TestFolder folder;
    FakeMessages msgs;
    // Declared last and so destroyed first, while the folder and the message recorder still exist.
    std::unique_ptr<TfrmNumerazione> dlg;
};

} // namespace

TEST_F(NumerazioneTest, ShowsTheStartOfItsCallersSectionOrOne)
{
    folder.write(QStringLiteral("Quorvana.ini"), kSettings);
    // Only "fatture" has a start stored. "preventivi" has the key with nothing after it, and the
    // rest have no section in the file; both cases show 1.
    const struct {
        const char *word, *shown;
    } cases[] = {{"fatture", "100"}, {"preventivi", "1"},  {"ddt", "1"},
                 {"lavoro", "1"},    {" contratti ", "1"}, {"magazzino", "1"}};
    for (const auto &c : cases) {
        QLineEdit *e = open(QString::fromLatin1(c.word));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.shown)) << c.word;
        EXPECT_EQ(e->maxLength(), 5);
        EXPECT_EQ(QApplication::focusWidget(), e);
        // The mark beside the field is shown while the field has the focus; the test on leaving
        // the field checks that it is hidden afterwards.
        EXPECT_FALSE(dlg->findChild<QWidget *>(QStringLiteral("effInizio"))->isHidden());
    }
}

TEST_F(NumerazioneTest, ApplyWritesOnlyInizioOfTheCallersSection)
{
    folder.write(QStringLiteral("Quorvana.ini"), kSettings);
    QLineEdit *e = open(QStringLiteral("preventivi"));
    e->selectAll();
    // The letter and the point are dropped as they are typed, which leaves 50. Selecting the old
    // text first makes the keys replace the 1 shown instead of adding to it.
    QTest::keyClicks(e, "5x0.");
    EXPECT_EQ(e->text(), QStringLiteral("50"));
    // Return in the field moves on to Applica and does not apply by itself; the click below does
    // that.
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btnApplica"));
    dlg->findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
    EXPECT_EQ(stored(QStringLiteral("Numerazione Preventivi")), QStringLiteral("50"));
    EXPECT_EQ(stored(QStringLiteral("Numerazione Fatture")), QStringLiteral("100"));
    IniFile ini(folder.file(QStringLiteral("Quorvana.ini")));
    ini.load();
    // A save must carry over what it does not own: the other key of a numbering section, the
    // foreign section and the comment at the top.
    EXPECT_EQ(ini.value("Numerazione Fatture", "Indicazione Anno Solare"), QStringLiteral("Sì"));
    EXPECT_EQ(ini.value("Ditta Emittente", "Nome"), QStringLiteral("Rossi"));
    EXPECT_TRUE(ini.text().startsWith(QStringLiteral("; impostazioni")));
    EXPECT_EQ(msgs.count(), 0);
}

// The section is the caller's, given at construction: what its hidden label is later made to
// say moves nothing.
TEST_F(NumerazioneTest, TheSectionIsTheOneGivenAtConstruction)
{
    folder.write(QStringLiteral("Quorvana.ini"), kSettings);
    QLineEdit *e = open(QStringLiteral("preventivi"));
    EXPECT_EQ(dlg->findChild<QLabel *>(QStringLiteral("lblMemory"))->text(),
              QStringLiteral("preventivi"));
    FormBinder::setNamedText(dlg.get(), QStringLiteral("lblMemory"), QStringLiteral("fatture"));
    e->selectAll();
    QTest::keyClicks(e, "7");
    dlg->findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
    // Had the section been taken from the label at the click, the 7 would have replaced the 100 of
    // the invoices.
    EXPECT_EQ(stored(QStringLiteral("Numerazione Preventivi")), QStringLiteral("7"));
    EXPECT_EQ(stored(QStringLiteral("Numerazione Fatture")), QStringLiteral("100"));
}

TEST_F(NumerazioneTest, LeavingTheFieldNormalisesTheStart)
{
    // An explicit 0 is kept as a start, while an empty or blank field falls back to 1. Leading
    // zeros go, so "007" becomes "7".
    const struct {
        const char *typed, *after;
    } cases[] = {{"0", "0"}, {"", "1"}, {"007", "7"}, {"  ", "1"}, {"12345", "12345"}};
    for (const auto &c : cases) {
        QLineEdit *e = open(QStringLiteral("ddt"));
        e->setText(QString::fromLatin1(c.typed));
        // Moving the focus is enough to trigger the clean-up; no button is pressed and nothing is
        // applied.
        dlg->findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->setFocus();
        EXPECT_EQ(e->text(), QString::fromLatin1(c.after)) << c.typed;
        EXPECT_TRUE(dlg->findChild<QWidget *>(QStringLiteral("effInizio"))->isHidden());
    }
    EXPECT_EQ(TfrmNumerazione::normalise(QStringLiteral("1,2,3")), QStringLiteral("1"));
    // The section names differ from the callers' words and must match those that New reads, or a
    // start saved here would never be proposed there.
    EXPECT_EQ(TfrmNumerazione::sectionOf(QStringLiteral("ddt")),
              QStringLiteral("Numerazione Documenti di Trasporto"));
    EXPECT_EQ(TfrmNumerazione::sectionOf(QStringLiteral("lavoro")),
              QStringLiteral("Numerazione Schede Lavoro"));
    EXPECT_EQ(TfrmNumerazione::sectionOf(QStringLiteral("contratti")),
              QStringLiteral("Numerazione Contratti"));
}

TEST_F(NumerazioneTest, CancelAndUnknownWordsWriteNothing)
{
    QLineEdit *e = open(QStringLiteral("fatture"));
    e->setText(QStringLiteral("9"));
    dlg->findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->click();
    // No settings file was written beforehand, so its absence shows that neither opening nor
    // cancelling creates one.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Quorvana.ini"))));
    e = open(QStringLiteral("altro"));
    e->setText(QStringLiteral("9"));
    dlg->findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
    // A word with no numbering still lets the dialog close as accepted; it merely has no section
    // to write to.
    EXPECT_EQ(dlg->result(), int(QDialog::Accepted));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Quorvana.ini"))));
}

TEST_F(NumerazioneTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheDialogStays)
{
    // A folder under the settings file's name makes both reading and writing fail, whatever rights
    // the test runs with.
    QDir(folder.path()).mkdir(QStringLiteral("Quorvana.ini"));
    open(QStringLiteral("fatture"));
    // The file that cannot be read is told when the dialog first needs it.
    EXPECT_EQ(msgs.texts(), QStringList{SettingsBlock::kReadFailure});
    // Dropping the read warning leaves the count below to the save alone.
    msgs.clear();
    dlg->findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_TRUE(msgs.lastText().startsWith(
        QStringLiteral("Attenzione: il sistema non permette di salvare le impostazioni.")));
    EXPECT_TRUE(dlg->isVisible());
}

// The program folder cannot be opened, or cannot be synced, when Applica has the new settings
// renamed into place (a disk error, once): the settings-write warning is shown, the dialog
// stays, and the settings file is byte for byte as before with nothing beside it, so that New
// goes on proposing the invoice numbers from the start that was kept, 100, not from 250.
TEST_F(NumerazioneTest, AFolderThatCannotBeSyncedKeepsTheOldStartThatNewProposes)
{
    // Has the first step of one kind fail with an I/O error.
    struct FirstFails : FileWrite::StepWatcher {
        // Registers itself for its own lifetime, so the fault exists just inside the block that
        // holds the object, and later writes run undisturbed.
        explicit FirstFails(FileWrite::Step kind) : kind(kind) { FileWrite::setStepWatcher(this); }
        ~FirstFails() override { FileWrite::setStepWatcher(nullptr); }
        void before(FileWrite::Step step, const QString &) override
        {
            // The first step of the chosen kind sets both flags; at the next one failed is already
            // true, so now goes back to false and that step succeeds. fails() merely repeats the
            // answer, so it depends on before() having been called for the same step.
            now = step == kind && !failed;
            failed = failed || now;
        }
        bool fails(FileWrite::Step, const QString &) override { return now; }
        FileWrite::Step kind;
        bool now = false, failed = false;
    };
    for (const auto kind : {FileWrite::Step::OpenFolder, FileWrite::Step::SyncFolder}) {
        SCOPED_TRACE(kind == FileWrite::Step::OpenFolder ? "folder not opened" : "not synced");
        // Both passes start from the same bytes, since the comparison below is with the whole of
        // kSettings.
        folder.write(QStringLiteral("Quorvana.ini"), kSettings);
        QLineEdit *e = open(QStringLiteral("fatture"));
        e->selectAll();
        QTest::keyClicks(e, "250");
        msgs.clear();
        {
            FirstFails disk(kind);
            dlg->findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
            // Proves that the save really reached the step meant to fail.
            EXPECT_TRUE(disk.failed);
        }
        EXPECT_EQ(msgs.texts(), QStringList{SettingsBlock::kWriteFailure});
        EXPECT_TRUE(dlg->isVisible());
        // Comparing the whole folder catches a temporary file left behind as well as a changed
        // settings file.
        EXPECT_EQ(entriesBelow(folder.path()),
                  (QMap<QString, QByteArray>{{QStringLiteral("Quorvana.ini"), kSettings}}));
        // Asks for the number the way New does, from the file on disk. The callback stands for
        // trouble with the archive and must not be called.
        const auto proposed = SettingsBlock::proposeNumber(
            QStringLiteral("Numerazione Fatture"), true, folder.file(QStringLiteral("2026.fat")),
            Layouts::document(), [] { ADD_FAILURE() << "archive"; });
        ASSERT_TRUE(proposed);
        EXPECT_EQ(proposed->start, QStringLiteral("100"));
        // An archive left in the folder would appear in the next pass's comparison, which expects
        // the settings file alone.
        QFile::remove(folder.file(QStringLiteral("2026.fat")));
    }
}

// A settings file whose name is a symbolic link to a file elsewhere is read but never written
// through: Applica shows the settings-write warning, the dialog stays, and the file pointed at
// keeps its bytes.
TEST_F(NumerazioneTest, ASettingsNameThatIsALinkIsNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/altro.ini");
    // Writing through the link would change this file, so it gets known bytes to compare at the
    // end.
    ASSERT_TRUE(writeFile(outside, kSettings));
    ASSERT_TRUE(QFile::link(outside, folder.file(QStringLiteral("Quorvana.ini"))));
    QLineEdit *e = open(QStringLiteral("fatture"));
    e->selectAll();
    QTest::keyClicks(e, "7");
    dlg->findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
    // The messages were not cleared after opening, so this exact list also shows that reading
    // through the link gave no warning.
    EXPECT_EQ(msgs.texts(), QStringList{SettingsBlock::kWriteFailure});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_TRUE(dlg->isVisible());
    QFile o(outside);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(o.readAll(), kSettings);
    // The bytes outside would also survive if the save put a plain file in place of the link, so
    // the link itself has to be checked.
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Quorvana.ini"))).isSymLink());
}

// The instructions read as two whole sentences, each wrapped at the dialog's width and shown
// whole: no sentence is broken where a fixed line happened to end.
TEST_F(NumerazioneTest, TheInstructionsAreTwoWholeSentences)
{
    open(QStringLiteral("fatture"));
    QStringList texts;
    for (const char *name : {"lblIstruzioni01", "lblIstruzioni02"}) {
        auto *label = dlg->findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_TRUE(label) << name;
        EXPECT_TRUE(label->wordWrap()) << name;
        // The height the wrapped text needs at the label's real width must not exceed the label's
        // height, or the last line would be cut off.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
        EXPECT_LE(label->geometry().right(), dlg->width()) << name;
        texts << label->text();
    }
    EXPECT_EQ(texts, (QStringList{"Utilizzare la presente funzione se si vuole far partire la "
                                  "numerazione automatica dei documenti da un numero superiore "
                                  "a 1.",
                                  "Attenzione: per sfruttare la numerazione automatica bisogna "
                                  "premere il pulsante Nuovo prima di compilare il documento."}));
}
