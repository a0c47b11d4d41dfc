/*
 * Keeps the monthly values and chart kind itself and forwards them to a plot made in the
 * constructor, so they can be read back even when there is no plot.
 */
#include "documents/lists/IncomeChart.h"

#include "common/core/OptionalModule.h"

#include <QVBoxLayout>

IncomeChartView::IncomeChartView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChartStats"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (auto *module = OptionalModule::get<ChartModule>(ChartModule::kName)) {
        m_plot = module->makeIncomeChart(this);
        layout->addWidget(m_plot->widget());
    }
}

void IncomeChartView::setValues(const InvoiceSummary::MonthlyIncome &values, Kind kind)
{
    m_values = values;
    m_kind = kind;
    m_hasValues = true;
    if (m_plot)
        m_plot->setValues(values, kind);
}

void IncomeChartView::clearValues()
{
    // Only the flag falls: m_values and m_kind keep the last data set, so ask hasValues() before
    // reading them.
    m_hasValues = false;
    if (m_plot)
        m_plot->clearValues();
}

QImage IncomeChartView::picture(const QSize &size) const
{
    if (m_plot)
        return m_plot->picture(size);
    QImage blank(size, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    return blank;
}
