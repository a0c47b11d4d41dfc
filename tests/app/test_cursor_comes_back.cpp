// The cursor comes back where the user left it: an edit shows its beginning while the focus is
// elsewhere, and when the program gives the focus back (after a warning box, after Enter moved
// it to a button and back) the next key goes where the user was typing. A Tab in selects the
// whole text and a click puts the cursor where clicked, as Qt does.
#include "TestSupport.h"

#include "common/dialogs/CardDialogs.h"
#include "common/kit/CardInput.h"
#include "common/kit/KeyNavigation.h"
#include "contacts/TfrmClienti.h"
#include "warehouse/TfrmMagazzino.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Message boxes as the user meets them: each box is a window of its own that takes the
// activation while it shows, and the program's events run under it (a modal loop). Offscreen
// nothing activates the window below again once it closes: the test does, as a desktop does.
class ModalMessages : public FakeMessages
{
public:
    MsgAnswer show(MsgKind kind, const QString &title, const QString &text,
                   MsgButtons buttons) override
    {
        QWidget box;
        box.setWindowTitle(title);
        box.resize(300, 100);
        box.show();
        box.activateWindow();
        QApplication::setActiveWindow(&box);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
        QApplication::processEvents();
        box.hide();
        return FakeMessages::show(kind, title, text, buttons);
    }
};

// Activates the window again after a box closed, as the window manager does.
void backTo(QWidget *window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QApplication::processEvents();
}

QLineEdit *edit(QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QString::fromLatin1(name));
}

class CursorComesBack : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KeyNavigation::install();
        ASSERT_TRUE(showActive(&card));
    }
    void TearDown() override { CardDialogs::setRunner(nullptr); }

    TestFolder folder;
    ModalMessages msgs;
    TfrmClienti card;
};

} // namespace

// The tax code of a customer, checked from the card: 15 characters, Enter to "Controlla",
// Enter, the "16 caratteri" warning, OK; the missing last letter goes at the end.
TEST_F(CursorComesBack, AfterTheTaxCodeWarningTheMissingLetterGoesLast)
{
    edit(&card, "txtCodFisc")->setText(QStringLiteral("RSSMRA80A01H501"));
    QString typed, warned;
    CardDialogs::setRunner([&](QDialog &dialog, const CardDialogs::Texts &) {
        ASSERT_TRUE(showActive(&dialog));
        QLineEdit *code = edit(&dialog, "txtCodFisc");
        code->setFocus();
        code->clear();
        QTest::keyClicks(code, QStringLiteral("rssmra80a01h501"));
        QTest::keyClick(code, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("btnControlla"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        warned = msgs.lastText();
        backTo(&dialog);
        ASSERT_EQ(QApplication::focusWidget(), code);
        QTest::keyClicks(code, QStringLiteral("u"));
        typed = code->text();
        dialog.close();
    });
    QTest::mouseClick(card.findChild<QPushButton *>(QStringLiteral("btnCodFisc")), Qt::LeftButton);
    EXPECT_EQ(warned, QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 "
                                     "caratteri alfanumerici."));
    EXPECT_EQ(typed, QStringLiteral("RSSMRA80A01H501U"));
}

// A save warning puts the focus back on the field to mend: the cursor is where the user left
// it, at the end after typing or where the arrows put it; the field showed its beginning
// meanwhile.
TEST_F(CursorComesBack, ASaveWarningGivesTheFieldBackWithTheCursorWhereItWas)
{
    const struct {
        const char *typed;
        int lefts;        // arrows pressed before leaving
        const char *mend; // typed when the field comes back
        const char *mended;
    } cases[] = {
        {"28/02/202", 0, "6", "28/02/2026"},
        {"28/0/2026", 5, "2", "28/02/2026"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::keyClick(&card, Qt::Key_N, Qt::ControlModifier);
        backTo(&card); // after the question about the card left unsaved, if any
        msgs.clear();
        QLineEdit *name = edit(&card, "txtCliente");
        QLineEdit *due = edit(&card, "txtDataScade");
        QLineEdit *days = edit(&card, "txtPreavviso");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Rossi Mario"));
        due->setFocus();
        QTest::keyClicks(due, QString::fromLatin1(c.typed));
        for (int i = 0; i < c.lefts; ++i)
            QTest::keyClick(due, Qt::Key_Left);
        const int left = due->cursorPosition();
        days->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(due->cursorPosition(), 0); // its beginning shows meanwhile
        days->selectAll();
        QTest::keyClicks(days, QStringLiteral("30"));
        QTest::keyClick(days, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(msgs.count(), 1);
        EXPECT_TRUE(msgs.lastText().contains(QLatin1String("non esiste")))
            << qPrintable(msgs.lastText());
        backTo(&card);
        ASSERT_EQ(QApplication::focusWidget(), due);
        EXPECT_EQ(due->cursorPosition(), left);
        QTest::keyClicks(due, QString::fromLatin1(c.mend));
        EXPECT_EQ(due->text(), QString::fromLatin1(c.mended));
    }
}

// The user's own ways in keep Qt's behaviour: a Tab in selects the whole text, a click puts the
// cursor where clicked.
TEST_F(CursorComesBack, TabSelectsTheWholeTextAndAClickPutsTheCursorThere)
{
    QLineEdit *name = edit(&card, "txtCliente");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Rossi Mario"));
    QTest::keyClick(name, Qt::Key_Left);
    QTest::keyClick(name, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_FALSE(name->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(name->hasFocus());
    EXPECT_EQ(name->selectedText(), QStringLiteral("Rossi Mario"));

    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_Left);
    QTest::keyClick(name, Qt::Key_Left);
    QTest::keyClick(name, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_FALSE(name->hasFocus());
    // Right of the text: the cursor goes to the end, not back before the two letters.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
    ASSERT_TRUE(name->hasFocus());
    EXPECT_FALSE(name->hasSelectedText());
    EXPECT_EQ(name->cursorPosition(), name->text().size());
}

// A mistyped cost stays as typed when left; Save's warning gives the field back with the cursor
// where the user left it, so one Backspace there mends it.
TEST(CursorComesBackToANumber, AfterTheInvalidNumberWarningOneBackspaceMendsIt)
{
    KeyNavigation::install();
    TestFolder folder;
    ModalMessages msgs;
    TfrmMagazzino card;
    ASSERT_TRUE(showActive(&card));
    edit(&card, "txtCodice")->setText(QStringLiteral("A-1"));
    QLineEdit *cost = edit(&card, "txtCosto");
    cost->setFocus();
    cost->selectAll();
    QTest::keyClicks(cost, QStringLiteral("1,,25"));
    QTest::keyClick(cost, Qt::Key_Left);
    QTest::keyClick(cost, Qt::Key_Left); // after "1,,"
    edit(&card, "txtNote")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(cost->text(), QStringLiteral("1,,25"));
    QTest::mouseClick(card.findChild<QAbstractButton *>(QStringLiteral("cmdSalva")),
                      Qt::LeftButton);
    EXPECT_EQ(msgs.texts(), QStringList{CardInput::kInvalidNumber});
    backTo(&card);
    ASSERT_EQ(QApplication::focusWidget(), cost);
    EXPECT_EQ(cost->cursorPosition(), 3);
    QTest::keyClick(cost, Qt::Key_Backspace);
    EXPECT_EQ(cost->text(), QStringLiteral("1,25"));
    edit(&card, "txtNote")->setFocus();
    EXPECT_EQ(cost->text(), QStringLiteral("1,25"));
    EXPECT_TRUE(folder.read(QStringLiteral("Magazzino.pro")).isEmpty());
}
