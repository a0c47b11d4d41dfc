// A mistyped number in a document editor is kept as typed and refused by every command that uses
// it: each numeric field x each mistyped text x each command, over the three kinds of document.
// The command shows "valore non valido" on the first such field (its page turned), and computes,
// writes, prints and opens nothing. Valid texts are still normalised, computed and saved. A
// paste or drop into a numeric field is taken whole or not at all, without the blanks around
// it, and a price whose normal form does not fit its field is refused the same way, with the
// field's limit.
#include "test_quote_support.h"

#include "common/core/ArchiveCursor.h"

namespace {

const QString kInvalid = QStringLiteral("Attenzione: valore non valido.");

class MistypedNumbers : public EditorTest, public ::testing::WithParamInterface<EditorKind>
{
protected:
    void SetUp() override { open(GetParam()); }

    // A document that computes and saves: row 1 and row 8 (page 2) filled, the rest empty.
    void fillValidDocument()
    {
        set(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Spa"));
        set(QStringLiteral("txtNumFatt"), QStringLiteral("7"));
        set(QStringLiteral("txtData"), QStringLiteral("01/12/2026"));
        set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
        fillRow(1, QStringLiteral("3"), QStringLiteral("9,99"), QStringLiteral("10"));
        fillRow(8, QStringLiteral("2"), QStringLiteral("4,50"));
    }
    // The field with the focus, its page shown.
    QLineEdit *focusOn(const QString &field)
    {
        if (field.startsWith(QStringLiteral("txtQuant")) ||
            field.startsWith(QStringLiteral("txtPrezzo")) ||
            field.startsWith(QStringLiteral("txtPercSconto")))
            ed->showPage((field.right(2).toInt() + 4) / 5);
        QLineEdit *e = ed->edit(field);
        e->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), e) << field.toStdString();
        return e;
    }
    // Types `typed` into the field (its page shown) and leaves it for the note.
    void typeAndLeave(const QString &field, const QString &typed)
    {
        QLineEdit *e = focusOn(field);
        ASSERT_EQ(QApplication::focusWidget(), e) << field.toStdString();
        e->clear();
        QTest::keyClicks(e, typed);
        ed->control(QStringLiteral("txtNote"))->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), ed->control(QStringLiteral("txtNote")));
    }
    // What a command computes: every row amount, the totals and the position.
    QStringList computed() const
    {
        QStringList shown;
        for (int r = 1; r <= 30; ++r)
            shown << text(QStringLiteral("txtImporto") + nn(r));
        for (const char *n : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente",
                              "txtTotFattura", "lblPosizione"})
            shown << text(QString::fromLatin1(n));
        return shown;
    }
    // The bytes the archive holds for a field of record 1: its length byte and its text.
    QByteArray stored(const QString &field, int element = 1) const
    {
        const QByteArray all = folder.read(QFileInfo(archive()).fileName());
        const int at = layout().offset(field, element);
        return all.mid(at, 1 + quint8(all.at(at)));
    }
};

// Each kind of numeric field: the edit, the valid text it holds in the saved document, and the
// page its row stands on (0: the totals line, no page).
struct NumericField {
    const char *edit, *valid;
    int page;
};

const NumericField kFields[] = {{"txtQuant08", "2", 2},
                                {"txtPrezzo08", "4,50", 2},
                                {"txtPercSconto08", "", 2},
                                // A row with no quantity and no price is not computed, yet its
                                // discount would be stored.
                                {"txtPercSconto27", "", 6},
                                {"txtPercIva", "22", 0}};

const char *const kMistyped[] = {"1,,2", "1,2,3", ",,"};

// Each command that uses the numbers, with the one it uses when not all of them (the item
// import of a row takes that row's quantity) and the window it then opens for the others.
struct NumberCommand {
    const char *command, *uses = nullptr, *opens = nullptr;
};

