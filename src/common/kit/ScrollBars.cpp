#include "common/kit/ScrollBars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComplex>

#include <algorithm>

namespace {

// Qt draws an outline in pieces of one line of pixels, a piece for each row of its upright
// sides and a piece for each pixel of its level ones, and hands a drawing of 96 pieces or
// more to its threads. A strip of a bar is as long as keeps the outline of the whole strip
// (its perimeter, in pixels of the device) under 96 pixels; the shortest strip is 8 pixels.
int stripLength(int thickness, qreal ratio)
{
    return std::max(8, int(95 / (2 * ratio)) - thickness);
}

// The application's style, but for its long scroll bars, which it draws a strip at a time. Each
// strip is drawn into a picture of its own size, whose edges bound every drawing (the style
// sets clips of its own while it draws, which would undo a clip set here), and the picture is
// put in its place. The style covers every pixel of its bars, so the strips make the picture
// of the whole bar; only an outline drawn half see-through and cut by a strip can show a
// corner pixel a little darker, where it is drawn twice.
class StripStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const QRect r = option->rect;
        const bool upright = r.height() >= r.width();
        const int length = upright ? r.height() : r.width();
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const int along = stripLength(upright ? r.width() : r.height(), ratio);
        if (control != CC_ScrollBar || length <= along || !inStrips(option, painter, widget)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QSize size = upright ? QSize(r.width(), along) : QSize(along, r.height());
        QImage strip(size * ratio, QImage::Format_ARGB32_Premultiplied);
        // What lies under the bar, for the style to draw over.
        const QColor background = option->palette.color(
            (option->state & State_Active) ? QPalette::Active : QPalette::Inactive,
            QPalette::Window);
        strip.setDevicePixelRatio(ratio);
        for (int at = 0; at < length; at += along) {
            const QRect part =
                upright ? QRect(r.left(), r.top() + at, r.width(), std::min(along, length - at))
                        : QRect(r.left() + at, r.top(), std::min(along, length - at), r.height());
            strip.fill(background);
            QPainter p(&strip);
            p.setRenderHints(painter->renderHints());
            p.setFont(painter->font());
            p.setPen(painter->pen());
            p.setBrush(painter->brush());
            p.setBrushOrigin(painter->brushOrigin());
            p.setLayoutDirection(painter->layoutDirection());
            p.translate(-part.topLeft());
            QProxyStyle::drawComplexControl(control, option, &p, widget);
            p.end();
            painter->drawImage(part.topLeft(), strip,
                               QRectF(QPointF(0, 0), QSizeF(part.size()) * ratio));
        }
    }

private:
    // Only the bars of a style known to fill them whole, painted plainly: no transparency of
    // the painter's, nor a turn or a stretch.
    bool inStrips(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
    {
        return baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
               !baseStyle()->styleHint(SH_ScrollBar_Transient, option, widget) &&
               painter->device() && painter->opacity() == 1.0 &&
               painter->worldTransform().type() <= QTransform::TxTranslate;
    }
};

// One strip style for the whole program, over a style of the application's own kind (a new
// one: a proxy owns its base). None when the application's style is no style Qt can make.
QStyle *stripStyle()
{
    static QPointer<QStyle> style;
    const QString name = QApplication::style()->name();
    if (style && static_cast<QProxyStyle *>(style.data())->baseStyle()->name() == name)
        return style;
    QStyle *base = QStyleFactory::create(name);
    if (!base)
        return nullptr;
    style = new StripStyle(base);
    style->setParent(qApp);
    return style;
}

} // namespace

namespace ScrollBars {

void paintInStrips(QScrollBar *bar)
{
    if (QStyle *style = stripStyle())
        bar->setStyle(style);
}

void paintInStrips(QAbstractScrollArea *area)
{
    paintInStrips(area->verticalScrollBar());
    paintInStrips(area->horizontalScrollBar());
}

} // namespace ScrollBars
