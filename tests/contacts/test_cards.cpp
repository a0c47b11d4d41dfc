// The behaviours the customer card and the supplier card share, run on both cards.
#include "test_cards_support.h"

#include "common/core/Layouts.h"
#include "common/dialogs/TfrmAllegaCartella.h"
#include "common/kit/CardInput.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <gtest/gtest.h>

using namespace cards;

namespace {

// Holds what differs between the two cards, so that one test body can run on both. The profiles
// below fill it by position: a new field must be added to both of them in the same place.
struct CardProfile {
    const char *label;
    // Returns a new window that the caller owns; SetUp puts it straight into a unique_ptr.
    std::function<CardWindow *()> make;
    // A function pointer, not a reference to the layout. The profiles are built during static
    // initialisation, and this way the layout is not asked for until a test runs.
    const RecordLayout &(*layout)();
    QString nameControl;
    QString nameWarning;
    // Types what Save needs besides the name.
    std::function<void(QWidget *)> fillRequired;
    QString callerWord;
    QString searchClass, callBackClass, exportClass;
    QString helpTitle;
    // The order in which Enter walks the edits. It must also name every field that has a line
    // edit, because another test compares it with the layout.
    QStringList enterChain;
    // Hints found on this card alone, or worded for it; the shared ones are added in the hint
    // test.
    QList<std::pair<QString, QString>> ownHints;
};

const CardProfile kCustomer{
    "Clienti",
    [] { return new TfrmClienti; },
    &Layouts::customer,
    "txtCliente",
    "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.",
    [](QWidget *card) {
        clearAndType(card, "txtDataScade", "15/03/2027");
        clearAndType(card, "txtPreavviso", "30");
    },
    "clienti",
    "TfrmTrovaClienti",
    "TfrmRicontatta",
    "TfrmExpClienti",
    "Archivio Clienti e impianti.",
    QString("txtCliente txtDataNasc txtComuneNasc txtProvNasc txtSesso txtRecapito "
            "txtIndirizzoRes txtProvRes txtComuneRes txtCapRes txtEstremi txtTelCasa txtTelUff "
            "txtTelCel txtFax txtEmail txtCodFisc txtCarta txtScadeCarta txtPartitaIva txtIban "
            "txtTipoImpianto txtMarca txtAnnoCostruz txtMatricola txtAlimentazione txtUbicazione "
            "txtCaratteristiche txtQuestioni txtDataScade txtPreavviso txtNote")
        .split(' '),
    {{"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
     {"btnInviaAvviso", "Invia e-mail con avviso di scadenza."},
     {"btnScadenzario", "Visualizza il riepilogo delle manutenzioni in scadenza."},
     {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."}},
};

// This card needs nothing besides the name, but fillRequired still gets an empty lambda: calling
// an unset std::function would throw.
const CardProfile kSupplier{
    "Fornitori",
    [] { return new TfrmFornitori; },
    &Layouts::supplier,
    "txtDitta",
    "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta "
    "fornitrice.",
    [](QWidget *) {},
    "fornitori",
    "TfrmTrovaFornitori",
    "TfrmRicontattaFor",
    "TfrmExpFornitori",
    "Anagrafica Fornitori.",
    QString("txtDitta txtTitolare txtRecapito txtIndirizzoRes txtProvRes txtComuneRes "
            "txtCapRes txtPagamento txtTelCasa txtTelUff txtTelCel txtFax txtEmail txtCodFisc "
            "txtCarta txtScadeCarta txtPartitaIva txtIban txtArticoli txtOfferte txtOrdine "
            "txtQuestioni txtNote")
        .split(' '),
    {{"cmdRicontatta", "Visualizza l'elenco dei Fornitori da ricontattare."},
     {"chkRicontatta", "Annota che il Fornitore è da ricontattare per questioni in sospeso."}},
};

// The parameter is a pointer to one of the two constant profiles, which live for the whole run.
class CardTest : public ::testing::TestWithParam<const CardProfile *>
{
protected:
    void SetUp() override
    {
        card.reset(profile().make());
        showActive(card.get());
    }
    const CardProfile &profile() const { return *GetParam(); }
    const RecordLayout &layout() const { return profile().layout(); }
    // Reads the file again on each call. A test that looks at several fields after one save keeps
    // the result in a variable.
    QByteArray archive() const { return folder.read(layout().archiveName()); }
    void typeRequired(const QString &name)
    {
        clearAndType(card.get(), profile().nameControl, name);
        profile().fillRequired(card.get());
    }
    // Records are named Ditta 1, Ditta 2 and so on, which lets a test tell from the name alone
    // which one is shown.
    void writeRecords(int count) { writeArchive(folder, layout(), count, QStringLiteral("Ditta")); }

    TestFolder folder;
    FakeMessages messages;
    Recorder recorder;
    // Declared last, so the card is destroyed first, while the folder and the recorders still
    // exist.
    std::unique_ptr<CardWindow> card;
};

TEST_P(CardTest, SaveAppendsThenOverwritesTheShownRecord)
{
    typeRequired("Rossi & Figli");
    click(card.get(), "cmdSalva");
    // The archive is a plain run of records of one fixed size with no header, so its size divided
    // by the layout's size is the number of cards.
    ASSERT_EQ(archive().size(), layout().size());
    EXPECT_EQ(position(card.get()), "1");
    EXPECT_EQ(messages.lastText(), CardWindow::kInserted);
    EXPECT_EQ(messages.lastKind(), MsgKind::Information);

    clearAndType(card.get(), profile().nameControl, "Bianchi Srl");
    click(card.get(), "cmdSalva");
    const QByteArray file = archive();
    // The second save finds position 1 and writes over that record, so the file keeps the size of
    // one card.
    ASSERT_EQ(file.size(), layout().size());
    // Records are counted from 1 here, like the position on the card. A text is stored as a length
    // byte followed by its characters.
    EXPECT_EQ(fieldBytes(file, layout(), 1, layout().fields().at(0).name),
              shortString("Bianchi Srl"));
    EXPECT_EQ(position(card.get()), "1");
    EXPECT_EQ(messages.lastText(), CardWindow::kSaved);

    // A new card goes after it.
    click(card.get(), "cmdNuovo");
    // An empty position marks a card that is not in the archive yet; this is what makes the next
    // save append instead of overwrite.
    EXPECT_EQ(position(card.get()), "");
    typeRequired("Verdi");
    click(card.get(), "cmdSalva");
    EXPECT_EQ(archive().size(), 2 * layout().size());
    EXPECT_EQ(position(card.get()), "2");
}

TEST_P(CardTest, SaveWithoutANameWritesNothing)
{
    writeRecords(1);
    // Blanks alone count as no name. The other required fields are filled in, so the name is the
    // only possible reason for the refusal.
    typeRequired("   ");
    click(card.get(), "cmdSalva");
    EXPECT_EQ(messages.texts(), QStringList{profile().nameWarning});
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
    EXPECT_EQ(focusName(), profile().nameControl);
    // The file still has the size of the single record written above, so nothing was appended.
    EXPECT_EQ(archive().size(), layout().size());
    EXPECT_EQ(position(card.get()), "");
}

TEST_P(CardTest, RecordsComeBackTrimmedAndCutToTheirCapacity)
{
    auto *name = find<QLineEdit>(card.get(), profile().nameControl);
    // Sixty characters are typed into an edit that takes 50; the last ten are lost while typing
    // and never reach the record.
    type(name, QString(60, u'x'));
    EXPECT_EQ(name->text().size(), 50);

    // A length byte above the capacity reads as the capacity.
    Record rec(layout());
    rec.setText(0, QString(50, u'y'));
    // The first field starts at byte 0, so this is its length byte. It claims 200 characters where
    // 50 fit; reading that many would run into the fields that follow.
    rec.bytes()[0] = char(200);
    rec.setText(QStringLiteral("Note"), QStringLiteral("  nota  "));
    folder.write(layout().archiveName(), rec.bytes());
    click(card.get(), "cmdPrimo");
    EXPECT_EQ(name->text(), QString(50, u'y'));
    EXPECT_EQ(text(card.get(), "txtNote"), "nota");
}

// One browsing step. The start command only prepares the card; its messages are cleared before the
// command under test runs.
struct BrowseCase {
    int records;
    const char *start;   // "new", or the command that shows a record first
    const char *command; // the command under test
    const char *shown;   // lblPosizione afterwards
    bool emptyMessage;   // "L'archivio non contiene nessuna scheda."
};

// With no card shown, both Previous and Next go to the first one. At either end they stay where
// they are: on card 3 of 3, Next shows 3 again.
TEST_P(CardTest, BrowsingArchivesOfNoneOneAndThreeCards)
{
    const BrowseCase cases[] = {
        {0, "new", "cmdPrimo", "", true},
        {0, "new", "cmdIndietro", "", true},
        {0, "new", "cmdAvanti", "", true},
        {0, "new", "cmdUltimo", "", true},
        {1, "new", "cmdPrimo", "1", false},
        {1, "new", "cmdIndietro", "1", false},
        {1, "new", "cmdAvanti", "1", false},
        {1, "new", "cmdUltimo", "1", false},
        {1, "cmdPrimo", "cmdIndietro", "1", false},
        {1, "cmdPrimo", "cmdAvanti", "1", false},
        {3, "new", "cmdIndietro", "1", false},
        {3, "new", "cmdAvanti", "1", false},
        {3, "new", "cmdUltimo", "3", false},
        {3, "cmdPrimo", "cmdAvanti", "2", false},
        {3, "cmdPrimo", "cmdIndietro", "1", false},
        {3, "cmdPrimo", "cmdUltimo", "3", false},
        {3, "cmdUltimo", "cmdIndietro", "2", false},
        {3, "cmdUltimo", "cmdAvanti", "3", false},
        {3, "cmdUltimo", "cmdPrimo", "1", false},
    };
    for (const BrowseCase &c : cases) {
        SCOPED_TRACE(
            QString("%1 cards, %2 then %3").arg(c.records).arg(c.start, c.command).toStdString());
        // The cases share one window and one folder. Removing the file and starting a new card
        // keeps a case from depending on the one before it.
        QFile::remove(folder.file(layout().archiveName()));
        writeRecords(c.records);
        click(card.get(), "cmdNuovo");
        if (QString(c.start) != "new")
            click(card.get(), c.start);
        messages.clear();
        click(card.get(), c.command);
        EXPECT_EQ(position(card.get()), c.shown);
        EXPECT_EQ(messages.texts(),
                  c.emptyMessage ? QStringList{CardWindow::kEmptyArchive} : QStringList{});
        if (c.emptyMessage)
            EXPECT_EQ(messages.lastKind(), MsgKind::Information);
        // An empty position means that no card is shown, so there is no name to compare.
        if (*c.shown) {
            EXPECT_EQ(text(card.get(), profile().nameControl), QString("Ditta ") + c.shown);
            EXPECT_EQ(text(card.get(), "txtQuestioni"), QString("questione ") + c.shown);
        }
        // A missing archive is created empty by the command.
        EXPECT_TRUE(QFile::exists(folder.file(layout().archiveName())));
    }
}

// A shown card at position 1 has nothing before it, so Previous has no reason to report. The
// empty-archive message belongs to a card without a position, as in the cases above.
TEST_P(CardTest, PreviousOnTheFirstCardSaysNothingEvenWhenTheArchiveEmptied)
{
    writeRecords(1);
    click(card.get(), "cmdPrimo");
    folder.write(layout().archiveName(), QByteArray());
    messages.clear();
    click(card.get(), "cmdIndietro");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(position(card.get()), "1");
}

TEST_P(CardTest, TheCallBackFlagFollowsOnlySiAndNo)
{
    Record rec(layout());
    rec.setText(0, QStringLiteral("uno"));
    rec.setFlag(QStringLiteral("Ricontatta"), true);
    // Both variants are copies made before their own change, so the three records differ in the
    // flag alone.
    Record other = rec;
    // The flag is stored as text, so a record can hold a word other than the two the card writes.
    other.setText(QStringLiteral("Ricontatta"), QStringLiteral("Forse"));
    Record no = rec;
    no.setFlag(QStringLiteral("Ricontatta"), false);
    // The order matters: the unknown word is read right after a ticked card, so the tick has to
    // survive it, and the No that follows has to clear it.
    folder.write(layout().archiveName(), rec.bytes() + other.bytes() + no.bytes());

    auto *flag = find<QCheckBox>(card.get(), "chkRicontatta");
    click(card.get(), "cmdPrimo");
    EXPECT_TRUE(flag->isChecked());
    click(card.get(), "cmdAvanti");
    EXPECT_TRUE(flag->isChecked()) << "neither Sì nor No leaves the box as it was";
    click(card.get(), "cmdAvanti");
    EXPECT_FALSE(flag->isChecked());

    // Saved ticked: the bytes 02 53 EC; unticked: 02 4E 6F.
    profile().fillRequired(card.get());
    click(card.get(), "cmdSalva");
    EXPECT_EQ(fieldBytes(archive(), layout(), 3, "Ricontatta"), QByteArray("\x02No", 3));
    // Clicks near the left edge, where the box is drawn. A QCheckBox ignores a click in the empty
    // space past its label, and the middle of a wide one may fall there.
    QTest::mouseClick(flag, Qt::LeftButton, {}, QPoint(5, flag->height() / 2));
    ASSERT_TRUE(flag->isChecked());
    click(card.get(), "cmdSalva");
    // The accented letter takes one byte, EC, and not the two it has in UTF-8, so the length byte
    // stays 2.
    EXPECT_EQ(fieldBytes(archive(), layout(), 3, "Ricontatta"), QByteArray("\x02\x53\xEC", 3));
}

TEST_P(CardTest, DuplicateKeepsTheDataButNotTheAttachmentsAndAppendsOnSave)
{
    // Nothing from the archive is shown yet, so there is no card to duplicate and the command
    // refuses.
    click(card.get(), "cmdDuplica");
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kDuplicateRefused});
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);

    Record rec(layout());
    rec.setText(0, QStringLiteral("Impianti Nord"));
    rec.setText(QStringLiteral("Questioni"), QStringLiteral("sollecito"));
    rec.setFlag(QStringLiteral("Ricontatta"), true);
    // A path of one attachment and a description of another are enough to show that both kinds of
    // field are emptied.
    rec.setText(QStringLiteral("File01"), QStringLiteral("/doc/listino.pdf"));
    rec.setText(QStringLiteral("Desc03"), QStringLiteral("listino"));
    folder.write(layout().archiveName(), rec.bytes());
    click(card.get(), "cmdPrimo");
    messages.clear();
    click(card.get(), "cmdDuplica");
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kDuplicateReady});
    // The copy has no position, so Save appends it and leaves the first record alone.
    EXPECT_EQ(position(card.get()), "");
    EXPECT_EQ(text(card.get(), profile().nameControl), "Impianti Nord");
    EXPECT_EQ(text(card.get(), "txtQuestioni"), "sollecito");
    EXPECT_TRUE(find<QCheckBox>(card.get(), "chkRicontatta")->isChecked());
    EXPECT_EQ(text(card.get(), "lblFile01"), "");
    EXPECT_EQ(text(card.get(), "lblDesc03"), "");
    EXPECT_EQ(focusName(), profile().nameControl);

    profile().fillRequired(card.get());
    click(card.get(), "cmdSalva");
    const QByteArray file = archive();
    ASSERT_EQ(file.size(), 2 * layout().size());
    EXPECT_EQ(position(card.get()), "2");
    EXPECT_EQ(fieldBytes(file, layout(), 2, layout().fields().at(0).name),
              shortString("Impianti Nord"));
    // An empty text is a single zero length byte. The first record, checked next, still has its
    // attachment.
    EXPECT_EQ(fieldBytes(file, layout(), 2, "File01"), QByteArray(1, '\0'));
    EXPECT_EQ(fieldBytes(file, layout(), 1, "File01"), shortString("/doc/listino.pdf"));
}

