// The scroll bars of the long lists are drawn a strip at a time: what shows is the picture the
// application's style draws for the whole bar, both ways, long and short, at rest, disabled and
// with the slider held down. Where a strip cuts an outline drawn half see-through (the groove's,
// the slider's), a corner of it can be drawn twice and show a little darker: a few such pixels,
// nothing else, may differ.
#include "common/kit/ScrollBars.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

struct Case {
    const char *name;
    Qt::Orientation orientation;
    QSize size;
    int value;
    bool enabled;
    bool held; // the slider pressed with the mouse
};

std::unique_ptr<QScrollBar> bar(const Case &c)
{
    auto b = std::make_unique<QScrollBar>(c.orientation);
    b->setRange(0, 100000);
    b->setPageStep(4000);
    b->setValue(c.value);
    b->setEnabled(c.enabled);
    b->resize(c.size);
    b->show();
    return b;
}

QPoint sliderCentre(QScrollBar *b)
{
    QStyleOptionSlider opt;
    opt.initFrom(b);
    opt.orientation = b->orientation();
    opt.minimum = b->minimum();
    opt.maximum = b->maximum();
    opt.sliderPosition = opt.sliderValue = b->value();
    opt.pageStep = b->pageStep();
    opt.singleStep = b->singleStep();
    return b->style()
        ->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, b)
        .center();
}

QImage picture(QScrollBar *b, bool held)
{
    const QPoint at = sliderCentre(b);
    if (held)
        QTest::mousePress(b, Qt::LeftButton, {}, at);
    const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (held)
        QTest::mouseRelease(b, Qt::LeftButton, {}, at);
    return shown;
}

struct Difference {
    int pixels = 0;
    int mostShades = 0; // the largest difference of one colour of one pixel
};

Difference difference(const QImage &a, const QImage &b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p == q)
                continue;
            ++d.pixels;
            for (const int shades :
                 {std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                  std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))})
                d.mostShades = std::max(d.mostShades, shades);
        }
    return d;
}

} // namespace

TEST(ScrollBars, DrawnInStripsShowWhatTheStyleDrawsWhole)
{
    const Case cases[] = {
        {"a full-screen list's upright bar", Qt::Vertical, {16, 900}, 37000, true, false},
        {"a full-screen list's sideways bar", Qt::Horizontal, {1880, 16}, 37000, true, false},
        {"the slider held down", Qt::Vertical, {16, 900}, 37000, true, true},
        {"the slider held down, sideways", Qt::Horizontal, {1880, 16}, 90000, true, true},
        {"at the end", Qt::Vertical, {16, 700}, 100000, true, false},
        {"disabled", Qt::Horizontal, {1000, 16}, 0, false, false},
        {"a short bar", Qt::Vertical, {16, 80}, 50000, true, false},
        {"a bar too short for strips", Qt::Vertical, {16, 30}, 50000, true, false},
        {"a short bar, sideways", Qt::Horizontal, {97, 16}, 50000, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto whole = bar(c);
        const auto strips = bar(c);
        ScrollBars::paintInStrips(strips.get());
        ASSERT_NE(strips->style(), whole->style());
        EXPECT_EQ(strips->sizeHint(), whole->sizeHint());
        const QImage expected = picture(whole.get(), c.held);
        const QImage shown = picture(strips.get(), c.held);
        ASSERT_EQ(shown.size(), expected.size());
        const Difference d = difference(shown, expected);
        EXPECT_LE(d.pixels, 4);
        EXPECT_LE(d.mostShades, 24);
        if (c.held) {
            // The held slider shows as such, and is let go.
            EXPECT_NE(expected, picture(whole.get(), false));
            EXPECT_FALSE(strips->isSliderDown());
        }
    }
}
