// The keyboard rules every window shares: Return presses the focused button (an Enter chain
// that ends on a button runs it with a second Return), a focused button shows its yellow
// frame, Return on a list row does what a double-click does, F4 presses the "..." beside the
// field, Escape presses the dialog's "Chiudi" or "Annulla"; the commands' keys.
#include "TestSupport.h"

#include "common/kit/CardInput.h"
#include "common/kit/CommandBar.h"
#include "common/kit/KeyNavigation.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A dialog with an edit whose Enter moves to "Apri", a tool command, two fields with their
// "..." pickers on two lines, a list, and "Annulla".
class Window : public QDialog
{
public:
    // Child widgets join the tab order as they are created, so the sequence here is part of the
    // tests: Tab must lead from btnApri to cmdEsporta, and from impMag to the list. Moving a line
    // changes where those Tabs land.
    Window()
    {
        // This runs again for every window a test builds, so repeated calls must not make one key
        // act twice: the tests compare the whole log of presses.
        KeyNavigation::install();
        auto *grid = new QGridLayout(this);
        anno = add<QLineEdit>("txtAnno", 0, 0);
        apri = add<QPushButton>("btnApri", 0, 1);
        apri->setText(QStringLiteral("Apri"));
        // A push button inside a QDialog is auto-default unless told otherwise, which lets the
        // dialog itself press it on Return. Turning that off here keeps the dialog's own handling
        // out of the Return tests on this button.
        apri->setAutoDefault(false);
        CardInput::enterMovesTo(anno, apri);
        tool = add<QToolButton>("cmdEsporta", 1, 0);
        cliente = add<QLineEdit>("txtCliente", 2, 0);
        pickCliente = add<QPushButton>("impCliente", 2, 1);
        articolo = add<QLineEdit>("txtCodice", 3, 0);
        pickArticolo = add<QPushButton>("impMag", 3, 1);
        for (QPushButton *b : {pickCliente, pickArticolo})
            b->setText(QStringLiteral("..."));
        list = add<QListWidget>("lstRecords", 4, 0);
        list->addItems({QStringLiteral("uno"), QStringLiteral("due")});
        annulla = add<QPushButton>("btnAnnulla", 5, 1);
        annulla->setText(QStringLiteral("Annulla"));
        // The casts give the braced list one element type; without them the mix of push and tool
        // buttons would not compile. Every click, whether from mouse or key, adds the button's
        // object name to the log.
        for (QAbstractButton *b :
             {static_cast<QAbstractButton *>(apri), static_cast<QAbstractButton *>(tool),
              static_cast<QAbstractButton *>(pickCliente),
              static_cast<QAbstractButton *>(pickArticolo),
              static_cast<QAbstractButton *>(annulla)})
            connect(b, &QAbstractButton::clicked, this, [this, b] { pressed << b->objectName(); });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem *item) { pressed << item->text(); });
        (void)grid;
    }
    // Needs the grid to be set already, since it places the widget through layout(). The window is
    // the parent and deletes the widget. A field and its picker are paired by sharing a row, such
    // as txtCliente at 2,0 and impCliente at 2,1.
    template <class W> W *add(const char *name, int row, int column)
    {
        auto *w = new W(this);
        w->setObjectName(QString::fromLatin1(name));
        static_cast<QGridLayout *>(layout())->addWidget(w, row, column);
        return w;
    }
    // The target is looked up at each call, so a key that moves the focus also changes who
    // receives the next one.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }
    QLineEdit *anno, *cliente, *articolo;
    QPushButton *apri, *pickCliente, *pickArticolo, *annulla;
    QToolButton *tool;
    QListWidget *list;
    // Names of clicked buttons and texts of double-clicked rows, in order. It only grows unless a
    // test clears it, so later expectations include the earlier presses.
    QStringList pressed;
};

class KeyNavigationTest : public ::testing::Test
{
protected:
    // Without an active window QApplication::focusWidget() is null and key() has no target; a
    // failed assertion here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(showActive(&w)); }
    Window w;
};

} // namespace