const NumberCommand kCommands[] = {
    {"cmdCalcola"}, {"cmdSalva"}, {"cmdAnteprima"},
    {"cmdStampa"},  {"cmdPDF"},   {"impMag08", "txtQuant08", "TfrmImportaMagazzino"}};

} // namespace

INSTANTIATE_TEST_SUITE_P(Editors, MistypedNumbers,
                         ::testing::Values(invoiceKind(), quoteKind(), transportKind()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(MistypedNumbers, EveryCommandRefusesItOnTheFieldAndDoesNothing)
{
    fillValidDocument();
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    const QByteArray archived = folder.read(QFileInfo(archive()).fileName());
    ASSERT_EQ(archived.size(), layout().size());

    for (const NumericField &f : kFields) {
        const QString field = QString::fromLatin1(f.edit);
        for (const char *mistyped : kMistyped) {
            const QString typed = QString::fromLatin1(mistyped);
            for (const NumberCommand &c : kCommands) {
                const std::string what = field.toStdString() + " \"" + mistyped + "\" " + c.command;
                typeAndLeave(field, typed);
                // Leaving keeps the text as typed: no empty text, no "0,00".
                EXPECT_EQ(text(field), typed) << what;
                ed->showPage(1);
                const QStringList before = computed();
                msgs.clear();
                dialogs.opened.clear();

                click(QString::fromLatin1(c.command));

                if (c.uses && field != QLatin1String(c.uses)) {
                    // A number the command does not take stops nothing.
                    EXPECT_TRUE(msgs.texts().isEmpty()) << what;
                    ASSERT_EQ(dialogs.opened.size(), 1) << what;
                    EXPECT_EQ(dialogs.opened.first().className, QLatin1String(c.opens)) << what;
                    EXPECT_EQ(text(field), typed) << what;
                    EXPECT_EQ(folder.read(QFileInfo(archive()).fileName()), archived) << what;
                    continue;
                }
                EXPECT_EQ(msgs.texts(), QStringList{kInvalid}) << what;
                EXPECT_EQ(msgs.lastKind(), MsgKind::Warning) << what;
                EXPECT_EQ(QApplication::focusWidget(), ed->control(field)) << what;
                if (f.page)
                    EXPECT_EQ(ed->visiblePage(), f.page) << what;
                // The cursor is back where the user left it.
                EXPECT_EQ(ed->edit(field)->cursorPosition(), typed.size()) << what;
                EXPECT_EQ(text(field), typed) << what;
                EXPECT_EQ(computed(), before) << what;
                EXPECT_TRUE(dialogs.opened.isEmpty()) << what;
                EXPECT_EQ(folder.read(QFileInfo(archive()).fileName()), archived) << what;
            }
            set(field, QString::fromLatin1(f.valid));
        }
    }
    // With every field a number again the document saves as before.
    msgs.clear();
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(msgs.texts(), QStringList{ArchiveCursor::kSaved});
    EXPECT_EQ(folder.read(QFileInfo(archive()).fileName()).size(), layout().size());
}

// The commands check the fields in one order, Save's: rows 1 to 30, each row's quantity, price
// and discount in their Enter order, then the VAT rate. Each correction moves the warning on.
TEST_P(MistypedNumbers, TheFirstMistypedFieldInSavesOrderIsNamed)
{
    fillValidDocument();
    const struct {
        const char *field, *mistyped, *fixed;
    } fields[] = {{"txtPrezzo12", "1,,2", "5"},
                  {"txtPercSconto12", ",,", ""},
                  {"txtQuant20", "1,2,3", "1"},
                  {"txtPercIva", "2,,2", "22"}};
    for (const char *command : {"cmdSalva", "cmdCalcola", "cmdPDF"}) {
        for (const auto &f : fields)
            set(QString::fromLatin1(f.field), QString::fromLatin1(f.mistyped));
        for (const auto &f : fields) {
            msgs.clear();
            click(QString::fromLatin1(command));
            EXPECT_EQ(msgs.texts(), QStringList{kInvalid}) << command << " " << f.field;
            EXPECT_EQ(QApplication::focusWidget(), ed->control(QString::fromLatin1(f.field)))
                << command << " " << f.field;
            set(QString::fromLatin1(f.field), QString::fromLatin1(f.fixed));
        }
        EXPECT_FALSE(QFile::exists(archive()) && records() > 0) << command;
        EXPECT_TRUE(dialogs.opened.isEmpty()) << command;
    }
    msgs.clear();
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(msgs.texts(), QStringList{ArchiveCursor::kInserted});
    EXPECT_EQ(records(), 1);
}

// Save runs the leave rule of the field that has the focus: a mistyped text still in its field
// is refused the same way.
TEST_P(MistypedNumbers, SaveRefusesTheTextOfTheFocusedField)
{
    fillValidDocument();
    ed->showPage(2);
    QLineEdit *price = ed->edit(QStringLiteral("txtPrezzo08"));
    price->setFocus();
    price->clear();
    QTest::keyClicks(price, QStringLiteral("4,,5"));
    ed->showPage(1);
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(msgs.texts(), QStringList{kInvalid});
    EXPECT_EQ(QApplication::focusWidget(), price);
    EXPECT_EQ(ed->visiblePage(), 2);
    EXPECT_EQ(price->text(), QStringLiteral("4,,5"));
    EXPECT_FALSE(QFile::exists(archive()) && records() > 0);
}

// Valid texts are normalised on leaving, computed and stored as before. A text dropped on a
// field that never had the focus has not been left: Save brings it to the same form.
TEST_P(MistypedNumbers, ValidTextsAreNormalisedComputedAndSaved)
{
    fillValidDocument();
    fillRow(8, {}, {});
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // Row 1 is 2 x 10 at 22%, with one of its numbers typed anew.
    const struct {
        const char *field, *record, *typed, *normal, *amount, *total;
    } cases[] = {{"txtQuant01", "Quant", "2,50", "2,5", "25,00", "30,50"},
                 {"txtQuant01", "Quant", "12,5", "12,5", "125,00", "152,50"},
                 {"txtQuant01", "Quant", "1,2", "1,2", "12,00", "14,64"},
                 {"txtPrezzo01", "Prezzo", "2,50", "2,50", "5,00", "6,10"},
                 {"txtPrezzo01", "Prezzo", "12,5", "12,50", "25,00", "30,50"},
                 {"txtPrezzo01", "Prezzo", "1,2", "1,20", "2,40", "2,93"},
                 {"txtPercSconto01", "PercSconto", "2,50", "2,5", "19,50", "23,79"},
                 {"txtPercSconto01", "PercSconto", "12,5", "12,5", "17,50", "21,35"},
                 {"txtPercSconto01", "PercSconto", "1,2", "1,2", "19,76", "24,11"},
                 {"txtPercIva", "PercIva", "2,50", "2,5", "20,00", "20,50"},
                 {"txtPercIva", "PercIva", "12,5", "12,5", "20,00", "22,50"},
                 {"txtPercIva", "PercIva", "1,2", "1,2", "20,00", "20,24"}};
    for (const auto &c : cases)
        for (const bool dropped : {false, true}) {
            const std::string what =
                std::string(c.field) + " \"" + c.typed + "\"" + (dropped ? " dropped" : " typed");
            fillRow(1, QStringLiteral("2"), QStringLiteral("10"));
            set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
            const QString field = QString::fromLatin1(c.field);
            if (dropped) {
                ed->control(QStringLiteral("txtNote"))->setFocus();
                set(field, QString());
                dropText(ed->edit(field), QString::fromLatin1(c.typed));
                ASSERT_NE(QApplication::focusWidget(), ed->control(field)) << what;
            } else {
                typeAndLeave(field, QString::fromLatin1(c.typed));
                EXPECT_EQ(text(field), QString::fromLatin1(c.normal)) << what;
            }

            msgs.clear();
            click(QStringLiteral("cmdCalcola"));
            EXPECT_TRUE(msgs.texts().isEmpty()) << what;
            EXPECT_EQ(text(QStringLiteral("txtImporto01")), QString::fromLatin1(c.amount)) << what;
            EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QString::fromLatin1(c.total)) << what;

            click(QStringLiteral("cmdSalva"));
            EXPECT_EQ(msgs.texts(), QStringList{ArchiveCursor::kSaved}) << what;
            EXPECT_EQ(text(field), QString::fromLatin1(c.normal)) << what;
            const QByteArray normal = QByteArray(c.normal);
            EXPECT_EQ(stored(QString::fromLatin1(c.record)), char(normal.size()) + normal) << what;
            const QByteArray total = QByteArray(c.total);
            EXPECT_EQ(stored(QStringLiteral("TotFattura")), char(total.size()) + total) << what;
            EXPECT_EQ(records(), 1) << what;
        }
}

// Leaving a changed document with "Sì" saves it with all its checks: a mistyped number refuses
// the save, and the editor stays on the document as it was typed.
TEST_P(MistypedNumbers, SaveBeforeLeavingIsRefusedAndTheDocumentStays)
{
    fillValidDocument();
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    const QByteArray archived = folder.read(QFileInfo(archive()).fileName());
    typeAndLeave(QStringLiteral("txtPrezzo08"), QStringLiteral("4,,5"));
    ed->showPage(1);
    msgs.leaveAnswer = MsgAnswer::Yes;
    for (const char *leave : {"cmdNuovo", "cmdPrimo", "cmdEsci"}) {
        msgs.clear();
        click(QString::fromLatin1(leave));
        EXPECT_EQ(msgs.leaveQuestions.size(), 1) << leave;
        EXPECT_EQ(msgs.texts(), QStringList{kInvalid}) << leave;
        EXPECT_EQ(QApplication::focusWidget(), ed->control(QStringLiteral("txtPrezzo08"))) << leave;
        EXPECT_TRUE(ed->isVisible()) << leave;
        EXPECT_EQ(text(QStringLiteral("txtPrezzo08")), QStringLiteral("4,,5")) << leave;
        EXPECT_EQ(text(QStringLiteral("txtCliente")), QStringLiteral("Bianchi Spa")) << leave;
        EXPECT_EQ(folder.read(QFileInfo(archive()).fileName()), archived) << leave;
        ed->showPage(1);
    }
}

// A paste or a drop that would make a numeric field's text longer than the field holds is not
// taken, as one with a letter is not: the field keeps what it showed, never a cut number, and
// the document saved is the one shown. What fits goes in whole, in place of the selection.
TEST_P(MistypedNumbers, APasteThatDoesNotFitTheFieldLeavesItAsItWas)
{
    fillValidDocument();
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    const QByteArray archived = folder.read(QFileInfo(archive()).fileName());
    for (const NumericField &f : kFields)
        for (const PasteWay way : kPasteWays) {
            const QString field = QString::fromLatin1(f.edit);
            SCOPED_TRACE(field.toStdString() + " " + pasteWayName(way));
            QLineEdit *e = focusOn(field);
            set(field, QStringLiteral("5"));
            e->end(false);
            const int room = e->maxLength();
            pasteInto(e, QString(room, u'1'), way); // one character too many with the "5"
            EXPECT_EQ(text(field), QStringLiteral("5"));
            if (way == PasteWay::Drop) {
                // A drop goes in beside the text where it falls, here before it.
                pasteInto(e, QString(room - 1, u'1'), way);
                EXPECT_EQ(text(field), QString(room - 1, u'1') + u'5');
            } else {
                e->selectAll();
                pasteInto(e, QString(room + 1, u'2'), way);
                EXPECT_EQ(text(field), QStringLiteral("5"));
                e->selectAll();
                pasteInto(e, QString(room, u'2'), way);
                EXPECT_EQ(text(field), QString(room, u'2'));
            }
            set(field, QString::fromLatin1(f.valid));
        }
    // The invoice's quantity of six characters: "1500000" never becomes 150000.
    QLineEdit *quantity = focusOn(QStringLiteral("txtQuant01"));
    quantity->selectAll();
    pasteInto(quantity, QStringLiteral("1500000"), PasteWay::CtrlV);
    EXPECT_EQ(text(QStringLiteral("txtQuant01")), QStringLiteral("3"));
    msgs.clear();
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(msgs.texts(), QStringList{ArchiveCursor::kSaved});
    EXPECT_EQ(folder.read(QFileInfo(archive()).fileName()), archived);
}

// A number copied from a spreadsheet cell or a page comes with blanks or a line break around
// it: they go, and the number goes in, however it is pasted or dropped.
TEST_P(MistypedNumbers, BlanksAndLineBreaksAroundAPastedNumberGo)
{
    const QStringList around{QStringLiteral(" 12 "), QStringLiteral("12\n"),
                             QStringLiteral("12\r\n"), QStringLiteral("\t12")};
    for (const NumericField &f : kFields)
        for (const PasteWay way : kPasteWays)
            for (const QString &copied : around) {
                const QString field = QString::fromLatin1(f.edit);
                SCOPED_TRACE(field.toStdString() + " " + pasteWayName(way) + " \"" +
                             copied.toStdString() + "\"");
                QLineEdit *e = focusOn(field);
                set(field, QString());
                pasteInto(e, copied, way);
                EXPECT_EQ(text(field), QStringLiteral("12"));
            }
    // The pasted numbers are what Calcola computes with.
    fillValidDocument();
    QLineEdit *quantity = focusOn(QStringLiteral("txtQuant01"));
    quantity->selectAll();
    pasteInto(quantity, QStringLiteral("4\r\n"), PasteWay::CtrlV);
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QString()); // stale
    click(QStringLiteral("cmdCalcola"));
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("35,964"));
}

