// Field input of the invoice editor as a user types: Return along the chain, refused keys,
// stale amounts blanked, codes upper-cased, numbers normalised on leaving.
#include "EditorTestSupport.h"

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>

namespace {

// Types, pastes, drops and moves the focus in the invoice editor, then checks where the focus
// lands, which text a field keeps and which calculated amounts are blanked. focusOn gives a field
// the focus, and doing so also makes the previous field run its leaving step, which is how
// normalisation and upper-casing on leaving are set off. computed builds the same calculated
// document each time; tests call it again before each edit, because an edit blanks amounts and the
// next check needs them filled. The expected figures 10,00, 3,00 and 15,86 all come from it.
class FieldInputTest : public InvoiceEditorTest
{
protected:
    // Checks that the focus really arrived, since keys sent to a field that refused it would prove
    // nothing. The failure is recorded without stopping the test, as a function that returns a
    // value cannot use ASSERT.
    QWidget *focusOn(const QString &name)
    {
        QWidget *w = ed->control(name);
        w->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), w) << name.toStdString();
        return w;
    }
    // A computed document: row 1 and 2 amounts and the totals filled.
    void computed()
    {
        // New empties the rows left by an earlier edit, such as a discount, so repeated calls give
        // the same figures: 2 x 5 = 10,00 and 1 x 3 = 3,00, together 13,00, plus 22% (2,86) =
        // 15,86.
        click(QStringLiteral("cmdNuovo"));
        fillRow(1, QStringLiteral("2"), QStringLiteral("5"));
        fillRow(2, QStringLiteral("1"), QStringLiteral("3"));
        set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
        click(QStringLiteral("cmdCalcola"));
        ASSERT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("15,86"));
    }
    // True only when all five totals are empty; a total of 0,00 does not count as blank.
    bool totalsBlank() const { return totals() == QStringList(5, QString()); }
};

} // namespace

TEST_F(FieldInputTest, ReturnMovesAlongTheFieldChain)
{
    // Return goes from field to field and passes over buttons: txtDitta leads to txtViaDitta, and
    // the chain closes with txtNote leading back to txtDitta. Rows run quantity, code,
    // description, price, discount and exempt box.
    const struct {
        const char *from, *to;
    } chain[] = {{"txtDitta", "txtViaDitta"},
                 {"txtProvDitta", "txtIvaDitta"},
                 {"txtLibero02", "txtCliente"},
                 {"txtProvCliente", "txtIvaCliente"},
                 {"txtRiferimenti", "txtNumFatt"},
                 {"txtData", "txtPagamento"},
                 {"txtIban", "txtNote"},
                 {"txtNote", "txtDitta"},
                 {"txtPercIva", "txtNote"},
                 {"txtQuant01", "txtCodice01"},
                 {"txtCodice01", "txtDesc01"},
                 {"txtDesc01", "txtPrezzo01"},
                 {"txtPrezzo01", "txtPercSconto01"},
                 {"txtPercSconto01", "chkEs01"},
                 {"txtPercSconto05", "chkEs05"}};
    for (const auto &c : chain) {
        QWidget *w = focusOn(QString::fromLatin1(c.from));
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), ed->control(QString::fromLatin1(c.to))) << c.from;
    }
    // Tab follows the same order, a button beside a field right after it.
    const struct {
        // Where Tab and Return differ, Tab stops at the control in between: from txtRiferimenti it
        // reaches cmdDatiComputer, while Return goes on to txtNumFatt.
        const char *from, *to;
    } tabs[] = {{"txtDitta", "btnCancDitta"},          {"txtLibero02", "txtCliente"},
                {"txtRiferimenti", "cmdDatiComputer"}, {"txtCodice01", "txtDesc01"},
                {"txtDesc05", "txtPrezzo05"},          {"txtNote", "chkSaldata"}};
    for (const auto &t : tabs) {
        QTest::keyClick(focusOn(QString::fromLatin1(t.from)), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), ed->control(QString::fromLatin1(t.to))) << t.from;
    }
    // Rows on other pages chain within their own row.
    click(QStringLiteral("imgAvanti_A"));
    // The pages are turned before row 17 is used, since a widget on a hidden page cannot take the
    // focus.
    click(QStringLiteral("imgAvanti_B"));
    click(QStringLiteral("imgAvanti_C"));
    // Key_Enter is the keypad key, which must move on just as Return does.
    QTest::keyClick(focusOn(QStringLiteral("txtDesc17")), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("txtPrezzo17")));
}

