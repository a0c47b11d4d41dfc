// The four identity-check dialogs driven as a user would: the caller's value handed over by
// name, keys typed into the edit, "Controlla" and "Chiudi" clicked, boxes answered by the fake.
#include "TestSupport.h"

#include "common/dialogs/TfrmCarta.h"
#include "common/dialogs/TfrmCodFisc.h"
#include "common/dialogs/TfrmIban.h"
#include "common/dialogs/TfrmPartitaIva.h"
#include "common/kit/FormBinder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What sets one dialog apart from the others, so that a single test body can loop over all four.
struct Kind {
    const char *name;
    // A factory rather than a finished dialog: nothing is built until a test calls it, and the
    // result must go to open(), which takes ownership.
    std::function<QDialog *()> make;
    // Compared exactly, including the blank each caption starts with.
    QString caption;
    QString instruction;
    QString edit;
};

// Builds the table anew on each call. A dialog added here is picked up by both the layout test and
// the Enter test.
QList<Kind> kinds()
{
    return {
        {"CodFisc", [] { return new TfrmCodFisc; }, QStringLiteral(" Controllo codice fiscale"),
         QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
         QStringLiteral("txtCodFisc")},
        {"PartitaIva", [] { return new TfrmPartitaIva; }, QStringLiteral(" Controllo partita IVA"),
         QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
         QStringLiteral("txtPartitaIva")},
        {"Carta", [] { return new TfrmCarta; }, QStringLiteral(" Controllo carta di credito"),
         QStringLiteral(
             "Immettere il numero di carta di credito e premere il pulsante di controllo."),
         QStringLiteral("txtNumero")},
        {"Iban", [] { return new TfrmIban; }, QStringLiteral(" Controllo IBAN"),
         QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
         QStringLiteral("txtIban")},
    };
}

// Holds one dialog at a time together with the fake that records its message boxes. A test calls
// open() first, since edit() and click() search inside the current dialog. Using show() instead of
// exec() returns control to the test, which can then send keys and clicks itself.
class IdentityDialogs : public ::testing::Test
{
protected:
    // Created, handed the caller's value and shown as a caller would (show instead of exec).
    QDialog *open(QDialog *dlg, const QString &editName, const QString &value = QString())
    {
        // Deletes the dialog opened before, so any pointer a test still holds to it or to its
        // controls is dead after this line.
        m_dlg.reset(dlg);
        // The value goes in before the dialog is shown and without key events, so it is not
        // filtered as typed keys are.
        FormBinder::setNamedText(dlg, editName, value);
        dlg->show();
        return dlg;
    }
    // Gives null when the current dialog has no line edit of that name.
    QLineEdit *edit(const QString &name) const { return m_dlg->findChild<QLineEdit *>(name); }
    void click(const char *button)
    {
        auto *b = m_dlg->findChild<QPushButton *>(QLatin1String(button));
        // A failed assertion leaves this helper but not the calling test, which carries on with
        // its next line.
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void typeChar(QWidget *w, QChar ch)
    {
        // Sends the character as the text of a key event with no particular key code, for
        // characters such as è and € that are not plain keyboard letters.
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    TestFolder folder;
    // Messages add up over the whole test, including across several dialogs, until clear() is
    // called.
    FakeMessages msgs;
    // Declared last and so destroyed first: the dialog goes away while the message fake and the
    // folder still exist.
    std::unique_ptr<QDialog> m_dlg;
};

} // namespace

TEST_F(IdentityDialogs, LayoutOfEachDialog)
{
    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.name);
        // The edit is opened without a value, as when the caller has nothing to pass on.
        QDialog *dlg = open(k.make(), k.edit);
        EXPECT_EQ(dlg->windowTitle(), k.caption);
        auto *title = dlg->findChild<QLabel *>(QStringLiteral("lblTitolo"));
        // Fatal, because the next line reads through the pointer; the same goes for the edit.
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), k.instruction);
        ASSERT_NE(edit(k.edit), nullptr);
        EXPECT_EQ(dlg->findChild<QPushButton *>(QStringLiteral("btnControlla"))->text(),
                  QStringLiteral("Controlla"));
        EXPECT_EQ(dlg->findChild<QPushButton *>(QStringLiteral("btnChiudi"))->text(),
                  QStringLiteral("Chiudi"));
        // The user can start typing at once, without clicking into the edit.
        EXPECT_EQ(dlg->focusWidget(), edit(k.edit));
        // The title bar offers no close button, which leaves btnChiudi as the visible way out.
        EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
        click("btnChiudi");
        EXPECT_FALSE(dlg->isVisible());
        // Closing must not run a check: an empty edit would have produced a warning in all four
        // dialogs.
        EXPECT_EQ(msgs.count(), 0);
    }
}

