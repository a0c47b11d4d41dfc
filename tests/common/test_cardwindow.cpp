// The card base as a later card uses it: its own layout and archive path, warning boxes for
// archive failures, amount edits that take digits and the comma; and the hooks of New, the
// settings block, combos, amounts on leaving an edit, failure boxes per command and messages.
#include "TestSupport.h"

#include "common/core/IniFile.h"
#include "common/core/RecordFile.h"
#include "common/kit/CardInput.h"
#include "common/kit/FormBinder.h"
#include "common/windows/CardWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// File01 and Cartella name lbl controls that the field list of SampleCard leaves out. The test
// still finds lblCartella on the card, as a hidden label whose text is saved with the record.
const RecordLayout &sampleLayout()
{
    static const RecordLayout layout(QStringLiteral("Prova.pro"),
                                     {{"Codice", 10, 1, "txtCodice"},
                                      {"Prezzo", 15, 1, "txtPrezzo"},
                                      {"File01", 250, 1, "lblFile01"},
                                      {"Cartella", 250, 1, "lblCartella"}});
    return layout;
}

// A card on a yearly archive, like the work sheets.
class SampleCard : public CardWindow
{
public:
    SampleCard()
        : CardWindow(
              CardSpec{&sampleLayout(),
                       "Prova",
                       {{"cmdNuovo", "Nuovo"}, {"cmdSalva", "Salva"}},
                       {{"txtCodice", "Codice:", 0, 0, 1, CardInput::Upper | CardInput::OnRelease},
                        {"txtPrezzo", "Prezzo:", 0, 1, 1, CardInput::DigitsComma,
                         CardFieldKind::Edit, nullptr, nullptr, "0,00"}}})
    {
        // Without a command name the kind holds for the card's archive failures in general;
        // HookCard below sets it for one command.
        setArchiveFailureKind(MsgKind::Warning);
    }
    // Overrides the path the base would use, so the records go to 2026.prv although the layout is
    // named Prova.pro. The path is in the program folder, which the tests expect to be the
    // TestFolder, so that folder is created before the card.
    QString archivePath() const override { return ProgramFolder::file("2026.prv"); }
};

TEST(CardWindow, ALaterCardOnItsOwnArchiveAndLayout)
{
    TestFolder folder;
    FakeMessages messages;
    SampleCard card;
    card.show();

    auto *code = card.findChild<QLineEdit *>("txtCodice");
    auto *price = card.findChild<QLineEdit *>("txtPrezzo");
    ASSERT_TRUE(code && price);
    EXPECT_EQ(price->text(), "0,00"); // the cleared card's own text
    // The limit comes from the layout, where Codice is 10 wide; the field list gives no length.
    EXPECT_EQ(code->maxLength(), 10);
    ASSERT_NE(card.findChild<QLabel *>("lblCartella"), nullptr);
    EXPECT_TRUE(card.findChild<QLabel *>("lblCartella")->isHidden());

    QTest::keyClicks(code, "ab-1");
    // The edit already holds "0,00", and typed keys would be added to it. From "12a,5.0" the rule
    // drops the letter and the point and leaves "12,50".
    price->clear();
    QTest::keyClicks(price, "12a,5.0");
    EXPECT_EQ(code->text(), "AB-1");
    EXPECT_EQ(price->text(), "12,50");
    // A hidden label has no keyboard input, so its text is set from code, and Save must store it
    // like that of a visible field.
    card.setFieldText("lblCartella", "/archivio/ab");
    card.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{CardWindow::kInserted});

    Record rec(sampleLayout());
    // The archive is read with RecordFile and not through the card, so the check covers what was
    // written and not what the window shows.
    RecordFile file(folder.file("2026.prv"), sampleLayout());
    ASSERT_TRUE(file.open());
    ASSERT_EQ(file.count(), 1);
    ASSERT_TRUE(file.read(1, rec));
    EXPECT_EQ(rec.text("Prezzo"), "12,50");
    EXPECT_EQ(rec.text("Cartella"), "/archivio/ab");
    // Closed before the removal below, because Windows does not delete a file that is still open.
    file.close();

    // This card reports archive failures in a warning box.
    QFile::remove(folder.file("2026.prv"));
    QDir(folder.path()).mkdir("2026.prv");
    messages.clear();
    // The archive path is now a folder, so opening it fails and the command has to report it.
    card.cmdPrimoClick();
    EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
}