TEST_F(FieldInputTest, KeyFiltersRefuseWhatTheFieldCannotHold)
{
    const struct {
        // The filter judges each key by itself, so it drops letters, points and signs but does not
        // count commas: "1,2,3" goes through. The VAT numbers refuse the comma as well, turning
        // "1,5" into "15". Code and customer take everything.
        const char *field, *typed, *result;
    } cases[] = {{"txtQuant01", "1a,5.-", "1,5"},       {"txtPrezzo01", "12,5 x", "12,5"},
                 {"txtPercSconto01", "1,2,3", "1,2,3"}, {"txtPercIva", "2b2", "22"},
                 {"txtIvaDitta", "01,23a", "0123"},     {"txtIvaCliente", "1,5", "15"},
                 {"txtCodice01", "ab-1,", "ab-1,"},     {"txtCliente", "Rossi, 2", "Rossi, 2"}};
    for (const auto &c : cases) {
        QWidget *w = focusOn(QString::fromLatin1(c.field));
        QTest::keyClicks(w, c.typed);
        EXPECT_EQ(text(QString::fromLatin1(c.field)), QString::fromLatin1(c.result)) << c.field;
    }
    // Editing keys pass.
    QWidget *q = focusOn(QStringLiteral("txtQuant01"));
    // The field holds "1,5" with the cursor at the end: Left steps before the 5 and Backspace
    // removes the comma, leaving "15".
    QTest::keyClick(q, Qt::Key_Left);
    QTest::keyClick(q, Qt::Key_Backspace);
    EXPECT_EQ(text(QStringLiteral("txtQuant01")), QStringLiteral("15"));
}

// The standard editing shortcuts work from the keyboard in the numeric fields as in any other:
// select all, copy, cut, paste, undo. What is pasted meets the field's rule: a text with
// anything but digits (and commas where allowed), or one longer than the field, is not taken.
TEST_F(FieldInputTest, EditingShortcutsWorkInNumericFields)
{
    const struct {
        // Each tooLong text holds only characters its field accepts, so length alone is the reason
        // for refusing it: "1500000" has seven characters where a quantity takes six. Each refused
        // text is short enough and fails on its characters, such as the point in "12.50".
        const char *field, *text, *refused, *tooLong;
    } cases[] = {{"txtQuant01", "2,5", "1a", "1500000"},
                 {"txtPrezzo01", "12,50", "12.50", "12345678,00"},
                 {"txtPercSconto01", "10", "-5", "10,0001"},
                 {"txtPercIva", "22", "22%", "22,00000001"},
                 {"txtIvaCliente", "01234567890", "1,5", "0123456789012345678901234567890"}};
    QClipboard *clipboard = QApplication::clipboard();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const QString name = QString::fromLatin1(c.field);
        set(name, QString::fromLatin1(c.text));
        QWidget *w = focusOn(name);
        // Select all has to come first, because copy and cut act on the selection.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), QString::fromLatin1(c.text));
        // Cut empties the field, paste brings the text back, and undo takes back the paste alone.
        // The field is then empty, so in the next checks an empty text means that nothing was
        // pasted.
        QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(text(name), QString());
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text(name), QString::fromLatin1(c.text));
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text(name), QString());
        clipboard->setText(QString::fromLatin1(c.refused));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        // The paste is refused as a whole: "1a" does not leave its 1 behind.
        EXPECT_EQ(text(name), QString());
        clipboard->setText(QString::fromLatin1(c.tooLong));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(text(name), QString());
        // The clipboard still holds the long text, so this second way of pasting must meet the
        // same rule.
        QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(text(name), QString());
        // Shift+Insert pastes too.
        clipboard->setText(QString::fromLatin1(c.text));
        QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(text(name), QString::fromLatin1(c.text));
        // Other keys with Ctrl or Alt type nothing.
        QTest::keyClick(w, Qt::Key_1, Qt::AltModifier);
        QTest::keyClick(w, Qt::Key_2, Qt::ControlModifier);
        EXPECT_EQ(text(name), QString::fromLatin1(c.text));
    }
    // A paste from the keyboard leaves the row's amount and the totals stale.
    computed();
    clipboard->setText(QStringLiteral("3"));
    QWidget *quantity = focusOn(QStringLiteral("txtQuant01"));
    // Selecting all makes the paste replace the old quantity 2; without it the 3 would be added
    // beside it.
    QTest::keyClick(quantity, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(quantity, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text(QStringLiteral("txtQuant01")), QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QString());
    EXPECT_TRUE(totalsBlank());
}

