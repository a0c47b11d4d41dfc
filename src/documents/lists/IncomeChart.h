#pragma once
// The monthly income chart's place in its window: the chart itself (Qt Charts) comes from the
// chart module, made when this place is made; without the module the place stays empty and
// prints a blank picture.
#include "documents/lists/InvoiceSummary.h"
#include "modules/ChartModule.h"

#include <QWidget>

#include <algorithm>

class IncomeChartView : public QWidget
{
    Q_OBJECT
public:
    using Kind = IncomeChartPlot::Kind;
    using Axis = IncomeChartPlot::Axis;
    using PieLabel = IncomeChartPlot::PieLabel;
    static Axis valueAxis(double lowest, double highest)
    {
        return IncomeChartPlot::valueAxis(lowest, highest);
    }
    static QColor pointColor(int month) { return IncomeChartPlot::pointColor(month); }

    explicit IncomeChartView(QWidget *parent = nullptr);

    // Replaces the series by one of the kind with the twelve values.
    void setValues(const InvoiceSummary::MonthlyIncome &values, Kind kind);
    // Leaves no series.
    void clearValues();
    Kind kind() const { return m_kind; }
    bool hasValues() const { return m_hasValues; }
    const InvoiceSummary::MonthlyIncome &values() const { return m_values; }

    // Every month of the year is 0.
    bool isEmptyYear() const
    {
        return std::all_of(m_values.begin(), m_values.end(), [](double v) { return v == 0; });
    }
    // Where the pie's labels stand (none without the module, or as bars).
    QList<PieLabel> pieLabels() const { return m_plot ? m_plot->pieLabels() : QList<PieLabel>(); }

    // The chart drawn at a size of its own, for printing.
    QImage picture(const QSize &size) const;
    // The module's chart widget (a QChartView); nullptr without the module.
    QWidget *view() const { return m_plot ? m_plot->widget() : nullptr; }

private:
    IncomeChartPlot *m_plot = nullptr;
    InvoiceSummary::MonthlyIncome m_values{};
    Kind m_kind = Kind::Bars;
    bool m_hasValues = false;
};