TEST_P(CardTest, AnArchiveThatCannotBeOpenedIsReportedAndTheCardStays)
{
    writeRecords(2);
    click(card.get(), "cmdUltimo");
    // Filled in so that Save passes its own checks and gets as far as opening the archive.
    profile().fillRequired(card.get());
    // Replace the archive with a folder of the same name: it can no longer be opened.
    QFile::remove(folder.file(layout().archiveName()));
    QDir(folder.path()).mkdir(layout().archiveName());
    // Duplicate comes last, so whatever it does to the position cannot disturb the checks on the
    // other commands.
    for (const char *command : {"cmdSalva", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdDuplica"}) {
        SCOPED_TRACE(command);
        messages.clear();
        click(card.get(), command);
        EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
        EXPECT_EQ(messages.lastKind(), MsgKind::Error);
        if (QString(command) != "cmdDuplica")
            EXPECT_EQ(position(card.get()), "2");
    }
    // After five failed commands the card still shows the record read before the archive became
    // unusable.
    EXPECT_EQ(text(card.get(), profile().nameControl), "Ditta 2");
}

TEST_P(CardTest, KeyFiltersAndCasingWhileTyping)
{
    struct Case {
        const char *control;
        QString typed;
        QString shown;
    };
    // Filters act on each key as it comes. In " rss è" the first blank is refused at the start,
    // and the second one is at the end of the text when it is typed, so it is lost too and the
    // result is RSSè.
    const Case cases[] = {
        {"txtCarta", "4111-abc 1111", "41111111"},
        {"txtPartitaIva", "01x23 4", "01234"},
        {"txtCodFisc", "rssmra80a01h501u", "RSSMRA80A01H501U"},
        {"txtCodFisc", " rss è", "RSSè"}, // no blank at either end; è keeps its case
        {"txtIban", "it60x0542811101", "IT60X0542811101"},
        {"txtProvRes", "rm", "RM"},
        {"txtEmail", "  mario@esempio.it ", "mario@esempio.it"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        clearAndType(card.get(), c.control, c.typed);
        EXPECT_EQ(text(card.get(), c.control), c.shown);
    }
    // Backspace and the arrows still edit a digit field.
    auto *carta = find<QLineEdit>(card.get(), "txtCarta");
    // The cursor stands at the end of 123. Left puts it before the 3, Backspace removes the 2, and
    // the 9 goes in its place: 193.
    carta->setText("123");
    QTest::keyClick(carta, Qt::Key_Left);
    QTest::keyClick(carta, Qt::Key_Backspace);
    QTest::keyClick(carta, '9');
    EXPECT_EQ(carta->text(), "193");
}

TEST_P(CardTest, ProvinceListAndLeavingTheProvinceField)
{
    auto *prov = find<QComboBox>(card.get(), "txtProvRes");
    ASSERT_EQ(prov->count(), 112);
    EXPECT_EQ(prov->itemText(0), "AG");
    EXPECT_EQ(prov->itemText(111), "VV");
    EXPECT_EQ(prov->lineEdit()->maxLength(), 2);
    prov->setFocus();
    // Set from code, without key events, so the small letters stay until the focus leaves the
    // field. Moving to txtEmail is what turns mi into MI.
    prov->setEditText("mi");
    find(card.get(), "txtEmail")->setFocus();
    EXPECT_EQ(prov->currentText(), "MI");
}

// Walks the chain twice, first with Enter and then with Tab. Enter skips the check buttons; Tab
// stops on them.
TEST_P(CardTest, EnterWalksTheFieldChainAndTheFrameFollowsTheFocus)
{
    const QStringList &chain = profile().enterChain;
    find(card.get(), chain.first())->setFocus();
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const QString name = chain.at(i);
        ASSERT_EQ(focusName(), name);
        // The frame has the edit's name with eff in place of txt: txtIban is framed by effIban.
        auto *frame = find<QFrame>(card.get(), "eff" + name.mid(3));
        EXPECT_TRUE(frame->isVisible()) << qPrintable(name);
        QWidget *edit = find(card.get(), name);
        // Geometry is relative to the parent, so the containment check below means something only
        // when both widgets have the same one.
        EXPECT_EQ(frame->parentWidget(), edit->parentWidget()) << qPrintable(name);
        EXPECT_TRUE(frame->geometry().contains(edit->geometry())) << qPrintable(name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(frame->isVisible()) << qPrintable(name);
    }
    // Enter on the last field wraps round to the first, which is also where the Tab walk has to
    // begin.
    EXPECT_EQ(focusName(), chain.first());

    // Tab follows the same order, each check button right after its edit.
    const QHash<QString, QString> buttons{{"txtEmail", "btnEmail"},
                                          {"txtCodFisc", "btnCodFisc"},
                                          {"txtCarta", "btnCarta"},
                                          {"txtPartitaIva", "btnPartitaIva"},
                                          {"txtIban", "btnIban"}};
    for (qsizetype i = 0; i < chain.size(); ++i) {
        // The first field already has the focus, so no Tab is sent for it.
        if (i > 0) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(focusName(), chain.at(i));
        }
        // Here the focus moves on to the button, and the Tab of the next pass starts from there:
        // txtEmail, btnEmail, txtCodFisc.
        if (buttons.contains(chain.at(i))) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(focusName(), buttons.value(chain.at(i)));
        }
    }
    // The call-back box follows the last field for Tab, though Enter never stops on it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), "chkRicontatta");
}

