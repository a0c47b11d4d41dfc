// One look across the areas: the hint line closes every card and editor at the bottom, the identity
// checks have one caption and a tooltip naming the check, "Oggi" and "Ora" are the same kind of
// button everywhere, and "Guida" and "Esci" carry their pictures in every window.
#include "TestSupport.h"
#include "WindowFit.h"

#include "common/kit/FormBinder.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmExpClienti.h"
#include "contacts/TfrmFornitori.h"
#include "contracts/TfrmContratto.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmDatiTrasporto.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmMenuFatture.h"
#include "schedule/TfrmScadenzario.h"
#include "shell/TfrmPassword.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmMenuRiepilogo.h"
#include "worksheets/TfrmLavoro.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One window under test: the label used in test names and failure messages, and a factory. Each
// call of make returns a new window that the caller owns; the tests here put it in a unique_ptr.
struct Window {
    const char *name;
    std::function<QWidget *()> make;
};

// GoogleTest finds this through the parameter's type and prints the label instead of the raw bytes
// of the struct.
void PrintTo(const Window &w, std::ostream *os) { *os << w.name; }

template <class W> std::function<QWidget *()> make()
{
    // Nothing is constructed until the returned function is called. The tables below are read
    // while tests are being registered, and a QWidget needs a running QApplication.
    return [] { return new W; };
}

const QList<Window> &cards()
{
    // The label "item" is also compared in the identity check test, which lets that card have no
    // such button, so rename it in both places.
    static const QList<Window> list{
        {"customer", make<TfrmClienti>()},       {"supplier", make<TfrmFornitori>()},
        {"item", make<TfrmMagazzino>()},         {"work_sheet", make<TfrmLavoro>()},
        {"contract", make<TfrmContratto>()},     {"schedule", make<TfrmScadenzario>()},
        {"invoice_editor", make<TfrmFatture>()}, {"ddt_editor", make<TfrmDDT>()},
    };
    return list;
}

const QList<Window> &others()
{
    static const QList<Window> list{
        {"login", make<TfrmPassword>()},
        {"customer_export", make<TfrmExpClienti>()},
        {"invoice_years", make<TfrmMenuFatture>()},
        {"inventory_chooser", make<TfrmMenuRiepilogo>()},
    };
    return list;
}

// Widgets under different parents can be compared only after their corners are mapped to the same
// window.
QRect inWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// Matches the whole caption, case included, and returns hidden buttons too; callers that care
// filter them.
QList<QAbstractButton *> buttonsCaptioned(QWidget *window, const QStringList &captions)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        QString caption = b->text();
        // The mnemonic mark is part of text(), so "&Guida" has to become "Guida" before the
        // comparison.
        caption.remove(u'&');
        if (captions.contains(caption))
            out << b;
    }
    return out;
}

// "Guida" and "Esci" show their pictures.
void expectExitAndHelpPictures(QWidget *window, const char *name)
{
    for (QAbstractButton *b : buttonsCaptioned(window, {"Guida", "Esci"}))
        if (b->isVisibleTo(window))
            EXPECT_FALSE(b->icon().isNull()) << name << " " << qPrintable(b->objectName());
}

class Card : public ::testing::TestWithParam<Window>
{
protected:
    void SetUp() override
    {
        w.reset(GetParam().make());
        WindowFit::showAt(w.get(), WindowFit::kSmallClient);
        if (auto *year = w->findChild<QLineEdit *>(QStringLiteral("txtAnno"))) {
            year->setText(QStringLiteral("2031")); // the schedule opens its year first
            w->findChild<QPushButton *>(QStringLiteral("btnApri"))->click();
            // Shown again so that the tests measure the window as it stands once the year is open.
            WindowFit::showAt(w.get(), WindowFit::kSmallClient);
        }
    }
    TestFolder folder;
    FakeMessages msgs;
    // Declared last and so destroyed first, while the folder and the fake messages still exist.
    std::unique_ptr<QWidget> w;
};

TEST_P(Card, TheHintLineClosesTheWindowAtTheBottom)
{
    auto *hint = w->findChild<QLabel *>(QStringLiteral("panInfo"));
    ASSERT_TRUE(hint);
    const QRect line = inWindow(hint);
    // Integer arithmetic: in a window 1000 wide the line must be at least 900 wide.
    EXPECT_GE(line.width(), w->width() * 9 / 10);
    for (QWidget *other : w->findChildren<QWidget *>())
        if (other != hint && other->isVisibleTo(w.get()) && !other->isWindow())
            EXPECT_LE(inWindow(other).top(), line.top()) << qPrintable(other->objectName());
}

