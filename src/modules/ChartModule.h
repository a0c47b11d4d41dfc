#pragma once
// The income chart, a module of its own (see common/OptionalModule.h) so that the chart
// library loads only when the chart is first opened.
#include <QImage>
#include <QObject>
#include <QSize>
#include <QtPlugin>

#include <array>

class QWidget;

// The chart widget the module makes: the twelve monthly values of a year as coloured bars or as
// a pie, each with the depth of a solid.
class IncomeChartPlot
{
public:
    enum class Kind { Bars, Pie };
    using Values = std::array<double, 12>;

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