TEST_F(FieldInputTest, EditingAnAmountInputBlanksTheRowAndTheTotals)
{
    computed();
    // A typed digit changes the text: its row and the totals go stale, the other row stays.
    QTest::keyClick(focusOn(QStringLiteral("txtQuant01")), Qt::Key_5);
    EXPECT_EQ(text(QStringLiteral("txtQuant01")), QStringLiteral("25"));
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QString());
    EXPECT_EQ(text(QStringLiteral("txtImporto02")), QStringLiteral("3,00"));
    EXPECT_TRUE(totalsBlank());

    computed();
    // Row amounts do not include VAT, so a new rate leaves them standing and blanks only the
    // totals.
    QTest::keyClick(focusOn(QStringLiteral("txtPercIva")), Qt::Key_4);
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("10,00"));
    EXPECT_TRUE(totalsBlank());

    // Paste and cut change the text without a typed character: the amounts go stale too.
    computed();
    QApplication::clipboard()->setText(QStringLiteral("7"));
    QLineEdit *disc = edit(QStringLiteral("txtPercSconto01"));
    // Called directly on the field, so no key event takes place and only the change of text can
    // blank the amounts.
    disc->paste();
    EXPECT_EQ(disc->text(), QStringLiteral("7"));
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QString());
    EXPECT_TRUE(totalsBlank());
    computed();
    {
        // A text dropped on the price.
        QLineEdit *price = edit(QStringLiteral("txtPrezzo01"));
        // The events do not take ownership of the data, so it must outlive both of them and is
        // deleted afterwards.
        auto *mime = new QMimeData;
        mime->setText(QStringLiteral("4"));
        // A drag enters a widget before it can drop, so this event is sent ahead of the drop.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(price, &enter);
        QDropEvent drop(QPointF(price->width() - 3, price->height() / 2), Qt::CopyAction, mime,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(price, &drop);
        delete mime;
        // Only the length is checked: the price was "5", and whether the 4 lands before or after
        // it depends on the drop point.
        EXPECT_EQ(price->text().size(), 2); // the dropped digit went in
        EXPECT_EQ(text(QStringLiteral("txtImporto01")), QString());
        EXPECT_TRUE(totalsBlank());
    }
    computed();
    // An emptied quantity also makes its row stale, here row 2, to show that this is not tied to
    // row 1.
    edit(QStringLiteral("txtQuant02"))->selectAll();
    edit(QStringLiteral("txtQuant02"))->cut();
    EXPECT_EQ(text(QStringLiteral("txtImporto02")), QString());
    EXPECT_TRUE(totalsBlank());

    // Code, description and the exempt box change nothing.
    computed();
    QTest::keyClicks(focusOn(QStringLiteral("txtDesc01")), "x");
    ed->check(QStringLiteral("chkEs01"))->setChecked(true);
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("10,00"));
    EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("15,86"));
}

