// The attachment dialog: rows filled by the caller, files chosen through the file-dialog seam
// and opened through the file opener, results handed back to the caller.
#include "TestSupport.h"

#include "common/dialogs/FileDialogs.h"
#include "common/dialogs/TfrmAllegaCartella.h"
#include "common/kit/FormBinder.h"
#include "common/seams/DesktopOpener.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

const QStringList kLabels = {"lblFile01", "lblDesc01", "lblFile02",
                             "lblDesc02", "lblFile03", "lblDesc03"};
// File and description alternate for rows 01 to 03. open(), applied() and kValues keep this order,
// so index 2 is the file of row 02 and index 5 the description of row 03.
const QStringList kEdits = {"txtFile01", "txtDesc01", "txtFile02",
                            "txtDesc02", "txtFile03", "txtDesc03"};
// One text answers both reasons for refusing a path, and the test compares it whole.
const QString kRefused = QStringLiteral("Attenzione: il percorso del file selezionato è troppo "
                                        "lungo o contiene caratteri non ammessi.");

// Registers itself for as long as it lives. The destructor sets the sink to null rather than
// putting an earlier one back, so two recorders must not overlap.
struct DesktopRecorder : DesktopSink {
    DesktopRecorder() { DesktopOpener::setDesktopSink(this); }
    ~DesktopRecorder() override { DesktopOpener::setDesktopSink(nullptr); }
    bool openUrl(const QUrl &url) override
    {
        opened << url;
        return true;
    }
    QList<QUrl> opened;
};

// Each browse takes the next queued answer. An empty answer, or a queue that has run out, stands
// for the user cancelling.
struct FakeFileDialog : FileDialogSink {
    FakeFileDialog() { FileDialogs::setSink(this); }
    ~FakeFileDialog() override { FileDialogs::setSink(nullptr); }
    QString openFile(QWidget *, const QString &title, const QString &filter) override
    {
        // Title and filter are joined by a bar so that one comparison checks both.
        asked << title + u'|' + filter;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList asked;
    QStringList answers;
};

// The fixture holds one dialog at a time, with fakes around it for messages, file choice and file
// opening. A test opens the dialog, drives it by widget name, then reads what applied() hands
// back.
class Allega : public ::testing::Test
{
protected:
    // Opened as a caller does: its word and its six label texts, in the order of kEdits.
    TfrmAllegaCartella *open(const QString &word, const QStringList &values = {})
    {
        Attachments current;
        // Even indexes fill the file and odd ones the description of row i / 2: index 3 is the
        // description of the second row. A shorter list leaves the remaining texts empty; more
        // than six values would run past the rows.
        for (int i = 0; i < values.size(); ++i)
            (i % 2 ? current[i / 2].description : current[i / 2].file) = values.at(i);
        // The new dialog replaces the previous one, which is destroyed here. A pointer returned by
        // an earlier call is dead from then on, so tests that open again must take the new one.
        m_dlg = std::make_unique<TfrmAllegaCartella>(nullptr, word, current);
        m_dlg->show();
        return m_dlg.get();
    }
    // The six texts handed back, in the order of kEdits; empty when nothing was applied.
    QStringList applied() const
    {
        QStringList out;
        // Before Apply there is no result and the list stays empty. After it each row adds two
        // texts, even blank ones, so an empty list can only mean that nothing was applied.
        if (const auto &a = m_dlg->applied())
            for (const Attachment &row : *a)
                out << row.file << row.description;
        return out;
    }
    template <class T> T *child(const QString &name) { return m_dlg->findChild<T *>(name); }
    void click(const QString &name)
    {
        QWidget *w = child<QWidget>(name);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_NE(w, nullptr) << name.toStdString();
        // A real mouse event is sent instead of calling click(), so a disabled button ignores it
        // as it would for a user.
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QString text(const QString &name) { return FormBinder::namedText(m_dlg.get(), name); }

    TestFolder folder;
    FakeMessages msgs;
    DesktopRecorder desktop;
    FakeFileDialog files;
    // Declared last so that it is destroyed first, while the folder and the fakes it may use still
    // exist.
    std::unique_ptr<TfrmAllegaCartella> m_dlg;
};

// Row 02 has a blank inside its path, and row 03 has a description without a file, which must
// survive Apply and leave its Apri disabled.
const QStringList kValues = {
    "/home/a/contratto.pdf", "Contratto firmato", "/home/a/foto 1.jpg", "Foto impianto", "",
    "Vecchia descrizione"};

} // namespace

TEST_F(Allega, ApplyHandsBackTheSixTrimmedTexts)
{
    for (const char *word : {"clienti", "fornitori", "magazzino", "contratti", "lavoro"}) {
        SCOPED_TRACE(word);
        // The blanks around the word show that it is trimmed before it is matched.
        TfrmAllegaCartella *dlg = open(QLatin1String(" ") + QLatin1String(word) + u' ', kValues);
        EXPECT_TRUE(applied().isEmpty());
        FormBinder::setNamedText(dlg, QStringLiteral("txtDesc01"), QStringLiteral("  Contratto  "));
        click(QStringLiteral("btnApplica"));
        EXPECT_FALSE(dlg->isVisible());
        QStringList expected = kValues;
        expected[1] = QStringLiteral("Contratto");
        EXPECT_EQ(applied(), expected);
    }
}

TEST_F(Allega, TheCallersTextsAreShownTrimmed)
{
    open(QStringLiteral("clienti"), {QStringLiteral(" /a/uno.pdf "), QStringLiteral("uno  ")});
    EXPECT_EQ(text(QStringLiteral("txtFile01")), QStringLiteral("/a/uno.pdf"));
    EXPECT_EQ(text(QStringLiteral("txtDesc01")), QStringLiteral("uno"));
    EXPECT_EQ(text(QStringLiteral("txtFile02")), QString());
    EXPECT_EQ(text(QStringLiteral("lblMemory")), QStringLiteral("clienti"));
}

TEST_F(Allega, CancelAndUnknownWordsHandBackNothing)
{
    TfrmAllegaCartella *dlg = open(QStringLiteral("clienti"), kValues);
    click(QStringLiteral("btnAnnulla"));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(applied().isEmpty());

    // An unknown word hands nothing back and keeps the dialog open.
    for (const char *word : {"", "Clienti", "cliente", "fatture"}) {
        // The match is exact: "Clienti" fails by its capital and "cliente" by its last letter.
        // Each word gets a fresh dialog.
        dlg = open(QLatin1String(word), kValues);
        click(QStringLiteral("btnApplica"));
        EXPECT_TRUE(dlg->isVisible()) << word;
        EXPECT_TRUE(applied().isEmpty()) << word;
    }
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(Allega, LayoutAndApriFollowingThePath)
{
    TfrmAllegaCartella *dlg = open(QStringLiteral("clienti"), kValues);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral(" Allega file"));
    EXPECT_EQ(dlg->size(), QSize(634, 534));
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(child<QLineEdit>(QStringLiteral("txtFile01"))->isReadOnly());
    EXPECT_EQ(child<QPushButton>(QStringLiteral("btnSfoglia02"))->text(),
              QStringLiteral("Sfoglia..."));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("btnApplica"))->text(),
              QStringLiteral("Applica e chiudi"));
    EXPECT_FALSE(child<QLabel>(QStringLiteral("lblMemory"))->isVisible());
    ASSERT_NE(child<QToolButton>(QStringLiteral("imgCancella03")), nullptr);

    EXPECT_TRUE(child<QPushButton>(QStringLiteral("btnApri01"))->isEnabled());
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("btnApri02"))->isEnabled());
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("btnApri03"))->isEnabled());
    // The path changes here without any browsing, so the button has to follow the text itself;
    // three blanks count as no path.
    FormBinder::setNamedText(dlg, QStringLiteral("txtFile01"), QStringLiteral("   "));
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("btnApri01"))->isEnabled());
}