TEST_P(Card, IdentityChecksHaveOneCaptionAndATooltipNamingTheCheck)
{
    int checks = 0;
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        const QString name = b->objectName();
        if (!name.startsWith(QLatin1String("btnCodFisc")) &&
            !name.startsWith(QLatin1String("btnPartitaIva")) &&
            !name.startsWith(QLatin1String("btnIva")) &&
            !name.startsWith(QLatin1String("btnCarta")) &&
            !name.startsWith(QLatin1String("btnIban")))
            continue;
        // Counted because a renamed button would no longer match a prefix and would slip past the
        // loop unchecked.
        ++checks;
        EXPECT_EQ(b->text(), QStringLiteral("?")) << qPrintable(name);
        EXPECT_TRUE(b->toolTip().startsWith(QLatin1String("Controlla "))) << qPrintable(name);
    }
    if (qstrcmp(GetParam().name, "item") != 0)
        EXPECT_GT(checks, 0) << GetParam().name;
}

TEST_P(Card, HelpAndExitCarryTheirPictures) { expectExitAndHelpPictures(w.get(), GetParam().name); }

// The label becomes the end of the test name, as in
// Cards/Card.HelpAndExitCarryTheirPictures/customer, so it must be unique in the list and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cards, Card, ::testing::ValuesIn(cards()),
                         [](const auto &info) { return std::string(info.param.name); });

// Every button that puts today's date or the current time into an edit is one kind of button:
// captioned "Oggi" or "Ora", the same size, no picture, reached by Tab, never pressed by Return.
TEST(OtherWindows, TodayAndNowAreOneKindOfButtonEverywhere)
{
    TestFolder folder;
    FakeMessages msgs;
    const struct {
        const char *window;
        std::function<QWidget *()> make;
        QStringList today, now;
    } cases[] = {
        {"contract", make<TfrmContratto>(), {"btnData"}, {}},
        {"work_sheet",
         make<TfrmLavoro>(),
         {"impData", "impDataAccetta", "impDataRiconsegna"},
         {"impOraAccetta", "impOraRiconsegna"}},
        {"invoice_editor", make<TfrmFatture>(), {"impOggi"}, {}},
        {"ddt_editor", make<TfrmDDT>(), {"impOggi"}, {}},
        {"transport_data", make<TfrmDatiTrasporto>(), {}, {"impOraPartenza", "impOraConsegna"}},
    };
    // Starts empty and takes the size of the first button found; it lives outside the loop so that
    // buttons of different windows are compared with each other.
    QSize size;
    for (const auto &c : cases) {
        std::unique_ptr<QWidget> w(c.make());
        WindowFit::showAt(w.get(), WindowFit::kSmallClient);
        QStringList found;
        for (QAbstractButton *b : buttonsCaptioned(w.get(), {"Oggi", "Ora"})) {
            const std::string name = c.window + std::string(" ") + qPrintable(b->objectName());
            found << b->objectName();
            // A button not listed under today is expected to read "Ora", so a new "Oggi" button
            // fails here until it is added to the table.
            EXPECT_EQ(b->text(), c.today.contains(b->objectName()) ? "Oggi" : "Ora") << name;
            auto *push = qobject_cast<QPushButton *>(b);
            ASSERT_TRUE(push) << name;
            // Return can press a push button in a dialog through either property, so both must be
            // off.
            EXPECT_FALSE(push->autoDefault() || push->isDefault()) << name;
            EXPECT_TRUE(push->icon().isNull()) << name;
            // Exactly TabFocus: a click on the button does not move the focus to it.
            EXPECT_EQ(push->focusPolicy(), Qt::TabFocus) << name;
            EXPECT_FALSE(push->toolTip().isEmpty()) << name;
            if (size.isEmpty())
                size = push->size();
            EXPECT_EQ(push->size(), size) << name;
        }
        // Both lists are sorted because findChildren follows the object tree, not the table.
        // Equality then catches a missing button as well as an extra one.
        found.sort();
        QStringList expected = c.today + c.now;
        expected.sort();
        EXPECT_EQ(found, expected) << c.window;
    }
}

TEST(OtherWindows, HelpAndExitCarryTheirPictures)
{
    TestFolder folder;
    FakeMessages msgs;
    for (const Window &window : others()) {
        std::unique_ptr<QWidget> w(window.make());
        WindowFit::showAt(w.get(), WindowFit::kSmallClient);
        // Without this a window that lost both buttons would pass, since the picture check has
        // nothing to look at.
        EXPECT_FALSE(buttonsCaptioned(w.get(), {"Guida", "Esci"}).isEmpty()) << window.name;
        expectExitAndHelpPictures(w.get(), window.name);
    }
}

} // namespace
