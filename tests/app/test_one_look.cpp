// One look across the areas: the hint line closes every card at the bottom, the identity
// checks have one caption and a tooltip naming the check, "Oggi" and "Ora" are the same kind of
// button, and "Guida" and "Esci" carry their pictures in every window.
#include "TestSupport.h"
#include "WindowFit.h"

#include "common/FormBinder.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmExpClienti.h"
#include "contacts/TfrmFornitori.h"
#include "contracts/TfrmContratto.h"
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

struct Window {
    const char *name;
    std::function<QWidget *()> make;
};

void PrintTo(const Window &w, std::ostream *os) { *os << w.name; }

template <class W> std::function<QWidget *()> make()
{
    return [] { return new W; };
}

const QList<Window> &cards()
{
    static const QList<Window> list{
        {"customer", make<TfrmClienti>()},   {"supplier", make<TfrmFornitori>()},
        {"item", make<TfrmMagazzino>()},     {"work_sheet", make<TfrmLavoro>()},
        {"contract", make<TfrmContratto>()}, {"schedule", make<TfrmScadenzario>()},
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

QRect inWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

QList<QAbstractButton *> buttonsCaptioned(QWidget *window, const QStringList &captions)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        QString caption = b->text();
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
            WindowFit::showAt(w.get(), WindowFit::kSmallClient);
        }
    }
    TestFolder folder;
    FakeMessages msgs;
    std::unique_ptr<QWidget> w;
};

TEST_P(Card, TheHintLineClosesTheWindowAtTheBottom)
{
    auto *hint = w->findChild<QLabel *>(QStringLiteral("panInfo"));
    ASSERT_TRUE(hint);
    const QRect line = inWindow(hint);
    EXPECT_GE(line.width(), w->width() * 9 / 10);
    for (QWidget *other : w->findChildren<QWidget *>())
        if (other != hint && other->isVisibleTo(w.get()) && !other->isWindow())
            EXPECT_LE(inWindow(other).top(), line.top()) << qPrintable(other->objectName());
}

TEST_P(Card, IdentityChecksHaveOneCaptionAndATooltipNamingTheCheck)
{
    int checks = 0;
    for (QPushButton *b : w->findChildren<QPushButton *>()) {
        const QString name = b->objectName();
        if (!name.startsWith(QLatin1String("btnCodFisc")) &&
            !name.startsWith(QLatin1String("btnPartitaIva")) &&
            !name.startsWith(QLatin1String("btnCarta")) &&
            !name.startsWith(QLatin1String("btnIban")))
            continue;
        ++checks;
        EXPECT_EQ(b->text(), QStringLiteral("?")) << qPrintable(name);
        EXPECT_TRUE(b->toolTip().startsWith(QLatin1String("Controlla "))) << qPrintable(name);
    }
    if (qstrcmp(GetParam().name, "item") != 0)
        EXPECT_GT(checks, 0) << GetParam().name;
}

TEST_P(Card, TodayAndNowAreAlikeAndHelpAndExitCarryTheirPictures)
{
    for (QAbstractButton *b : buttonsCaptioned(w.get(), {"Oggi", "Ora"})) {
        auto *push = qobject_cast<QPushButton *>(b);
        ASSERT_TRUE(push) << qPrintable(b->objectName());
        EXPECT_FALSE(push->autoDefault()) << qPrintable(b->objectName());
    }
    expectExitAndHelpPictures(w.get(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Cards, Card, ::testing::ValuesIn(cards()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OtherWindows, HelpAndExitCarryTheirPictures)
{
    TestFolder folder;
    FakeMessages msgs;
    for (const Window &window : others()) {
        std::unique_ptr<QWidget> w(window.make());
        WindowFit::showAt(w.get(), WindowFit::kSmallClient);
        EXPECT_FALSE(buttonsCaptioned(w.get(), {"Guida", "Esci"}).isEmpty()) << window.name;
        expectExitAndHelpPictures(w.get(), window.name);
    }
}

} // namespace