// A paste is one step of the edit's undo, with blanks around it or not, wherever the cursor is:
// Ctrl+Z takes back the paste and keeps what was typed before it. Blanks alone (an empty
// spreadsheet cell) or no text at all paste nothing, and a selected number stays.
TEST_P(MistypedNumbers, APasteIsOneStepOfUndoAndBlanksAlonePasteNothing)
{
    const struct {
        const char *typed;
        int cursor;
        const char *copied, *pasted;
    } cases[] = {
        {"5", 1, "12", "512"},     {"5", 1, "12\n", "512"},     {"5", 1, " 12 ", "512"},
        {"5", 1, "12\r\n", "512"}, {"5", 0, "\t12\r\n", "125"}, {"56", 1, " 12 ", "5126"},
    };
    const QString field = QStringLiteral("txtQuant03");
    for (const auto &c : cases)
        for (const PasteWay way : {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::Menu}) {
            SCOPED_TRACE(std::string(c.typed) + " \"" + c.copied + "\" " + pasteWayName(way));
            set(field, QString());
            QLineEdit *e = focusOn(field);
            QTest::keyClicks(e, QString::fromLatin1(c.typed));
            e->setCursorPosition(c.cursor);
            pasteInto(e, QString::fromLatin1(c.copied), way);
            ASSERT_EQ(e->text(), QString::fromLatin1(c.pasted));
            EXPECT_EQ(e->cursorPosition(), c.cursor + 2);
            QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(e->text(), QString::fromLatin1(c.typed));
        }
    // Nothing on the clipboard (a picture copied) pastes nothing either; the menu then offers
    // no paste.
    for (const char *blanks : {" ", "\r\n", " \t\n", ""})
        for (const PasteWay way : {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::Menu}) {
            if (!*blanks && way == PasteWay::Menu)
                continue;
            SCOPED_TRACE(std::string("\"") + blanks + "\" " + pasteWayName(way));
            set(field, QString());
            QLineEdit *e = focusOn(field);
            QTest::keyClicks(e, QStringLiteral("123"));
            e->selectAll();
            pasteInto(e, QString::fromLatin1(blanks), way);
            EXPECT_EQ(e->text(), QStringLiteral("123"));
        }
}