TEST_F(KeyNavigationTest, AnEnterChainEndingOnAButtonRunsItWithASecondReturn)
{
    w.anno->setFocus();
    w.key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.apri);
    EXPECT_TRUE(w.pressed.isEmpty());
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.pressed, QStringList{"btnApri"});
    // The keypad's Enter is a different key code from Return and carries its own modifier, so it
    // is checked separately. The log then holds two presses.
    w.key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.pressed, (QStringList{"btnApri", "btnApri"}));
}

TEST_F(KeyNavigationTest, ToolCommandsAreReachedByTabAndPressedByReturnOrSpace)
{
    w.apri->setFocus();
    w.key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.tool);
    w.key(Qt::Key_Return);
    w.key(Qt::Key_Space);
    EXPECT_EQ(w.pressed, (QStringList{"cmdEsporta", "cmdEsporta"}));
    // A disabled command stays silent.
    w.tool->setEnabled(false);
    // Sent straight to the button because disabling it moves the focus away, and key() would reach
    // another widget.
    QTest::keyClick(w.tool, Qt::Key_Return);
    EXPECT_EQ(w.pressed.count(QStringLiteral("cmdEsporta")), 2);
}

TEST_F(KeyNavigationTest, AFocusedButtonShowsItsYellowFrameOnlyWhileItHasTheFocus)
{
    auto mark = [](QWidget *b) {
        return b->findChild<QWidget *>(QString::fromLatin1(KeyNavigation::kFocusMark));
    };
    w.anno->setFocus();
    // The mark does not exist until the button first gets the focus.
    EXPECT_EQ(mark(w.apri), nullptr);
    w.key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.apri);
    ASSERT_NE(mark(w.apri), nullptr);
    EXPECT_TRUE(mark(w.apri)->isVisible());
    EXPECT_EQ(mark(w.apri)->geometry(), w.apri->rect());
    // The pointer still reaches the button through the frame.
    EXPECT_TRUE(mark(w.apri)->testAttribute(Qt::WA_TransparentForMouseEvents));
    w.key(Qt::Key_Tab);
    // The mark is hidden, not deleted, when the focus leaves: it is still found and used here.
    EXPECT_FALSE(mark(w.apri)->isVisible());
    ASSERT_NE(mark(w.tool), nullptr);
    EXPECT_TRUE(mark(w.tool)->isVisible());
    const QImage shot = w.tool->grab().toImage();
    // Samples column 2, counted from 0, at half height, so the frame's left side must cover at
    // least that column.
    EXPECT_EQ(shot.pixelColor(2, shot.height() / 2), QColor(255, 255, 0));
}

TEST_F(KeyNavigationTest, ReturnOnAListRowDoesWhatADoubleClickDoes)
{
    w.pickArticolo->setFocus();
    w.key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.list);
    // Reaching the list from the keyboard highlights its first row.
    EXPECT_EQ(w.list->currentRow(), 0);
    EXPECT_TRUE(w.list->item(0)->isSelected());
    // Down goes from row 0 to row 1, so Return must log "due" alone; a button pressed by the same
    // key would add its name.
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Return);
    EXPECT_EQ(w.pressed, QStringList{"due"});
    EXPECT_TRUE(w.isVisible()); // Return did not close the dialog
}

TEST_F(KeyNavigationTest, F4PressesThePickerBesideTheFieldAndNoOther)
{
    const struct {
        QWidget *field;
        const char *picker;
    } cases[] = {{w.cliente, "impCliente"}, {w.articolo, "impMag"}};
    for (const auto &c : cases) {
        w.pressed.clear();
        c.field->setFocus();
        w.key(Qt::Key_F4);
        // Comparing the whole list also proves that the other row's picker stayed silent and that
        // F4 pressed only once.
        EXPECT_EQ(w.pressed, QStringList{QString::fromLatin1(c.picker)});
        EXPECT_EQ(KeyNavigation::pickerOf(c.field)->objectName(), c.picker);
    }
    // A field with no picker on its line: nothing.
    w.pressed.clear();
    // btnApri does stand beside this field, but its text is "Apri" and not "...", so it must not
    // be taken for a picker.
    w.anno->setFocus();
    w.key(Qt::Key_F4);
    EXPECT_TRUE(w.pressed.isEmpty());
    EXPECT_EQ(KeyNavigation::pickerOf(w.anno), nullptr);
}

