// The program's title picture fits its name to the width by the largest font size that fits:
// the same size as trying every size down from the largest, for every width from roomy to
// narrower than the smallest size allows.
#include "shell/ShellPictures.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

// The size found by shrinking one pixel at a time.
int shrunkOneByOne(QFont font, const QString &text, qreal room, int smallest)
{
    while (font.pixelSize() > smallest && QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font.pixelSize();
}

QFont titleFont(int pixels)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

} // namespace

TEST(WindowPictures, TheTitleTakesTheLargestSizeThatFits)
{
    const QString name = QStringLiteral("Rudadava Quorvana");
    // The heights of the logos the windows draw, and every room from none to twice the need.
    for (const int height : {84, 90, 96, 100}) {
        const QFont font = titleFont(int(height * 0.42));
        const qreal full = QFontMetricsF(font).horizontalAdvance(name);
        for (qreal room = 0; room <= full * 2; room += 3.5) {
            EXPECT_EQ(ShellPictures::fittingPixelSize(font, name, room, 8),
                      shrunkOneByOne(font, name, room, 8))
                << "height " << height << ", room " << room;
        }
    }
}