TEST(CardInput, TrimmedUpperCaseKeepsTheCursorWhereTheUserTypes)
{
    QLineEdit edit;
    // OnRelease applies the rules after a key has gone in, so the text is rewritten while the user
    // types. The two leading blanks go and "abd" becomes "ABD".
    CardInput::apply(&edit, CardInput::Upper | CardInput::Trim | CardInput::OnRelease);
    QTest::keyClicks(&edit, "  abd");
    EXPECT_EQ(edit.text(), "ABD");
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClicks(&edit, "c");
    EXPECT_EQ(edit.text(), "ABCD");
    // Left puts the cursor at 2, between B and D, and the typed letter moves it to 3. Rewriting
    // with QLineEdit::setText alone would send it to the end, at 4.
    EXPECT_EQ(edit.cursorPosition(), 3);
    // Pasted text is held to the digits rule as well.
    QLineEdit digits;
    CardInput::apply(&digits, CardInput::Digits);
    // insert puts in the text in one piece, as a paste does. "12ab" is refused whole: the 12 is
    // not kept.
    digits.insert("12ab");
    EXPECT_EQ(digits.text(), "");
    digits.insert("123");
    EXPECT_EQ(digits.text(), "123");
}

// Where the system keeps a selection (X11), the middle button pastes it as Ctrl+V pastes the
// clipboard: without its outer blanks, whole or not at all.
TEST(CardInput, TheMiddleButtonPastesANumberAsCtrlVDoes)
{
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection())
        GTEST_SKIP() << "this platform keeps no selection to paste";
    QLineEdit edit;
    // The limit applies after the outer blanks are cut: " 150000 " has eight characters but six
    // digits and goes in, while "1500000" has seven digits and is refused instead of being cut to
    // six.
    edit.setMaxLength(6);
    CardInput::numericEdit(&edit, true);
    edit.show();
    struct Case {
        const char *shown;
        const char *selection;
        const char *after;
    };
    // A refused selection leaves what was shown: "9" stays "9" both for "12a" and for a selection
    // of blanks alone.
    for (const Case &c : {Case{"", " 12,5\n", "12,5"}, Case{"", " 150000 ", "150000"},
                          Case{"", "1500000", ""}, Case{"9", "12a", "9"}, Case{"9", "   ", "9"}}) {
        edit.setText(QString::fromLatin1(c.shown));
        clipboard->setText(QString::fromLatin1(c.selection), QClipboard::Selection);
        // The click falls 4 pixels inside the right edge at half height, so it hits the edit
        // itself whatever its size.
        QTest::mouseClick(&edit, Qt::MiddleButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.after)) << c.selection;
    }
}

} // namespace

