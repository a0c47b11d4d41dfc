#pragma once
// The monthly income chart's place in its window: the chart itself (Qt Charts) comes from the
// chart module, made when this place is made; without the module the place stays empty and
// prints a blank picture.
#include "documents/lists/InvoiceSummary.h"
#include "modules/ChartModule.h"

#include <QWidget>

class IncomeChartView : public QWidget
{
    Q_OBJECT
public:
    using Kind = IncomeChartPlot::Kind;

    explicit IncomeChartView(QWidget *parent = nullptr);

    // Replaces the series by one of the kind with the twelve values.
    void setValues(const InvoiceSummary::MonthlyIncome &values, Kind kind);
    // Leaves no series.
    void clearValues();
    Kind kind() const { return m_kind; }
    bool hasValues() const { return m_hasValues; }
    const InvoiceSummary::MonthlyIncome &values() const { return m_values; }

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