TEST_P(CardTest, EveryFieldHasItsControlAndEveryEditItsCapacity)
{
    QStringList edits;
    for (const FieldDef &f : layout().fields()) {
        QWidget *w = card->findChild<QWidget *>(f.control);
        ASSERT_NE(w, nullptr) << qPrintable(f.control);
        // A control without a line edit, such as a label or the check box, gives null and is left
        // out of the comparison.
        if (QLineEdit *line = CardInput::lineEditOf(w)) {
            EXPECT_EQ(line->maxLength(), f.capacity) << qPrintable(f.control);
            edits << f.control;
        }
    }
    // The layout lists its fields in another order than the chain, so both are sorted. A new edit
    // that is missing from the chain, or listed in it twice, fails here.
    edits.sort();
    QStringList chain = profile().enterChain;
    chain.sort();
    EXPECT_EQ(edits, chain);
}

TEST_P(CardTest, HintsGoToTheInfoLineAndTheBackgroundEmptiesIt)
{
    QList<std::pair<QString, QString>> hints = profile().ownHints;
    // These hints are the same on both cards. They are added to a copy, because the profile is
    // constant and shared by the tests.
    hints += {{"cmdSalva", "Salva la scheda corrente in archivio. (Ctrl+S)"},
              {"cmdUltimo", "Visualizza l'ultima scheda in archivio. (Alt+End)"},
              {"btnIban", "Controlla l'IBAN."},
              {"btnEmail", "Invia una e-mail all'indirizzo indicato."}};
    auto *info = find<QLabel>(card.get(), "panInfo");
    for (const auto &[name, hint] : hints) {
        // The events are built by hand and need no real pointer. sendEvent returns after they are
        // handled, so the label can be read on the next line.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(find(card.get(), name), &enter);
        EXPECT_EQ(info->text(), hint) << qPrintable(name);
        QEvent enterBackground(QEvent::Enter);
        QApplication::sendEvent(find(card.get(), "pnlScheda"), &enterBackground);
        EXPECT_EQ(info->text(), "");
    }
}