TEST_F(FieldInputTest, KeysThatChangeNoTextLeaveTheAmounts)
{
    // Gathers the two row amounts and the five totals, so that one comparison covers everything an
    // edit could blank.
    auto shown = [this] {
        return QStringList{text(QStringLiteral("txtImporto01")),
                           text(QStringLiteral("txtImporto02"))} +
               totals();
    };
    // A refused key, Return, Tab and Shift+Tab: the focus moves (or stays), nothing goes stale.
    const struct {
        const char *field;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // A null pointer also avoids naming the control that follows the VAT rate; the test then
        // asks only that the focus has left the field.
        const char *focusAfter; // nullptr: anywhere else
    } cases[] = {{"txtQuant01", Qt::Key_A, Qt::NoModifier, "txtQuant01"},
                 {"txtQuant01", Qt::Key_Tab, Qt::NoModifier, "txtCodice01"},
                 {"txtPrezzo01", Qt::Key_Tab, Qt::NoModifier, "txtPercSconto01"},
                 {"txtPercSconto02", Qt::Key_Tab, Qt::NoModifier, "chkEs02"},
                 {"txtPrezzo02", Qt::Key_Backtab, Qt::ShiftModifier, "txtDesc02"},
                 {"txtPrezzo02", Qt::Key_Return, Qt::NoModifier, "txtPercSconto02"},
                 {"txtPercIva", Qt::Key_Tab, Qt::NoModifier, nullptr}};
    for (const auto &c : cases) {
        // Calculated afresh for each case, so that a failure in one does not leave blanks for the
        // next.
        computed();
        const QStringList before = shown();
        // Without this, texts that were blank from the start would compare equal afterwards and
        // hide a failure.
        ASSERT_FALSE(before.contains(QString()));
        QTest::keyClick(focusOn(QString::fromLatin1(c.field)), c.key, c.modifiers);
        if (c.focusAfter)
            EXPECT_EQ(QApplication::focusWidget(), ed->control(QString::fromLatin1(c.focusAfter)))
                << c.field << " " << c.key;
        else
            EXPECT_NE(QApplication::focusWidget(), ed->control(QString::fromLatin1(c.field)))
                << c.field;
        EXPECT_EQ(shown(), before) << c.field << " " << c.key;
    }
}

TEST_F(FieldInputTest, LeavingANumericFieldNormalisesIt)
{
    // A quantity loses its trailing zeros (2,50 becomes 2,5), while a price shows at least two
    // decimals (2,5 becomes 2,50) and is rounded to four (1234,56789 becomes 1234,5679). A text
    // that is not a number, such as "1,2,3", stays as typed, and an empty field stays empty
    // instead of becoming 0.
    const struct {
        const char *field, *typed, *after;
    } cases[] = {{"txtQuant01", "2,50", "2,5"},
                 {"txtPrezzo01", "2,5", "2,50"},
                 {"txtPercIva", "22", "22"},
                 {"txtPercIva", "4,0", "4"},
                 {"txtPrezzo02", "1,2,3", "1,2,3"},
                 {"txtQuant02", "1,2,3", "1,2,3"},
                 {"txtPercSconto03", "0005", "5"},
                 {"txtPrezzo03", "", ""},
                 {"txtPrezzo04", "1234,56789", "1234,5679"}};
    for (const auto &c : cases) {
        QWidget *w = focusOn(QString::fromLatin1(c.field));
        // Some fields appear in more than one case or may already hold a text, so the typing has
        // to start from nothing.
        edit(QString::fromLatin1(c.field))->clear();
        QTest::keyClicks(w, c.typed);
        // Each field has a companion widget named "eff" plus its own name without "txt", shown
        // only while the field has the focus. isHidden reads the widget's own state and does not
        // depend on whether its parents are visible.
        EXPECT_FALSE(
            ed->findChild<QWidget *>(QStringLiteral("eff") + QString::fromLatin1(c.field).mid(3))
                ->isHidden());
        // Moving to the notes makes the numeric field lose the focus, which is what sets off the
        // normalisation.
        focusOn(QStringLiteral("txtNote"));
        EXPECT_EQ(text(QString::fromLatin1(c.field)), QString::fromLatin1(c.after)) << c.field;
        EXPECT_TRUE(
            ed->findChild<QWidget *>(QStringLiteral("eff") + QString::fromLatin1(c.field).mid(3))
                ->isHidden());
    }
    // Entering and leaving without typing touches neither the amount nor the totals.
    computed();
    set(QStringLiteral("txtQuant01"), QStringLiteral("2,0"));
    // The quantity "2,0" has the same value as the 2 that was calculated. Leaving rewrites it as
    // "2", and that rewrite must not count as an edit and blank the amounts.
    focusOn(QStringLiteral("txtQuant01"));
    focusOn(QStringLiteral("txtNote"));
    EXPECT_EQ(text(QStringLiteral("txtQuant01")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("10,00"));
    EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("15,86"));
    // A command of the bar leaves the focus where it is: the text is seen as typed.
    focusOn(QStringLiteral("txtQuant03"));
    QTest::keyClicks(edit(QStringLiteral("txtQuant03")), "2,50");
    click(QStringLiteral("cmdNuovo"));
    EXPECT_NE(QApplication::focusWidget(), edit(QStringLiteral("txtQuant03")));
}