namespace {

// HookCard does not override archivePath, so its records go to a file with the layout's own name,
// Prova.con in the program folder.
const RecordLayout &contractLayout()
{
    static const RecordLayout layout(QStringLiteral("Prova.con"), {{"Numero", 10, 1, "txtNumero"},
                                                                   {"Importo", 15, 1, "txtImporto"},
                                                                   {"Tipo", 20, 1, "cmbTipo"},
                                                                   {"Stato", 20, 1, "cmbStato"}});
    return layout;
}

// Each row ties a section and a key of the settings file to a control. txtDitta has no field in
// contractLayout, so its text is kept in the settings alone; cmbTipo is both a record field and a
// setting.
const QVector<SettingsKey> kFirmKeys{{"Ditta", "Nome", "txtDitta"},
                                     {"Ditta", "Tipo abituale", "cmbTipo"}};

// A card with the hooks a contract or schedule card uses.
class HookCard : public CardWindow
{
public:
    HookCard()
        : CardWindow(CardSpec{
              &contractLayout(),
              "Prova",
              {{"cmdNuovo", "Nuovo"}, {"cmdSalva", "Salva"}, {"cmdStampa", "Stampa"}},
              {{"txtNumero", "Numero:", 0, 0},
               {"txtImporto", "Importo:", 0, 1, 1, CardInput::DigitsComma | CardInput::Amount},
               {"cmbTipo",
                "Tipo:",
                1,
                0,
                1,
                0,
                CardFieldKind::Combo,
                nullptr,
                nullptr,
                "",
                {"Annuale", "Biennale"}},
               {"cmbStato",
                "Stato:",
                1,
                1,
                1,
                0,
                CardFieldKind::List,
                nullptr,
                nullptr,
                "",
                {"Attivo", "Scaduto"}},
               {"txtDitta", "Ditta:", 2, 0}},
              {},
              nullptr,
              nullptr,
              nullptr,
              kFirmKeys})
    {
        // The warning holds for Save alone; First and Print keep the error box, which the last
        // test of this card checks.
        setArchiveFailureKind(QStringLiteral("cmdSalva"), MsgKind::Warning);
        // The handler throws to show that the base catches what a command lets out and turns it
        // into a box. Qt does not support exceptions that leave a slot.
        onClick(QStringLiteral("cmdStampa"), [] { throw std::runtime_error("no printer"); });
    }
    // Counts the runs of newRecord, so a test can tell New from merely showing the card.
    int numbered = 0;

protected:
    // Sets the first number of a new record from the settings file, read again on each call. The
    // text must still be there when New ends, so New may not empty the card after calling this
    // hook.
    void newRecord() override
    {
        IniFile ini(ProgramFolder::file(SettingsBlock::kFileName));
        ini.load();
        setFieldText("txtNumero", ini.value("Numerazione Contratti", "Inizio"));
        ++numbered;
    }
    // Replaces the sentence for an inserted record; the other messages fall through to the base.
    QString message(CardMessage which) const override
    {
        return which == CardMessage::Inserted ? QStringLiteral("Contratto inserito.")
                                              : CardWindow::message(which);
    }
};

TEST(CardWindow, SettingsBlockIsReadOnShowAndWrittenOnCloseAndNewKeepsIt)
{
    TestFolder folder;
    FakeMessages messages;
    folder.write("Quorvana.ini",
                 "[Altro]\r\nChiave=1\r\n[Ditta]\r\nNome=Rossi Srl\r\nTipo abituale=Biennale\r\n"
                 "[Numerazione Contratti]\r\nInizio=17\r\n");
    HookCard card;
    card.show();
    EXPECT_EQ(card.fieldText("txtDitta"), "Rossi Srl");
    EXPECT_EQ(card.fieldText("cmbTipo"), "Biennale");
    EXPECT_EQ(card.numbered, 0); // showing is not New

    card.setFieldText("txtDitta", "  Bianchi Snc ");
    // New keeps the controls of the settings block and cuts their outer blanks, so the firm typed
    // as "  Bianchi Snc " stays as "Bianchi Snc", while the number comes from the hook.
    card.cmdNuovoClick();
    EXPECT_EQ(card.numbered, 1);
    EXPECT_EQ(card.fieldText("txtNumero"), "17");
    EXPECT_EQ(card.fieldText("txtDitta"), "Bianchi Snc");

    card.close();
    EXPECT_TRUE(messages.texts().isEmpty());
    // The whole file is compared, so the foreign section, the order of the keys and the line ends
    // must survive the write. The number stays 17, because New reads it without counting it up.
    EXPECT_EQ(folder.read("Quorvana.ini"),
              "[Altro]\r\nChiave=1\r\n[Ditta]\r\nNome=Bianchi Snc\r\nTipo abituale=Biennale\r\n"
              "[Numerazione Contratti]\r\nInizio=17\r\n");
}

TEST(CardWindow, ASettingsWriteThatFailsWarnsAndTheWindowStillCloses)
{
    TestFolder folder;
    FakeMessages messages;
    // A folder with the settings file's name makes both the read on show and the write on close
    // fail.
    QDir(folder.path()).mkdir("Quorvana.ini");
    HookCard card;
    card.show();
    EXPECT_EQ(card.fieldText("txtDitta"), "");
    // The file that cannot be read is told on show, when it is first needed.
    EXPECT_EQ(messages.texts(), QStringList{SettingsBlock::kReadFailure});
    messages.clear();
    card.close();
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(messages.texts(), QStringList{SettingsBlock::kWriteFailure});
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
}

TEST(CardWindow, CombosAmountsFailureBoxesAndMessagesOfACard)
{
    TestFolder folder;
    FakeMessages messages;
    HookCard card;
    // The amount is put into its normal form when the edit loses the focus, and focus moves need
    // an active window, so a plain show is not enough.
    showActive(&card);

    auto *type = card.findChild<QComboBox *>("cmbTipo");
    auto *state = card.findChild<QComboBox *>("cmbStato");
    ASSERT_TRUE(type && state);
    // The Combo kind can be typed into and the List kind cannot. Both get their lines from the
    // field list, and the typed text is limited to the 20 characters of the layout.
    EXPECT_TRUE(type->isEditable());
    EXPECT_FALSE(state->isEditable());
    EXPECT_EQ(type->count(), 2);
    EXPECT_EQ(state->itemText(1), "Scaduto");
    EXPECT_EQ(type->lineEdit()->maxLength(), 20);
    type->setEditText("Triennale"); // a combo edit takes any text
    card.setFieldText("cmbStato", "Scaduto");
    EXPECT_EQ(state->currentIndex(), 1);

    auto *amount = card.findChild<QLineEdit *>("txtImporto");
    amount->setFocus();
    QTest::keyClicks(amount, "12,345678");
    card.findChild<QLineEdit *>("txtNumero")->setFocus();
    // More than four decimals are rounded on leaving: 12,345678 becomes 12,3457. An emptied amount
    // becomes "0,00", which is also what Save stores below.
    EXPECT_EQ(amount->text(), "12,3457");
    amount->setFocus();
    amount->clear();
    card.findChild<QLineEdit *>("txtNumero")->setFocus();
    EXPECT_EQ(amount->text(), "0,00");

    card.cmdSalvaClick();
    EXPECT_EQ(messages.texts(), QStringList{"Contratto inserito."});
    Record rec(contractLayout());
    RecordFile file(folder.file("Prova.con"), contractLayout());
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.read(1, rec));
    file.close();
    EXPECT_EQ(rec.text("Tipo"), "Triennale");
    EXPECT_EQ(rec.text("Stato"), "Scaduto");
    EXPECT_EQ(rec.text("Importo"), "0,00");