TEST_F(IdentityDialogs, EnterMovesToControllaWithoutChecking)
{
    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.name);
        // 123 would bring up a message in any of the four if it were checked, so a count of zero
        // shows that Enter did no more than move the focus.
        QDialog *dlg = open(k.make(), k.edit, QStringLiteral("123"));
        QTest::keyClick(edit(k.edit), Qt::Key_Return);
        EXPECT_EQ(dlg->focusWidget()->objectName(), QStringLiteral("btnControlla"));
        // Sent straight to the edit even though the focus has already moved on, to cover the
        // keypad key as well. A QDialog normally answers Enter by pressing its default button,
        // which is what must not happen here.
        QTest::keyClick(edit(k.edit), Qt::Key_Enter);
        EXPECT_EQ(msgs.count(), 0);
        EXPECT_TRUE(dlg->isVisible());
    }
}

TEST_F(IdentityDialogs, TaxCodeIsTypedTrimmedInUpperCaseAToZOnly)
{
    open(new TfrmCodFisc, QStringLiteral("txtCodFisc"));
    QLineEdit *e = edit(QStringLiteral("txtCodFisc"));
    // 17 keys for 16 places: the leading blank has to be removed as it is typed, or the final c
    // would no longer fit.
    QTest::keyClicks(e, QStringLiteral(" bnclra85m41f205c"));
    EXPECT_EQ(e->text(), QStringLiteral("BNCLRA85M41F205C"));
    e->clear();
    QTest::keyClicks(e, QStringLiteral("ab"));
    // Upper-casing covers a to z alone, so è stays in lower case and the text becomes ABè.
    typeChar(e, QChar(u'è'));
    EXPECT_EQ(e->text(), QStringLiteral("ABè"));
    // Upper-casing leaves the cursor where the user is typing.
    e->clear();
    QTest::keyClicks(e, QStringLiteral("ac"));
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClicks(e, QStringLiteral("b"));
    EXPECT_EQ(e->text(), QStringLiteral("ABC"));
    // At most 16 characters from the keyboard.
    e->clear();
    // 19 keys are sent and the last three, XYZ, are dropped.
    QTest::keyClicks(e, QStringLiteral("BNCLRA85M41F205CXYZ"));
    EXPECT_EQ(e->text(), QStringLiteral("BNCLRA85M41F205C"));
}

TEST_F(IdentityDialogs, DigitDialogsTakeOnlyDigitsAndEditingKeys)
{
    open(new TfrmPartitaIva, QStringLiteral("txtPartitaIva"));
    QLineEdit *e = edit(QStringLiteral("txtPartitaIva"));
    // Letters, signs, blanks and the full stop are swallowed key by key, leaving 12345.
    QTest::keyClicks(e, QStringLiteral("12a3-4 5."));
    typeChar(e, QChar(u'€'));
    EXPECT_EQ(e->text(), QStringLiteral("12345"));
    // The cursor moves between 4 and 5, so Backspace removes the 4.
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), QStringLiteral("1235"));
    // The key is ignored, so the cursor stays before the 5 and Delete removes that digit. Had Home
    // worked, the 1 would have gone and left 235.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Delete);
    EXPECT_EQ(e->text(), QStringLiteral("123")); // Home is not an editing key here
    // 13 more digits after 123 would make 16; the edit stops at 11.
    QTest::keyClicks(e, QStringLiteral("4567890123456"));
    EXPECT_EQ(e->text(), QStringLiteral("12345678901"));

    open(new TfrmCarta, QStringLiteral("txtNumero"));
    // Fetched again because open() has just deleted the dialog that held the previous edit.
    e = edit(QStringLiteral("txtNumero"));
    // Blanks and dashes cannot be typed here, though a card number handed over by a caller may
    // contain them.
    QTest::keyClicks(e, QStringLiteral("4000 1234-abcd"));
    EXPECT_EQ(e->text(), QStringLiteral("40001234"));
    // 8 digits are already there and 25 more are sent, 33 in all, of which 30 are kept.
    QTest::keyClicks(e, QStringLiteral("1234567890123456789012345"));
    EXPECT_EQ(e->text().size(), 30);
}

TEST_F(IdentityDialogs, IbanIsUpperCasedAsTyped)
{
    open(new TfrmIban, QStringLiteral("txtIban"));
    QLineEdit *e = edit(QStringLiteral("txtIban"));
    QTest::keyClicks(e, QStringLiteral("it12x0123401234000000123456"));
    EXPECT_EQ(e->text(), QStringLiteral("IT12X0123401234000000123456"));
    click("btnControlla");
    // Comparing the whole list also proves that exactly one box appeared.
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("L'IBAN digitato è VALIDO.")});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Information);
    EXPECT_FALSE(m_dlg->isVisible());
}