TEST_F(Allega, ReturnInAnEditPressesNoButton)
{
    TfrmAllegaCartella *dlg = open(QStringLiteral("clienti"), kValues);
    for (const char *name : {"txtDesc01", "txtDesc03", "txtFile02"}) {
        auto *edit = child<QLineEdit>(QString::fromLatin1(name));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        // Key_Enter is the keypad's key, which Qt reports apart from Return.
        QTest::keyClick(edit, Qt::Key_Enter);
    }
    EXPECT_TRUE(files.asked.isEmpty()); // no file dialog
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(dlg->isVisible());
    // Qt turns autoDefault on by itself for push buttons inside a QDialog, so checking isDefault
    // alone would miss buttons that Return can still press.
    for (QPushButton *b : dlg->findChildren<QPushButton *>())
        EXPECT_FALSE(b->autoDefault() || b->isDefault()) << qPrintable(b->objectName());
}

TEST_F(Allega, ApriOpensTheFileThroughTheFileOpener)
{
    open(QStringLiteral("clienti"), kValues);
    click(QStringLiteral("btnApri02"));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), QUrl::fromLocalFile(QStringLiteral("/home/a/foto 1.jpg")));
    click(QStringLiteral("btnApri03")); // disabled: nothing opens
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(Allega, SfogliaTakesTheChosenPathAndCancelKeepsTheOld)
{
    open(QStringLiteral("clienti"), kValues);
    // The è and the € both exist in Windows-1252, so this path must be accepted.
    const QString chosen = folder.file(QStringLiteral("Preventivo è €.pdf"));
    files.answers = {chosen, QString()};
    click(QStringLiteral("btnSfoglia03"));
    EXPECT_EQ(files.asked,
              QStringList{QStringLiteral("Selezionare il file da allegare:|Tutti i file (*.*)")});
    EXPECT_EQ(text(QStringLiteral("txtFile03")), chosen);
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("btnApri03"))->isEnabled());
    click(QStringLiteral("btnApri03"));
    // value(0) gives an empty URL if nothing was opened, so the test fails here instead of reading
    // past the list.
    EXPECT_EQ(desktop.opened.value(0), QUrl::fromLocalFile(chosen));

    click(QStringLiteral("btnSfoglia03")); // cancelled
    EXPECT_EQ(text(QStringLiteral("txtFile03")), chosen);
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(Allega, SfogliaRefusesLongPathsAndCharactersOutsideWindows1252)
{
    open(QStringLiteral("clienti"), kValues);
    // 1 + 245 + 4 makes 250 characters, the longest path accepted; tooLong has one more letter,
    // 251, and is refused.
    const QString limit = QStringLiteral("/") + QString(245, u'a') + QStringLiteral(".pdf");
    ASSERT_EQ(limit.size(), 250);
    const QString tooLong = QStringLiteral("/") + QString(246, u'a') + QStringLiteral(".pdf");
    // The loop uses up the three refused paths in this order, and the last click gets the one at
    // the limit.
    files.answers = {tooLong, QStringLiteral("/home/a/計画.pdf"),
                     QStringLiteral("/home/a/a\U0001F600.pdf"), limit};
    for (int i = 0; i < 3; ++i) {
        click(QStringLiteral("btnSfoglia01"));
        EXPECT_EQ(msgs.count(), i + 1);
        EXPECT_EQ(msgs.lastText(), kRefused);
        EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
        EXPECT_EQ(text(QStringLiteral("txtFile01")), kValues.at(0));
    }
    click(QStringLiteral("btnSfoglia01"));
    // Still three: the accepted path adds no warning.
    EXPECT_EQ(msgs.count(), 3);
    EXPECT_EQ(text(QStringLiteral("txtFile01")), limit);
}