    // Save warns, every other command shows an error box.
    messages.clear();
    QFile::remove(folder.file("Prova.con"));
    QDir(folder.path()).mkdir("Prova.con");
    card.cmdSalvaClick();
    card.cmdPrimoClick();
    // Print has a handler registered by name, so it is reached by a real click on its button and
    // not by a method of the card.
    QTest::mouseClick(card.findChild<QAbstractButton *>("cmdStampa"), Qt::LeftButton);
    // ASSERT, because the lines after it read the boxes by index.
    ASSERT_EQ(messages.shown.size(), 3);
    EXPECT_EQ(messages.shown.at(0).kind, MsgKind::Warning);
    EXPECT_EQ(messages.shown.at(1).kind, MsgKind::Error);
    EXPECT_EQ(messages.shown.at(2).kind, MsgKind::Error);
    // The three boxes show the same text, the one for Print too: the "no printer" of the exception
    // is not what the user reads.
    EXPECT_EQ(messages.texts(), QStringList(3, kArchiveMessage));
}

} // namespace

namespace {

const RecordLayout &bandLayout()
{
    static const RecordLayout layout(QStringLiteral("Bande.pro"),
                                     {{"Codice", 10, 1, "txtCodice"},
                                      {"Prezzo", 15, 1, "txtPrezzo"},
                                      {"Cap", 5, 1, "txtCap"},
                                      {"Luogo", 30, 1, "txtLuogo"},
                                      {"Descrizione", 100, 1, "txtDescrizione"}});
    return layout;
}

// Takes the field by value, marks the copy and returns it, so a row of the list can set band
// without spelling out the members before it.
CardField inBand(CardField f)
{
    f.band = true;
    return f;
}

// Two grid columns with captions over their fields, then two band rows with captions beside.
class BandCard : public CardWindow
{
public:
    BandCard()
        : CardWindow(CardSpec{&bandLayout(),
                              "Bande",
                              {{"cmdNuovo", "Nuovo"}},
                              {{"txtCodice", "Codice:", 0, 0},
                               {"txtPrezzo", "Prezzo:", 0, 1},
                               inBand({"txtCap", "CAP:", 1, 0}),
                               inBand({"txtLuogo", "Luogo dell'intervento eseguito:", 1, 1, 2}),
                               inBand({"txtDescrizione", "Descrizione:", 2, 0, 2})}})
    {
    }
};

} // namespace