TEST_F(KeyNavigationTest, EscapePressesTheDialogsOwnCloseButton)
{
    w.cliente->setFocus();
    w.key(Qt::Key_Escape);
    // QDialog's own answer to Escape is to reject without clicking anything, which would leave the
    // log empty; the entry shows that the button was really pressed.
    EXPECT_EQ(w.pressed, QStringList{"btnAnnulla"});
}

TEST(EscapeKey, AWindowLikeADialogClosesByItsChiudi)
{
    KeyNavigation::install();
    QWidget window;
    auto *layout = new QGridLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), &window);
    layout->addWidget(edit, 0, 0);
    layout->addWidget(chiudi, 1, 0);
    int closed = 0;
    // The click only counts and does not close the window, so it is still there for the second
    // Escape.
    QObject::connect(chiudi, &QPushButton::clicked, [&] { ++closed; });
    ASSERT_TRUE(showActive(&window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    // A hidden Chiudi is no answer to Escape.
    chiudi->hide();
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
}

TEST(CommandKeys, EveryCardAndEditorNamesTheSameKeys)
{
    const struct {
        const char *command, *key;
    } cases[] = {{"cmdNuovo", "Ctrl+N"},      {"cmdSalva", "Ctrl+S"},     {"cmdTrova", "Ctrl+F"},
                 {"cmdStampa", "Ctrl+P"},     {"cmdGuida", "F1"},         {"cmdPrimo", "Alt+Home"},
                 {"cmdIndietro", "Alt+Left"}, {"cmdAvanti", "Alt+Right"}, {"cmdUltimo", "Alt+End"}};
    for (const auto &c : cases) {
        // toString() gives the portable form by default, so the expected names do not depend on
        // the system's language.
        EXPECT_EQ(CommandBar::shortcut(QString::fromLatin1(c.command)).toString(),
                  QString::fromLatin1(c.key));
        EXPECT_EQ(CommandBar::hint(QString::fromLatin1(c.command), QStringLiteral("Fa.")),
                  QStringLiteral("Fa. (%1)").arg(QString::fromLatin1(c.key)));
    }
    // A command with no key gets an empty sequence, and its hint comes back without brackets.
    EXPECT_TRUE(CommandBar::shortcut(QStringLiteral("cmdEsci")).isEmpty());
    EXPECT_EQ(CommandBar::hint(QStringLiteral("cmdEsci"), QStringLiteral("Esci.")), "Esci.");
}

TEST(CommandKeys, TheKeyPressesTheDressedCommandWhileItShows)
{
    QWidget window;
    auto *layout = new QGridLayout(&window);
    auto *edit = new QLineEdit(&window);
    auto *save = new QToolButton(&window);
    // The name must be set before dress(), which is given only the button and the text and has to
    // find Ctrl+S from it.
    save->setObjectName(QStringLiteral("cmdSalva"));
    layout->addWidget(edit, 0, 0);
    layout->addWidget(save, 0, 1);
    EXPECT_EQ(CommandBar::dress(save, QStringLiteral("Salva.")), "Salva. (Ctrl+S)");
    EXPECT_EQ(save->toolTip(), "Salva. (Ctrl+S)");
    int saved = 0;
    QObject::connect(save, &QToolButton::clicked, [&] { ++saved; });
    ASSERT_TRUE(showActive(&window));
    edit->setFocus();
    // The key goes to the edit, not to the button, so the command must answer from anywhere in the
    // active window.
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(edit->text(), ""); // the key typed nothing
    save->hide();
    QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
}