TEST_F(FieldInputTest, CodesAndProvincesAreUpperCasedAsTyped)
{
    auto *provCliente = qobject_cast<QComboBox *>(ed->control(QStringLiteral("txtProvCliente")));
    focusOn(QStringLiteral("txtProvCliente"));
    // Clicked without Shift, the key arrives as a small m. Checking after each letter shows that
    // upper-casing happens while typing, not just on leaving.
    QTest::keyClick(provCliente, Qt::Key_M);
    EXPECT_EQ(provCliente->currentText(), QStringLiteral("M"));
    QTest::keyClick(provCliente, Qt::Key_I);
    EXPECT_EQ(provCliente->currentText(), QStringLiteral("MI"));
    auto *provDitta = qobject_cast<QComboBox *>(ed->control(QStringLiteral("txtProvDitta")));
    focusOn(QStringLiteral("txtProvDitta"));
    QTest::keyClicks(provDitta, "rm");
    EXPECT_EQ(provDitta->currentText(), QStringLiteral("RM"));

    QWidget *cf = focusOn(QStringLiteral("txtCodFiscCliente"));
    // The space typed at the end is dropped along with the upper-casing.
    QTest::keyClicks(cf, "rss ");
    EXPECT_EQ(text(QStringLiteral("txtCodFiscCliente")), QStringLiteral("RSS"));
    // A space inside the code is kept: the text is put in with setText, and typing after it does
    // not remove it.
    edit(QStringLiteral("txtCodFiscCliente"))->setText(QStringLiteral("RSS M"));
    QTest::keyClicks(cf, "ra");
    EXPECT_EQ(text(QStringLiteral("txtCodFiscCliente")), QStringLiteral("RSS MRA"));
    QTest::keyClicks(focusOn(QStringLiteral("txtIban")), "it60x");
    EXPECT_EQ(text(QStringLiteral("txtIban")), QStringLiteral("IT60X"));
    // Typing in the middle keeps the typing position.
    edit(QStringLiteral("txtIban"))->setCursorPosition(2);
    QTest::keyClicks(edit(QStringLiteral("txtIban")), "ab");
    EXPECT_EQ(text(QStringLiteral("txtIban")), QStringLiteral("ITAB60X"));
    QTest::keyClicks(focusOn(QStringLiteral("txtCodice01")), "ab");
    // The row's item code is free text and keeps its small letters, unlike the tax code and the
    // IBAN.
    EXPECT_EQ(text(QStringLiteral("txtCodice01")), QStringLiteral("ab"));

    // A text put in without a key release: the customer's province on leaving, not the issuer's.
    provCliente->setEditText(QStringLiteral("to"));
    provDitta->setEditText(QStringLiteral("na"));
    focusOn(QStringLiteral("txtProvCliente"));
    // Entering the issuer's province makes the customer's lose the focus and turn into "TO";
    // moving on to the notes then leaves the issuer's, which stays "na".
    focusOn(QStringLiteral("txtProvDitta"));
    focusOn(QStringLiteral("txtNote"));
    EXPECT_EQ(provCliente->currentText(), QStringLiteral("TO"));
    EXPECT_EQ(provDitta->currentText(), QStringLiteral("na"));
}
