// The invoice editor from the keyboard: Tab and Shift+Tab walk all 30 rows across the six
// pages, PageUp and PageDown turn the page keeping the place in the row, the commands take
// the focus, Ctrl+S saves from a numeric field and F4 opens the picker of the field's line.
#include "EditorTestSupport.h"

#include "common/core/ArchiveCursor.h"
#include "common/kit/KeyNavigation.h"

namespace {

class EditorKeyboard : public InvoiceEditorTest
{
protected:
    void SetUp() override
    {
        KeyNavigation::install();
        InvoiceEditorTest::SetUp();
    }
    QString focusName() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("<none>");
    }
    void focusOn(const QString &name)
    {
        ed->control(name)->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focusName(), name);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    }
};

} // namespace

TEST_F(EditorKeyboard, TabWalksAllThirtyRowsAcrossThePagesAndShiftTabComesBack)
{
    focusOn(QStringLiteral("txtQuant01"));
    QStringList quantities;
    for (int i = 0; i < 300 && focusName() != QStringLiteral("txtPercIva"); ++i) {
        if (focusName().startsWith(QStringLiteral("txtQuant"))) {
            quantities << focusName();
            // The row with the focus is on the page shown.
            EXPECT_EQ(ed->visiblePage(), (focusName().right(2).toInt() + 4) / 5)
                << focusName().toStdString();
        }
        key(Qt::Key_Tab);
    }
    QStringList expected;
    for (int r = 1; r <= 30; ++r)
        expected << QStringLiteral("txtQuant") + nn(r);
    EXPECT_EQ(quantities, expected);
    EXPECT_EQ(ed->visiblePage(), 6);

    // Leaving row 5 forward: page 2, on row 6's quantity; and back.
    focusOn(QStringLiteral("txtQuant01"));
    ed->showPage(1);
    focusOn(QStringLiteral("impMag05"));
    // Turning the page enters no other field on the way (its text would be normalised).
    set(QStringLiteral("txtPercIva"), QStringLiteral("22,50"));
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "txtQuant06");
    EXPECT_EQ(text(QStringLiteral("txtPercIva")), "22,50");
    EXPECT_EQ(ed->visiblePage(), 2);
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "impMag05");
    EXPECT_EQ(ed->visiblePage(), 1);
    // Within a row, a field's picker follows its exempt box.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "chkEs05");
}

TEST_F(EditorKeyboard, PageKeysTurnThePageKeepingThePlaceInTheRow)
{
    focusOn(QStringLiteral("txtDesc03"));
    key(Qt::Key_PageDown);
    EXPECT_EQ(ed->visiblePage(), 2);
    EXPECT_EQ(focusName(), "txtDesc08");
    key(Qt::Key_PageUp);
    EXPECT_EQ(ed->visiblePage(), 1);
    EXPECT_EQ(focusName(), "txtDesc03");
    key(Qt::Key_PageUp); // no page before the first
    EXPECT_EQ(ed->visiblePage(), 1);
    // From the header the page turns and the focus stays.
    focusOn(QStringLiteral("txtCliente"));
    for (int i = 0; i < 7; ++i)
        key(Qt::Key_PageDown);
    EXPECT_EQ(ed->visiblePage(), 6);
    EXPECT_EQ(focusName(), "txtCliente");
}

TEST_F(EditorKeyboard, CommandsTakeTheFocusAndAnswerReturn)
{
    focusOn(QStringLiteral("txtQuant01"));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "imgAvanti_A");
    key(Qt::Key_Return);
    EXPECT_EQ(ed->visiblePage(), 2);
    EXPECT_EQ(focusName(), "txtQuant06");
    for (const char *command : {"cmdNuovo", "cmdSalva", "cmdPDF", "impOggi", "impCliente",
                                "impMag30", "cmdPrimo", "cmdCalcola"})
        EXPECT_TRUE(ed->control(QString::fromLatin1(command))->focusPolicy() & Qt::TabFocus)
            << command;
}

TEST_F(EditorKeyboard, CtrlSSavesFromANumericField)
{
    click(QStringLiteral("cmdNuovo"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Bianchi"));
    fillRow(1, QStringLiteral("2"), QStringLiteral("5"));
    focusOn(QStringLiteral("txtQuant01"));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(msgs.lastText(), ArchiveCursor::kInserted);
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), "10,00");
    EXPECT_EQ(text(QStringLiteral("txtQuant01")), "2");
}

TEST_F(EditorKeyboard, F4OpensThePickerOfTheFieldsLine)
{
    const struct {
        const char *field, *dialog;
    } cases[] = {{"txtCliente", "TfrmTrovaClienti"},
                 {"txtDesc02", "TfrmImportaMagazzino"},
                 {"chkEs04", "TfrmImportaMagazzino"}};
    for (const auto &c : cases) {
        dialogs.opened.clear();
        focusOn(QString::fromLatin1(c.field));
        key(Qt::Key_F4);
        ASSERT_EQ(dialogs.opened.size(), 1) << c.field;
        EXPECT_EQ(dialogs.opened.first().className, c.dialog);
    }
    // A field with no picker on its line opens nothing.
    dialogs.opened.clear();
    focusOn(QStringLiteral("txtNumFatt"));
    key(Qt::Key_F4);
    EXPECT_TRUE(dialogs.opened.isEmpty());
}
