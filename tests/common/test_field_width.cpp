// Value fields as wide as the widest value they hold, seen in the real card at the smallest
// screen.
#include "TestSupport.h"
#include "WindowFit.h"

#include "common/kit/FieldWidth.h"
#include "common/kit/FormBinder.h"
#include "contacts/TfrmClienti.h"

#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// Whether the edit shows its whole text: the text, its frame and the edit's own margins.
bool showsWhole(const QLineEdit *e)
{
    const int frame = 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QMargins m = e->textMargins();
    return e->fontMetrics().horizontalAdvance(e->text()) + frame + m.left() + m.right() + 4 <=
           e->width();
}

} // namespace

// A card number has up to 19 digits (ISO/IEC 7812): the customer card shows them all at
// 1024x768.
TEST(FieldWidth, TheCustomerCardShowsANineteenDigitCardNumberWhole)
{
    TestFolder folder;
    FakeMessages msgs;
    TfrmClienti card;
    WindowFit::showAt(&card, WindowFit::kSmallClient);
    for (const char *number : {"4111111111111111", "6011000990139424000", "8888888888888888888"}) {
        FormBinder::setNamedText(&card, QStringLiteral("txtCarta"), QString::fromLatin1(number));
        auto *edit = card.findChild<QLineEdit *>(QStringLiteral("txtCarta"));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(showsWhole(edit)) << number << " in " << edit->width() << " px";
    }
    EXPECT_LE(card.width(), WindowFit::kSmallClient.width());
    for (const QString &p : WindowFit::problems(&card, WindowFit::kSmallClient))
        EXPECT_FALSE(p.contains(QStringLiteral("txtCarta"))) << p.toStdString();
    EXPECT_EQ(FieldWidth::widestValue(QStringLiteral("txtCarta")).size(), 19);
}
