// How the item card and its stock dialog read: the stock's "+" and "-" together and alike, the
// words that qualify a number right after it, the stock dialog's captions beside their fields
// and the quantity ready to be typed.
#include "../contacts/test_cards_support.h"

#include "WindowFit.h"
#include "common/kit/FormBinder.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmMagazzino.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace cards;

namespace {

// The rectangle of a control in its window's coordinates.
QRect inWindow(const QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// `after` stands right of `before` on the same line, close to it.
void expectRightAfter(const QWidget *before, const QWidget *after, int gap)
{
    const QRect a = inWindow(before), b = inWindow(after);
    EXPECT_GT(b.left(), a.right()) << qPrintable(after->objectName());
    EXPECT_LE(b.left() - a.right(), gap) << qPrintable(after->objectName());
    EXPECT_LE(std::abs(a.center().y() - b.center().y()), 4) << qPrintable(after->objectName());
}

TEST(ItemCardLayout, StockButtonsAreAlikeAndNotesFollowTheirNumbers)
{
    TestFolder folder;
    FakeMessages msgs;
    TfrmMagazzino card;
    for (QSize client : {WindowFit::kSmallClient, WindowFit::kLargeClient}) {
        WindowFit::showAt(&card, client);
        auto *plus = find<QPushButton>(&card, "btnAggiungi");
        auto *minus = find<QPushButton>(&card, "btnSottrai");
        EXPECT_EQ(plus->size(), minus->size());
        expectRightAfter(find(&card, "txtGiacenza"), plus, 12);
        expectRightAfter(plus, minus, 12);
        expectRightAfter(find(&card, "txtSottoscorta"), find<QLabel>(&card, "lblPezzi"), 12);
        expectRightAfter(find(&card, "txtPercIva"), find<QLabel>(&card, "lblPercento"), 12);
    }
}

class StockDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FormBinder::setNamedText(&dialog, "lblAggiunta", TfrmGiacenza::kAdd);
        FormBinder::setNamedText(&dialog, "txtGiacenza", "7");
        FormBinder::setNamedText(&dialog, "txtAggiunta", "0");
        FormBinder::setNamedText(&dialog, "txtTotale", "7");
        showActive(&dialog);
    }
    FakeMessages msgs;
    TfrmGiacenza dialog;
};

TEST_F(StockDialog, EachCaptionStandsBesideItsFieldAndTheResultHasOne)
{
    const QStringList faults = WindowFit::problems(&dialog, dialog.size());
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
    for (const auto &[caption, field] :
         {std::pair{"lblGiacenza", "txtGiacenza"}, std::pair{"lblAggiunta", "txtAggiunta"},
          std::pair{"lblTotale", "txtTotale"}}) {
        auto *label = find<QLabel>(&dialog, caption);
        EXPECT_FALSE(label->text().isEmpty()) << caption;
        EXPECT_EQ(label->buddy(), find(&dialog, field)) << caption;
        expectRightAfter(label, find(&dialog, field), 40);
    }
    EXPECT_EQ(text(&dialog, "lblTotale"), "Giacenza risultante:");
}

TEST_F(StockDialog, StartsInTheQuantityReadyToBeReplaced)
{
    EXPECT_EQ(focusName(), "txtAggiunta");
    QTest::keyClicks(find(&dialog, "txtAggiunta"), "5");
    EXPECT_EQ(text(&dialog, "txtAggiunta"), "5");
    click(&dialog, "btnTotale");
    EXPECT_EQ(text(&dialog, "txtTotale"), "12");
}

} // namespace