TEST_F(Allega, CancellaEmptiesThePathKeepsTheDescription)
{
    TfrmAllegaCartella *dlg = open(QStringLiteral("fornitori"), kValues);
    click(QStringLiteral("imgCancella01"));
    EXPECT_EQ(text(QStringLiteral("txtFile01")), QString());
    EXPECT_EQ(text(QStringLiteral("txtDesc01")), kValues.at(1));
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("btnApri01"))->isEnabled());
    click(QStringLiteral("btnApplica"));
    EXPECT_FALSE(dlg->isVisible());
    // Only the path goes. The description stays in its own row and no other row moves up.
    QStringList expected = kValues;
    expected[0].clear();
    EXPECT_EQ(applied(), expected);
}

TEST(FileDialogFilter, StarDotStarMeansEveryFile)
{
    // In Qt a "*.*" pattern matches only names with a dot, so files without an extension would be
    // hidden.
    EXPECT_EQ(FileDialogs::qtFilter(QStringLiteral("Tutti i file (*.*)")),
              QStringLiteral("Tutti i file (*)"));
    EXPECT_EQ(FileDialogs::qtFilter(QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Altro (*.*)")),
              QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Altro (*)"));
    // Only a pattern that is exactly "*.*" is replaced; one that merely contains it stays as
    // written.
    EXPECT_EQ(FileDialogs::qtFilter(QStringLiteral("Bozze (a*.* *.*x)")),
              QStringLiteral("Bozze (a*.* *.*x)"));
}

// A chosen file whose name ends in a blank is kept in double quotes, which survive the trim of
// every stored field; "Apri" opens exactly that file, before and after the card keeps it.
TEST_F(Allega, ANameEndingInABlankOpensExactlyTheFileChosen)
{
    open(QStringLiteral("clienti"), kValues);
    const QString chosen = folder.file(QStringLiteral("fattura.pdf "));
    // The two names differ only by the final blank. If it were trimmed on the way, the other file
    // would be opened.
    folder.write(QStringLiteral("fattura.pdf "), "scelto");
    folder.write(QStringLiteral("fattura.pdf"), "altro");
    files.answers = {chosen};
    click(QStringLiteral("btnSfoglia01"));
    EXPECT_EQ(text(QStringLiteral("txtFile01")), u'"' + chosen + u'"');
    click(QStringLiteral("btnApri01"));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first().toLocalFile(), chosen);

    click(QStringLiteral("btnApplica"));
    const QString kept = applied().value(0);
    EXPECT_EQ(kept, u'"' + chosen + u'"');
    // Stored in its field and shown again by the card: the same file opens.
    open(QStringLiteral("clienti"), {kept});
    click(QStringLiteral("btnApri01"));
    // The recorder outlives both dialogs, so the count includes the first opening.
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened.last().toLocalFile(), chosen);
    EXPECT_EQ(msgs.count(), 0);
}

// An attachment that is a FIFO (or a device, a folder) is a missing file: it is never handed
// to a program that would wait on it.
TEST_F(Allega, AnAttachmentThatIsNoRegularFileIsNotOpened)
{
    const QString fifo = folder.file(QStringLiteral("tubo.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Row 01 holds the FIFO and row 02, at index 2, the folder itself.
    open(QStringLiteral("clienti"), {fifo, QString(), folder.path()});
    click(QStringLiteral("btnApri01"));
    click(QStringLiteral("btnApri02"));
    EXPECT_TRUE(desktop.opened.isEmpty());
}
