#pragma once
// The monthly income chart: twelve coloured points, one per month, drawn as bars or as a pie,
// each with the depth of a solid (Qt Charts draws flat shapes; the sides are painted here).
#include "documents/lists/InvoiceSummary.h"

#include <QChartView>
#include <QColor>

class IncomeChartView : public QChartView
{
    Q_OBJECT
public:
    enum class Kind { Bars, Pie };

    explicit IncomeChartView(QWidget *parent = nullptr);

    // Replaces the series by one of the kind with the twelve values; empty() leaves no series.
    void setValues(const InvoiceSummary::MonthlyIncome &values, Kind kind);
    void clearValues();
    Kind kind() const { return m_kind; }
    bool hasValues() const { return m_hasValues; }
    const InvoiceSummary::MonthlyIncome &values() const { return m_values; }

    // The chart drawn at a size of its own, for printing.
    QImage picture(const QSize &size) const;

    // The month names and colours of the twelve points.
    static QString pointLabel(int month);
    static QColor pointColor(int month);
    // A value as the chart writes it: Italian digits, whole euros, no thousands separator.
    static QString valueText(double value);

    // The value axis of the bars: whole euros on every tick, zero included.
    struct Axis {
        double bottom = 0;
        double top = 0;
        int ticks = 2;
    };
    static Axis valueAxis(double lowest, double highest);

    // Where the pie writes each month's label, and the point of its slice the label's line
    // starts from: no two labels overlap however thin their slices.
    struct PieLabel {
        QString text;
        QPointF edge;
        QRectF rect;
    };
    QList<PieLabel> pieLabels() const;
    // Every month of the year is 0.
    bool isEmptyYear() const;

protected:
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    void buildBars();
    void buildPie();
    void drawBarDepth(QPainter *painter);
    void drawPieDepth(QPainter *painter);
    void drawFootText(QPainter *painter);
    void drawPieLabels(QPainter *painter);
    void drawEmptyNote(QPainter *painter);

    InvoiceSummary::MonthlyIncome m_values{};
    Kind m_kind = Kind::Bars;
    bool m_hasValues = false;
};