TEST(CardWindow, ABandRowPutsCaptionsBesideFieldsWithoutWideningTheGrid)
{
    TestFolder folder;
    FakeMessages messages;
    BandCard card;
    // Put back to the normal state before the resize, because the checks below count on the window
    // having the given size.
    card.setWindowState(Qt::WindowNoState);
    card.resize(900, 500);
    ASSERT_TRUE(showActive(&card));
    auto *panel = card.findChild<QWidget *>("pnlScheda");
    // Gives the rectangle of a control in the coordinates of the panel, so controls with different
    // parents can be compared.
    auto at = [&](const char *name) {
        QWidget *w = card.findChild<QWidget *>(name);
        return QRect(w->mapTo(panel, QPoint(0, 0)), w->size());
    };
    for (const auto &[caption, field] :
         {std::pair{"lblCap", "txtCap"}, std::pair{"lblLuogo", "txtLuogo"},
          std::pair{"lblDescrizione", "txtDescrizione"}}) {
        // The caption ends before its field starts, and its middle lies within the field's height:
        // beside the field and not above it.
        EXPECT_LT(at(caption).right(), at(field).left()) << field;
        EXPECT_GE(at(caption).center().y(), at(field).top()) << field;
        EXPECT_LE(at(caption).center().y(), at(field).bottom()) << field;
    }
    // the bands' first fields start at one x; the long caption leaves the grid's columns even
    EXPECT_EQ(at("txtCap").left(), at("txtDescrizione").left());
    // The second grid column starts at half the panel, give or take 12 pixels: in a panel 880
    // wide, between 428 and 452. A long band caption sharing the grid's columns would push it
    // away.
    EXPECT_NEAR(at("lblPrezzo").left(), panel->width() / 2, 12);
    // a band of one field gives it the row; a fixed field keeps its width as the window grows
    EXPECT_GE(at("txtDescrizione").right(), panel->contentsRect().right() - 12);
    const int cap = at("txtCap").width();
    const int place = at("txtLuogo").width();
    card.resize(1400, 500);
    // Lets the layout act on the new size before the widths are read. Of the 500 pixels added,
    // txtLuogo must take more than 400 and txtCap none.
    QApplication::processEvents();
    EXPECT_EQ(at("txtCap").width(), cap);
    EXPECT_GT(at("txtLuogo").width(), place + 400);

    // Tab reads the rows in order; the focus frame of a band field shows whole around it
    card.findChild<QWidget *>("txtCodice")->setFocus();
    QStringList order;
    // Notes the name of the focused field, then presses Tab; five rounds cover the five fields of
    // the card.
    for (int i = 0; i < 5; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order,
              (QStringList{"txtCodice", "txtPrezzo", "txtCap", "txtLuogo", "txtDescrizione"}));
    card.findChild<QWidget *>("txtLuogo")->setFocus();
    QApplication::processEvents();
    auto *frame = card.findChild<QWidget *>("effLuogo");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    // A widget is clipped to its parent, so the frame, which reaches 3 pixels past the field on
    // each side, has to be a child of the panel. That also puts its geometry in the same
    // coordinates as at().
    EXPECT_EQ(frame->parentWidget(), panel);
    EXPECT_EQ(frame->geometry(), at("txtLuogo").adjusted(-3, -3, 3, 3));
}