TEST_P(CardTest, DialogsGetTheCallerWordAndTheFieldTexts)
{
    clearAndType(card.get(), "txtPartitaIva", "01234567890");
    clearAndType(card.get(), "txtCarta", "4111111111111111");
    clearAndType(card.get(), "txtIban", "it60x0542811101000000123456");
    // The blanks around the path, and the one after tre, must be gone from the texts handed to the
    // dialog below.
    card->setFieldText("lblFile01", " /a/uno.pdf ");
    card->setFieldText("lblDesc01", "uno");
    card->setFieldText("lblFile03", "/c/tre.jpg");
    card->setFieldText("lblDesc03", "tre ");
    // The order of the commands sets the indexes used below: d[0] is the search dialog, d[7] the
    // one for the IBAN.
    for (const char *command : {"cmdTrova", "cmdRicontatta", "cmdEsporta", "cmdFile", "cmdGuida",
                                "btnPartitaIva", "btnCarta", "btnIban"})
        click(card.get(), command);
    const auto &d = recorder.dialogs;
    // An assertion, because the lines that follow index the list up to 7.
    ASSERT_EQ(d.size(), 8);
    EXPECT_EQ(d[0].className, profile().searchClass);
    EXPECT_EQ(d[1].className, profile().callBackClass);
    EXPECT_EQ(d[2].className, profile().exportClass);
    EXPECT_EQ(d[3].className, "TfrmAllegaCartella");
    // All three attachments are handed over in order, empty ones included, so the second pair is
    // present with empty texts.
    EXPECT_EQ(d[3].texts, (CardDialogs::Texts{{"lblMemory", profile().callerWord},
                                              {"txtFile01", "/a/uno.pdf"},
                                              {"txtDesc01", "uno"},
                                              {"txtFile02", ""},
                                              {"txtDesc02", ""},
                                              {"txtFile03", "/c/tre.jpg"},
                                              {"txtDesc03", "tre"}}));
    EXPECT_EQ(d[4].className, "TfrmGuida");
    EXPECT_EQ(d[4].value("lblTitolo"), profile().helpTitle);
    // Sections of the help text are divided by blank lines, and the text must have at least eight
    // of them.
    EXPECT_GT(d[4].value("txtGuida").split("\r\n\r\n").size(), 7);
    EXPECT_EQ(d[5].className, "TfrmPartitaIva");
    EXPECT_EQ(d[5].value("txtPartitaIva"), "01234567890");
    EXPECT_EQ(d[6].className, "TfrmCarta");
    EXPECT_EQ(d[6].value("txtNumero"), "4111111111111111");
    EXPECT_EQ(d[7].className, "TfrmIban");
    EXPECT_EQ(d[7].value("txtIban"), "IT60X0542811101000000123456");
    EXPECT_EQ(messages.count(), 0);

    // The dialogs built so far have controls of the names handed to them.
    for (int i : {0, 3, 5, 6, 7}) {
        // Keeps the texts in the order they were handed over, so comparing the two lists matches
        // each control with its own text.
        QStringList handed;
        for (const auto &[name, text] : d[i].texts)
            handed << text;
        EXPECT_EQ(d[i].received, handed) << qPrintable(d[i].className);
    }
    EXPECT_EQ(d[4].received.first(), profile().helpTitle);
}