// What "Controlla" shows for a value handed over by the caller, and whether the dialog stays.
TEST_F(IdentityDialogs, ControllaShowsTheVerdictAndClosesOrStays)
{
    struct Case {
        std::function<QDialog *()> make;
        const char *edit;
        QString value;
        MsgKind kind;
        QString text;
        // The reverse of the closes flag in CheckVerdict: true for a wrong length or an empty
        // edit, where the user can still correct the entry.
        bool staysOpen;
    };
    const QString crlf2 = QStringLiteral("\r\n\r\n");
    // The values go in through open(), not the keyboard, so they can include what typing would
    // refuse: a letter in a VAT number, separators in a card number, or a tax code of 18
    // characters.
    const QList<Case> cases = {
        {[] { return new TfrmCodFisc; }, "txtCodFisc", QStringLiteral("BNCLRA85M41F205C"),
         MsgKind::Information, QStringLiteral("Il codice fiscale digitato è VALIDO."), false},
        {[] { return new TfrmCodFisc; }, "txtCodFisc", QStringLiteral("BNCLRA85M41F205D"),
         MsgKind::Warning, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."),
         false},
        {[] { return new TfrmCodFisc; }, "txtCodFisc", QStringLiteral("BNCLRA85M41F205"),
         MsgKind::Warning,
         QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                        "alfanumerici."),
         true},
        // A longer value from a document is not cut to 16 and checked: it is refused.
        {[] { return new TfrmCodFisc; }, "txtCodFisc", QStringLiteral("BNCLRA85M41F205CXX"),
         MsgKind::Warning,
         QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                        "alfanumerici."),
         true},
        {[] { return new TfrmPartitaIva; }, "txtPartitaIva", QStringLiteral("12345671205"),
         MsgKind::Information,
         QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") + crlf2 +
             QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di Bologna 2."),
         false},
        {[] { return new TfrmPartitaIva; }, "txtPartitaIva", QStringLiteral("1234567120A"),
         MsgKind::Warning,
         QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + crlf2 +
             QStringLiteral("Non è quindi possibile fornire informazioni relative all'Ufficio IVA "
                            "che lo ha rilasciato."),
         false},
        {[] { return new TfrmPartitaIva; }, "txtPartitaIva", QStringLiteral("1234567120"),
         MsgKind::Warning,
         QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri "
                        "numerici."),
         true},
        {[] { return new TfrmCarta; }, "txtNumero", QStringLiteral("4000 1234-5678 9017"),
         MsgKind::Information,
         QStringLiteral("Il numero di carta di credito 4000 1234-5678 9017 risulta valido.") +
             crlf2 + QStringLiteral("La carta di credito è del tipo Visa."),
         false},
        {[] { return new TfrmCarta; }, "txtNumero", QStringLiteral("3912345678901232"),
         MsgKind::Information,
         QStringLiteral("Il numero di carta di credito 3912345678901232 risulta valido."), false},
        {[] { return new TfrmCarta; }, "txtNumero", QString(), MsgKind::Warning,
         QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il "
                        "pulsante di controllo."),
         true},
        {[] { return new TfrmIban; }, "txtIban", QStringLiteral("IT13X0123401234000000123456"),
         MsgKind::Warning, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"), false},
        {[] { return new TfrmIban; }, "txtIban", QStringLiteral("GB41ABCD01234567891234"),
         MsgKind::Warning,
         QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // Needed because the fake outlives each dialog, and the count below must be 1 for every
        // case.
        msgs.clear();
        QDialog *dlg = open(c.make(), QLatin1String(c.edit), c.value);
        click("btnControlla");
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_EQ(msgs.lastText(), c.text);
        EXPECT_EQ(msgs.lastKind(), c.kind);
        // The buttons are the same whether the box informs or warns.
        EXPECT_EQ(msgs.shown.last().buttons, MsgButtons::OkCancel);
        EXPECT_EQ(dlg->isVisible(), c.staysOpen);
        // After a warning that keeps the dialog open the cursor is back in the edit, ready for the
        // correction.
        if (c.staysOpen)
            EXPECT_EQ(dlg->focusWidget(), edit(QLatin1String(c.edit)));
    }
}

TEST_F(IdentityDialogs, LengthWarningLetsTheUserCorrectAndCheckAgain)
{
    // Ten digits, one short, so the first check ends in the length warning.
    QDialog *dlg =
        open(new TfrmPartitaIva, QStringLiteral("txtPartitaIva"), QStringLiteral("1234567103"));
    click("btnControlla");
    EXPECT_TRUE(dlg->isVisible());
    QLineEdit *e = edit(QStringLiteral("txtPartitaIva"));
    EXPECT_EQ(dlg->focusWidget(), e);
    QTest::keyClick(e, Qt::Key_Right); // off the selection, to the end
    // Completes 12345671031. Were the old text still selected, this key would replace all ten
    // digits instead of adding the eleventh.
    QTest::keyClicks(e, QStringLiteral("1"));
    // The first Return just moves the focus to the button; the second, sent to whatever now has
    // the focus, presses it.
    QTest::keyClick(e, Qt::Key_Return);
    QTest::keyClick(dlg->focusWidget(), Qt::Key_Return); // Enter on "Controlla" runs it
    // The length warning and the final verdict, since the list is not cleared in between.
    ASSERT_EQ(msgs.count(), 2);
    // Digits eight to ten are 103, a code without an office, so the number is accepted and no name
    // precedes the full stop.
    EXPECT_TRUE(msgs.lastText().endsWith(QStringLiteral("Comune di .")));
    EXPECT_FALSE(dlg->isVisible());
}
