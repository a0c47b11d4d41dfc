/*
 * Shows twelve monthly amounts as bars or a pie, letting Qt Charts draw the flat shapes and
 * painting depth, amounts and labels over them. setValues() stores the values and kind, then
 * builds one series; each repaint reaches drawForeground(), which reads the chart's current
 * geometry and works out the same shapes again. The overlay lines up only while both sides use the
 * same size constants and the stored values match the series. picture() repeats this on a separate
 * canvas, and the plugin class at the end hands canvases to the application.
 */
#include "modules/IncomeChartPlot.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QPainterPath>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

const char *const kNames[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                "Settembre", "Ottobre",  "Novembre", "Dicembre"};
// Share of a category's width taken by its bar; the series and drawBarDepth() both use it, so the
// painted faces meet the bar's edges.
constexpr qreal kBarWidth = 0.6;
constexpr qreal kDepth = 14; // pixels of the solid's side
// Pie diameter as a share of the plot area's shorter side. drawPieDepth() and pieLabels() derive
// their radius from it, so it must stay the value given to the series.
constexpr qreal kPieSize = 0.62;
constexpr qreal kPieCentreY = 0.45;

QLocale italian()
{
    // Without group separators 1234567 is written as 1234567, not 1.234.567.
    QLocale it(QLocale::Italian, QLocale::Italy);
    it.setNumberOptions(QLocale::OmitGroupSeparator);
    return it;
}