TEST_P(CardTest, TheAttachmentDialogWritesBackIntoTheCardAndSaveStoresIt)
{
    // Plays the user: it fills in the second attachment and applies, without waiting for input.
    CardDialogs::setRunner([](QDialog &d, const CardDialogs::Texts &) {
        // A cast to a reference throws if another dialog is opened, so the test fails instead of
        // working on the wrong type.
        auto &dialog = dynamic_cast<TfrmAllegaCartella &>(d);
        FormBinder::setNamedText(&dialog, "txtFile02", " /archivio/listino.pdf ");
        FormBinder::setNamedText(&dialog, "txtDesc02", "listino");
        dialog.btnApplicaClick();
    });
    card->setFieldText("lblDesc01", "vecchio");
    click(card.get(), "cmdFile");
    // The runner did not touch this description, so it must come back from the dialog unchanged.
    EXPECT_EQ(text(card.get(), "lblDesc01"), "vecchio");
    EXPECT_EQ(text(card.get(), "lblFile02"), "/archivio/listino.pdf");
    EXPECT_EQ(text(card.get(), "lblDesc02"), "listino");
    EXPECT_TRUE(archive().isEmpty()); // only Save writes them

    typeRequired("Con allegati");
    click(card.get(), "cmdSalva");
    EXPECT_EQ(fieldBytes(archive(), layout(), 1, "File02"), shortString("/archivio/listino.pdf"));
    EXPECT_EQ(fieldBytes(archive(), layout(), 1, "Desc01"), shortString("vecchio"));
}