// A price whose normal form does not fit its ten characters ("12345678" is "12345678,00")
// stays as typed when the field is left, never cut to "12345678,0". Every command that uses it
// refuses it with the field's limit, 7 integer digits, and the focus on the price (its page
// turned): nothing is computed, written, printed or opened. Seven digits are a price.
TEST_P(MistypedNumbers, APriceWhoseNormalFormDoesNotFitIsRefusedWithTheFieldsLimit)
{
    const QString tooLarge = QStringLiteral(
        "Attenzione: valore troppo grande.\n\r\n\rIl valore può avere al massimo 7 cifre intere.");
    fillValidDocument();
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    const QByteArray archived = folder.read(QFileInfo(archive()).fileName());
    const QString price = QStringLiteral("txtPrezzo08");
    for (const char *typed : {"12345678", "12345678,5", "9999999999"})
        for (const NumberCommand &c : kCommands) {
            if (c.uses)
                continue; // the item import takes the quantity alone
            const std::string what = std::string(typed) + " " + c.command;
            typeAndLeave(price, QString::fromLatin1(typed));
            EXPECT_EQ(text(price), QString::fromLatin1(typed)) << what;
            ed->showPage(1);
            const QStringList before = computed();
            msgs.clear();
            dialogs.opened.clear();

            click(QString::fromLatin1(c.command));

            EXPECT_EQ(msgs.texts(), QStringList{tooLarge}) << what;
            EXPECT_EQ(msgs.lastKind(), MsgKind::Warning) << what;
            EXPECT_EQ(QApplication::focusWidget(), ed->control(price)) << what;
            EXPECT_EQ(ed->visiblePage(), 2) << what;
            EXPECT_EQ(text(price), QString::fromLatin1(typed)) << what;
            EXPECT_EQ(computed(), before) << what;
            EXPECT_TRUE(dialogs.opened.isEmpty()) << what;
            EXPECT_EQ(folder.read(QFileInfo(archive()).fileName()), archived) << what;
        }
    // Dropped on the price, or still in it when Save runs: refused the same way.
    for (const bool dropped : {true, false}) {
        set(price, QString());
        if (dropped) {
            ed->control(QStringLiteral("txtNote"))->setFocus();
            dropText(ed->edit(price), QStringLiteral("12345678"));
        } else {
            QTest::keyClicks(focusOn(price), QStringLiteral("12345678"));
        }
        ed->showPage(1);
        msgs.clear();
        click(QStringLiteral("cmdSalva"));
        EXPECT_EQ(msgs.texts(), QStringList{tooLarge}) << dropped;
        EXPECT_EQ(QApplication::focusWidget(), ed->control(price)) << dropped;
        EXPECT_EQ(text(price), QStringLiteral("12345678")) << dropped;
        EXPECT_EQ(folder.read(QFileInfo(archive()).fileName()), archived) << dropped;
    }
    // The largest price the field holds is computed and saved whole.
    typeAndLeave(price, QStringLiteral("1234567"));
    EXPECT_EQ(text(price), QStringLiteral("1234567,00"));
    msgs.clear();
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(msgs.texts(), QStringList{ArchiveCursor::kSaved});
    EXPECT_EQ(stored(QStringLiteral("Prezzo"), 8), QByteArray("\x0a"
                                                              "1234567,00"));
    EXPECT_EQ(stored(QStringLiteral("Importo"), 8), QByteArray("\x0a"
                                                               "2469134,00"));
}