QFont verdana(qreal points, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

IncomeChartCanvas::IncomeChartCanvas(QWidget *parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    QChart *c = chart();
    c->setTitle(QStringLiteral("Statistiche incassi annuali"));
    c->setTitleFont(verdana(20.0843, true));
    c->setTitleBrush(QColor::fromRgba(0xFFD04498));
    c->setLocale(italian());
    c->setLocalizeNumbers(true);
    c->legend()->setAlignment(Qt::AlignBottom);
    // Room below the legend for the foot text.
    c->setMargins(QMargins(10, 10, 10, 34));
    // The overlay and picture() use final positions, so bars or slices still moving would not
    // match them.
    c->setAnimationOptions(QChart::NoAnimation);
}

// Months run from 1 to 12 here and the array from 0; there is no range check, so the caller must
// keep to that range.
QString IncomeChartCanvas::pointLabel(int month) { return QString::fromLatin1(kNames[month - 1]); }

QString IncomeChartCanvas::valueText(double value)
{
    // A month that rounds to nothing shows 0, never -0.
    return italian().toString(value == 0 ? 0.0 : value, 'f', 0);
}

void IncomeChartCanvas::clearValues()
{
    // Removing the series also deletes them, but leaves their axes behind. The loop below walks a
    // list returned by value, so removing axes inside it is harmless to the iteration.
    chart()->removeAllSeries();
    // A removed axis is ours to delete; left alive it would still be drawn.
    for (QAbstractAxis *axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    // m_values and m_kind keep their old contents; this flag alone tells drawForeground() and
    // picture() that there is nothing to show.
    m_hasValues = false;
}

void IncomeChartCanvas::setValues(const Values &values, Kind kind)
{
    // Clearing comes first because it drops the old axes and resets m_hasValues, and the values
    // must be stored before the builders read them.
    clearValues();
    m_values = values;
    m_kind = kind;
    m_hasValues = true;
    if (kind == Kind::Bars)
        buildBars();
    else
        buildPie();
    // The overlay is not a chart item, so a full repaint is requested to keep it in step with the
    // new series.
    viewport()->update();
}

void IncomeChartCanvas::buildBars()
{
    // One set per month, each holding its month's value only, so that every bar has its colour
    // and its name in the legend.
    auto *series = new QStackedBarSeries;
    series->setBarWidth(kBarWidth);
    QStringList categories;
    for (int m = 1; m <= 12; ++m) {
        auto *set = new QBarSet(pointLabel(m));
        // The March set is 0, 0, value, 0 and so on. Stacking adds only zeros to it, so each
        // month's bar stands alone and centred in its category.
        for (int i = 1; i <= 12; ++i)
            *set << (i == m ? m_values[m - 1] : 0.0);
        set->setColor(pointColor(m));
        set->setBorderColor(pointColor(m).darker(160));
        series->append(set);
        // The three-letter forms, such as Gen and Giu, are all different, as the categories of
        // this axis have to be.
        categories << pointLabel(m).left(3);
    }
    chart()->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(categories);
    auto *y = new QValueAxis;
    const auto [lo, hi] = std::minmax_element(m_values.begin(), m_values.end());
    // For values from 0 to 1000 the step is 200, the range 0 to 1200 and the tick count 7.
    const Axis axis = valueAxis(*lo, *hi);
    y->setRange(axis.bottom, axis.top);
    y->setTickCount(axis.ticks);
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart()->addAxis(x, Qt::AlignBottom);
    chart()->addAxis(y, Qt::AlignLeft);
    // Both axes must already belong to the chart before they are attached. Attaching them is what
    // makes mapToPosition() follow their ranges.
    series->attachAxis(x);
    series->attachAxis(y);
}

void IncomeChartCanvas::buildPie()
{
    auto *series = new QPieSeries;
    series->setPieSize(kPieSize);
    series->setVerticalPosition(kPieCentreY);
    for (int m = 1; m <= 12; ++m) {
        // A loss of 50 enters the pie as 0, and pieLabels() later skips that slice, so its amount
        // is not written.
        const double v = m_values[m - 1];
        // A month that lost money has no share of the income.
        auto *slice = series->append(pointLabel(m), std::max(v, 0.0));
        slice->setColor(pointColor(m));
        slice->setBorderColor(pointColor(m).darker(160));
        slice->setLabel(pointLabel(m) + QStringLiteral(": ") + valueText(v));
        // The labels are laid out apart from each other and drawn over the chart.
        slice->setLabelVisible(false);
    }
    chart()->addSeries(series);
    // The legend names the months only.
    const auto markers = chart()->legend()->markers(series);
    // Markers come in slice order, so marker 0 is January. Without this the legend would repeat
    // the amounts from the slice labels.
    for (int m = 0; m < markers.size(); ++m)
        markers.at(m)->setLabel(pointLabel(m + 1));
}

void IncomeChartCanvas::drawForeground(QPainter *painter, const QRectF &rect)
{
    // The base class paints first and the overlay goes on top; save and restore keep pen, brush
    // and font changes from leaking out.
    QChartView::drawForeground(painter, rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_hasValues) {
        if (m_kind == Kind::Bars) {
            drawBarDepth(painter);
        } else {
            drawPieDepth(painter);
            drawPieLabels(painter);
        }
        if (isEmptyYear())
            drawEmptyNote(painter);
    }
    drawFootText(painter);
    painter->restore();
}

void IncomeChartCanvas::drawBarDepth(QPainter *painter)
{
    QChart *c = chart();
    const auto series = c->series();
    if (series.isEmpty())
        return;
    QAbstractSeries *s = series.first();
    // Category positions are whole numbers from 0, so the distance from 0 to 1 is one category's
    // width. At 50 pixels the bar is 30 wide and half is 15.
    const qreal step =
        c->mapToPosition(QPointF(1, 0), s).x() - c->mapToPosition(QPointF(0, 0), s).x();
    const qreal half = step * kBarWidth / 2;
    const qreal zero = c->mapToPosition(QPointF(0, 0), s).y();
    painter->setFont(verdana(8, true));
    for (int m = 0; m < 12; ++m) {
        const QPointF tip = c->mapToPosition(QPointF(m, m_values[m]), s);
        // Screen y grows downwards, so a negative month has its tip below the zero line; min and
        // max give the upper and lower edges in either case.
        const qreal top = std::min(tip.y(), zero), bottom = std::max(tip.y(), zero);
        const qreal left = tip.x() - half, right = tip.x() + half;
        // The rear edge lies 14 pixels right and 14 up from the front.
        const QPointF back(kDepth, -kDepth);
        const QColor colour = pointColor(m + 1);
        // A month without income has no solid: only its value mark.
        if (bottom - top < 0.5) {
            painter->setPen(Qt::black);
            painter->drawText(QRectF(left - 20, zero - 20, right - left + 40, 16), Qt::AlignCenter,
                              valueText(m_values[m]));
            continue;
        }
        painter->setPen(QPen(colour.darker(170), 0.8));
        // The top face, then the right side.
        painter->setBrush(colour.lighter(115));
        painter->drawPolygon(QPolygonF{QPointF(left, top), QPointF(right, top),
                                       QPointF(right, top) + back, QPointF(left, top) + back});
        painter->setBrush(colour.darker(140));
        painter->drawPolygon(QPolygonF{QPointF(right, top), QPointF(right, bottom),
                                       QPointF(right, bottom) + back, QPointF(right, top) + back});
        // The value mark above the bar.
        painter->setPen(Qt::black);
        // The mark ends 2 pixels above the rear edge of the top face and is widened by the depth
        // to centre over the whole solid. For a negative month it sits above the zero line.
        const QRectF mark(left - 20, top - kDepth - 18, right - left + 40 + kDepth, 16);
        painter->drawText(mark, Qt::AlignCenter, valueText(m_values[m]));
    }
}

void IncomeChartCanvas::drawPieDepth(QPainter *painter)
{
    QChart *c = chart();
    const auto series = c->series();
    if (series.isEmpty())
        return;
    // The cast relies on m_kind: drawForeground() calls this only for a pie, whose single series
    // buildPie() made.
    auto *pie = static_cast<QPieSeries *>(series.first());
    const QRectF area = c->plotArea();
    const qreal radius = std::min(area.width(), area.height()) / 2 * kPieSize;
    const QPointF centre(area.left() + area.width() * pie->horizontalPosition(),
                         area.top() + area.height() * pie->verticalPosition());
    // Angles start at twelve o'clock and run clockwise, as the slices' do: 0 is the top, 90 the
    // right. The drop shifts the point down for the rim's lower edge.
    auto at = [&](qreal degrees, qreal drop) {
        const qreal a = qDegreesToRadians(degrees);
        return QPointF(centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a) + drop);
    };
    // The rim below the pie: the part of each slice's edge that faces the viewer (from three
    // o'clock round to nine), extruded downwards.
    for (QPieSlice *slice : pie->slices()) {
        // A slice from 60 to 120 degrees gets a rim from 90 to 120 only; one wholly in the upper
        // half, or with no span, ends with to <= from and is skipped.
        const qreal from = std::max<qreal>(slice->startAngle(), 90);
        const qreal to = std::min<qreal>(slice->startAngle() + slice->angleSpan(), 270);
        if (to <= from)
            continue;
        QPainterPath rim;
        rim.moveTo(at(from, 0));
        // Steps of 2 degrees approximate the arc, and the exact end is added afterwards because
        // they may miss it: 90 to 95 gives 90, 92, 94, then 95.
        for (qreal d = from; d < to; d += 2)
            rim.lineTo(at(d, 0));
        rim.lineTo(at(to, 0));
        for (qreal d = to; d > from; d -= 2)
            rim.lineTo(at(d, kDepth));
        rim.lineTo(at(from, kDepth));
        rim.closeSubpath();
        painter->setPen(QPen(slice->color().darker(170), 0.8));
        painter->setBrush(slice->color().darker(140));
        painter->drawPath(rim);
    }
}

void IncomeChartCanvas::drawFootText(QPainter *painter)
{
    const QRectF whole = chart()->geometry();
    painter->setPen(QColor::fromRgba(0xFF7294F9));
    painter->setFont(verdana(10.9277, true));
    // The text takes 26 of the 34 pixels the constructor reserved as bottom margin, leaving 4
    // above and 4 below.
    painter->drawText(QRectF(whole.left(), whole.bottom() - 30, whole.width(), 26), Qt::AlignCenter,
                      QStringLiteral("Tutti gli importi sono arrotondati all'euro"));
    // The legend's title.
    const QRectF legend = chart()->legend()->geometry();
    if (legend.isValid() && m_hasValues) {
        painter->setPen(Qt::black);
        painter->setFont(verdana(9, true));
        painter->drawText(QRectF(whole.left() + 10, legend.top(), 80, legend.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Incassi:"));
    }
}

bool IncomeChartCanvas::isEmptyYear() const
{
    // Each month must be exactly zero: months of 50 and -50 cancel out in total but still count as
    // a year with values.
    return std::all_of(m_values.begin(), m_values.end(), [](double v) { return v == 0; });
}

void IncomeChartCanvas::drawEmptyNote(QPainter *painter)
{
    painter->setPen(QColor(0x6a, 0x5a, 0xcd));
    painter->setFont(verdana(12, true));
    painter->drawText(chart()->plotArea(), Qt::AlignCenter,
                      QStringLiteral("Nessun incasso nell'anno selezionato."));
}

// Places the labels in two columns beside the pie, right column first in the result; a bar chart
// or an empty chart gives an empty list.
QList<IncomeChartPlot::PieLabel> IncomeChartCanvas::pieLabels() const
{
    QList<PieLabel> out;
    QChart *c = chart();
    const auto series = c->series();
    if (series.isEmpty() || m_kind != Kind::Pie)
        return out;
    auto *pie = static_cast<QPieSeries *>(series.first());
    const QRectF area = c->plotArea();
    const qreal radius = std::min(area.width(), area.height()) / 2 * kPieSize;
    const QPointF centre(area.left() + area.width() * pie->horizontalPosition(),
                         area.top() + area.height() * pie->verticalPosition());
    const QFontMetricsF fm(verdana(8, true));
    QList<PieLabel> right, left;
    for (QPieSlice *slice : pie->slices()) {
        if (slice->value() <= 0)
            continue;
        // The label points along the middle of its slice: for 0 to 90 degrees that is 45, a
        // direction of about (0.71, -0.71), up and to the right.
        const qreal mid = qDegreesToRadians(slice->startAngle() + slice->angleSpan() / 2);
        const QPointF dir(std::sin(mid), -std::cos(mid));
        PieLabel l;
        l.text = slice->label();
        l.edge = centre + dir * radius;
        const QPointF anchor = centre + dir * radius * 1.18;
        // Measured in the font drawPieLabels() sets; with a different one the text could outgrow
        // its rectangle.
        const QSizeF size(fm.horizontalAdvance(l.text) + 4, fm.height());
        const bool onRight = dir.x() >= 0;
        l.rect = QRectF(QPointF(onRight ? anchor.x() + 6 : anchor.x() - 6 - size.width(),
                                anchor.y() - size.height() / 2),
                        size);
        (onRight ? right : left).append(l);
    }
    // Each side from top to bottom: a label that would touch the one above moves down, and a
    // column that runs off the chart is pushed back up as a whole.
    const QRectF whole = c->geometry();
    for (QList<PieLabel> *side : {&right, &left}) {
        // Slices on the left run clockwise from bottom to top, so they need sorting before each
        // label can be compared with just the one above.
        std::sort(side->begin(), side->end(),
                  [](const PieLabel &a, const PieLabel &b) { return a.rect.top() < b.rect.top(); });
        for (qsizetype i = 1; i < side->size(); ++i) {
            // If one label ends at 112 and the next starts at 105, the next moves down to 113.
            const qreal least = (*side)[i - 1].rect.bottom() + 1;
            if ((*side)[i].rect.top() < least)
                (*side)[i].rect.moveTop(least);
        }
        if (!side->isEmpty() && side->last().rect.bottom() > whole.bottom()) {
            // The last label is set on the chart's bottom edge and the walk goes upwards, moving a
            // label only if it would touch the one below. With the last one at 388 to 400, its
            // neighbour must end by 387.
            side->last().rect.moveBottom(whole.bottom());
            for (qsizetype i = side->size() - 2; i >= 0; --i) {
                const qreal most = (*side)[i + 1].rect.top() - 1;
                if ((*side)[i].rect.bottom() > most)
                    (*side)[i].rect.moveBottom(most);
            }
        }
        out += *side;
    }
    return out;
}

void IncomeChartCanvas::drawPieLabels(QPainter *painter)
{
    painter->setFont(verdana(8, true));
    for (const PieLabel &l : pieLabels()) {
        // PieLabel stores no side, but spreading the labels moves them only vertically, so
        // comparing x positions still tells which end the line should reach.
        const bool onRight = l.rect.left() > l.edge.x();
        const QPointF end(onRight ? l.rect.left() : l.rect.right(), l.rect.center().y());
        painter->setPen(QPen(Qt::darkGray, 0.8));
        painter->drawLine(l.edge, end);
        painter->setPen(Qt::black);
        painter->drawText(l.rect, Qt::AlignCenter, l.text);
    }
}

QImage IncomeChartCanvas::picture(const QSize &size) const
{
    // Works on a parentless canvas that is never shown, so the visible chart keeps its size.
    // Without values the copy shows just the title and foot text.
    IncomeChartCanvas copy;
    if (m_hasValues)
        copy.setValues(m_values, m_kind);
    copy.resize(size);
    // The chart lays out its legend and axes on posted events: let them arrive first.
    copy.grab();
    QCoreApplication::sendPostedEvents();
    return copy.grab().toImage();
}

// The module's plugin object.
class ChartPlugin : public QObject, public ChartModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ChartModule_iid)
    Q_INTERFACES(ChartModule)

public:
    IncomeChartPlot *makeIncomeChart(QWidget *parent) override
    {
        // A given parent deletes the canvas with itself; with a null parent the caller has to
        // delete it.
        return new IncomeChartCanvas(parent);
    }
};

#include "IncomeChartPlot.moc"