TEST_P(CardTest, TheTaxCodeButtonChoosesTheCheckByItsText)
{
    // Columns are the text typed, the dialog expected, its control and the text handed to it.
    // Eleven digits go to the first dialog; an X as the eleventh character, or no text, goes to
    // the other one.
    const std::tuple<const char *, const char *, const char *, const char *> cases[] = {
        {"01234567890", "TfrmPartitaIva", "txtPartitaIva", "01234567890"},
        {"rssmra80a01h501u", "TfrmCodFisc", "txtCodFisc", "RSSMRA80A01H501U"},
        {"0123456789X", "TfrmCodFisc", "txtCodFisc", "0123456789X"},
        {"", "TfrmCodFisc", "txtCodFisc", ""},
    };
    for (const auto &[typed, dialog, edit, handed] : cases) {
        // Emptied on each pass, so index 0 is the dialog of this click.
        recorder.dialogs.clear();
        clearAndType(card.get(), "txtCodFisc", typed);
        click(card.get(), "btnCodFisc");
        ASSERT_EQ(recorder.dialogs.size(), 1) << typed;
        EXPECT_EQ(recorder.dialogs[0].className, dialog) << typed;
        EXPECT_EQ(recorder.dialogs[0].value(edit), handed) << typed;
    }
}

TEST_P(CardTest, TheEmailButtonOpensAMailtoLinkEvenWhenEmpty)
{
    // Nothing has been typed yet; the link is still opened, with an empty path.
    click(card.get(), "btnEmail");
    clearAndType(card.get(), "txtEmail", "info@ditta.it");
    click(card.get(), "btnEmail");
    ASSERT_EQ(recorder.urls.size(), 2);
    EXPECT_EQ(recorder.urls[0].scheme(), "mailto");
    EXPECT_EQ(recorder.urls[0].path(), "");
    EXPECT_EQ(recorder.urls[1].toString(), "mailto:info@ditta.it");
}

