/*
 * Paints a banner into a fresh pixmap: a rounded panel with a vertical gradient, a telephone at
 * the left and bold text beside it. One flag picks ink, tint, wording and whether the telephone
 * rings, so both banners share their geometry. The telephone is placed by fixed offsets from its
 * box's centre and does not scale.
 */
#include "schedule/ScheduleBanner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ScheduleBanner {

namespace {

// A desk telephone: a base, a handset and, when it rings, the sound waves around it.
void drawTelephone(QPainter &p, const QRectF &box, const QColor &colour, bool ringing)
{
    const QPointF c = box.center();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath base;
    base.moveTo(c.x() - 26, c.y() + 24);
    base.lineTo(c.x() - 18, c.y() - 2);
    base.lineTo(c.x() + 18, c.y() - 2);
    base.lineTo(c.x() + 26, c.y() + 24);
    base.closeSubpath();
    p.drawPath(base);
    p.drawRoundedRect(QRectF(c.x() - 30, c.y() - 16, 60, 10), 5, 5); // handset
    p.drawRoundedRect(QRectF(c.x() - 32, c.y() - 20, 14, 14), 4, 4);
    p.drawRoundedRect(QRectF(c.x() + 18, c.y() - 20, 14, 14), 4, 4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(c.x(), c.y() + 12), 7, 7); // dial
    if (!ringing)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    // Angles are sixteenths of a degree, anticlockwise from three o'clock: 30 to 70 at the right,
    // mirrored as 110 to 150 at the left. With the box centred at y 47.5, the larger circle's top
    // is 47.5 - 50 + 4 = 1.5, inside the banner.
    for (int r : {40, 50}) {
        const QRectF arc(c.x() - r, c.y() - r + 4, 2 * r, 2 * r);
        p.drawArc(arc, 30 * 16, 40 * 16);
        p.drawArc(arc, 110 * 16, 40 * 16);
    }
}

} // namespace

QPixmap picture(bool deadlines)
{
    const QColor ink = deadlines ? QColor(0xC0, 0x10, 0x10) : QColor(0x10, 0x40, 0xB0);
    QPixmap pixmap(kWidth, kHeight);
    // A new pixmap starts with undefined content, and the corners outside the rounded panel must
    // stay transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, kHeight);
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, deadlines ? QColor(0xFF, 0xE4, 0xE1) : QColor(0xE3, 0xEC, 0xFA));
    p.setPen(QPen(ink, 2));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, kWidth - 2, kHeight - 2), 12, 12);
    drawTelephone(p, QRectF(10, 0, 120, kHeight), ink, deadlines);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(34);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(140, 0, kWidth - 150, kHeight), Qt::AlignVCenter | Qt::AlignLeft,
               deadlines ? QStringLiteral("Ci sono scadenze")
                         : QStringLiteral("Non ci sono scadenze"));
    return pixmap;
}

} // namespace ScheduleBanner
