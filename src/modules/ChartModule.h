#pragma once
// The income chart, a module of its own (see common/core/OptionalModule.h) so that the chart
// library loads only when the chart is first opened.
#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QtPlugin>

#include <algorithm>
#include <array>
#include <cmath>

class QWidget;

// The chart widget the module makes: the twelve monthly values of a year as coloured bars or as
// a pie, each with the depth of a solid.
class IncomeChartPlot
{
public:
    enum class Kind { Bars, Pie };
    using Values = std::array<double, 12>;

    // The value axis of the bars: whole euros on every tick, zero included.
    struct Axis {
        double bottom = 0;
        double top = 0;
        int ticks = 2;
    };
    static Axis valueAxis(double lowest, double highest)
    {
        // Whole euros on every tick: a step of 1, 2 or 5 times a power of ten, never below 1,
        // and room above the highest bar for its value mark. A year without income still has
        // a scale.
        const double top = std::max(highest, 0.0), bottom = std::min(lowest, 0.0);
        const double span = std::max(top - bottom, 5.0) * 1.18;
        double step = 1;
        while (span / step > 8) {
            if (span / (step * 2) <= 8) {
                step *= 2;
                break;
            }
            if (span / (step * 5) <= 8) {
                step *= 5;
                break;
            }
            step *= 10;
        }
        Axis a;
        a.top = std::ceil(std::max(top * 1.18, bottom < 0 ? 0.0 : 5.0) / step) * step;
        if (a.top <= top)
            a.top += step;
        a.bottom = bottom < 0 ? std::floor(bottom * 1.18 / step) * step : 0.0;
        a.ticks = int(std::lround((a.top - a.bottom) / step)) + 1;
        return a;
    }
    // The colour of a month's point (1..12).
    static QColor pointColor(int month)
    {
        static const QRgb colours[12] = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF,
                                         0xFFC0DCC0, 0xFFFFFF00, 0xFF00FF00, 0xFFC0C0C0,
                                         0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
        return QColor::fromRgba(colours[month - 1]);
    }
    // Where the pie writes each month's label, and the point of its slice the label's line
    // starts from: no two labels overlap however thin their slices.
    struct PieLabel {
        QString text;
        QPointF edge;
        QRectF rect;
    };
    virtual QList<PieLabel> pieLabels() const = 0;

    virtual ~IncomeChartPlot() = default;
    virtual QWidget *widget() = 0;
    // Replaces the series by one of the kind with the twelve values.
    virtual void setValues(const Values &values, Kind kind) = 0;
    // Leaves no series.
    virtual void clearValues() = 0;
    // The chart drawn at a size of its own, for printing.
    virtual QImage picture(const QSize &size) const = 0;
};

class ChartModule
{
public:
    virtual ~ChartModule() = default;
    virtual IncomeChartPlot *makeIncomeChart(QWidget *parent) = 0;

    static constexpr const char *kName = "qvchart";
};

#define ChartModule_iid "example.quorvana.ChartModule/1"
Q_DECLARE_INTERFACE(ChartModule, ChartModule_iid)