// The address goes whole into the link: "?", "&" and "=" typed in it are percent-encoded, so
// it can add no recipient and no header to the message.
TEST_P(CardTest, TheEmailButtonHandsTheAddressWhole)
{
    const QString address = "a@b.it?cc=c@d.it&bcc=e@f.it&subject=Offerta";
    clearAndType(card.get(), "txtEmail", address);
    click(card.get(), "btnEmail");
    ASSERT_EQ(recorder.urls.size(), 1);
    const QUrl url = recorder.urls[0];
    EXPECT_EQ(url.scheme(), "mailto");
    // The question mark is encoded, so the link has no query part. path() decodes it again and
    // returns the address as typed, while the text handed on keeps %3F, %3D and %26.
    EXPECT_FALSE(url.hasQuery());
    EXPECT_EQ(url.path(), address);
    EXPECT_EQ(DesktopOpener::handOffText(url),
              "mailto:a@b.it%3Fcc%3Dc@d.it%26bcc%3De@f.it%26subject%3DOfferta");
}

TEST_P(CardTest, ShowingTheWindowAlwaysPresentsAnEmptyCard)
{
    writeRecords(1);
    click(card.get(), "cmdPrimo");
    // Closing only hides the window; the same object is shown again.
    card->close();
    showActive(card.get());
    // The archive still holds the record. The empty position also means that a save made now would
    // append and not overwrite card 1.
    EXPECT_EQ(position(card.get()), "");
    EXPECT_EQ(text(card.get(), profile().nameControl), "");
    EXPECT_EQ(text(card.get(), "txtQuestioni"), "");
    EXPECT_FALSE(find<QCheckBox>(card.get(), "chkRicontatta")->isChecked());
    EXPECT_EQ(focusName(), profile().nameControl);
}

TEST_P(CardTest, ExitShowsTheStartScreenAgain)
{
    QWidget start;
    AreaWindow::setStartScreen(&start);
    click(card.get(), "cmdEsci");
    // Cleared before the checks, because the pointer is kept statically and start exists only in
    // this test.
    AreaWindow::setStartScreen(nullptr);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(start.isVisible());
}

// The label becomes the end of each test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cards, CardTest, ::testing::Values(&kCustomer, &kSupplier),
                         [](const auto &info) { return std::string(info.param->label); });

} // namespace
