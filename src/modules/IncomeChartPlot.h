#pragma once
// The monthly income chart: twelve coloured points, one per month, drawn as bars or as a pie,
// each with the depth of a solid (Qt Charts draws flat shapes; the sides are painted here).
#include "modules/ChartModule.h"

#include <QChartView>
#include <QColor>

class IncomeChartCanvas : public QChartView, public IncomeChartPlot
{
    Q_OBJECT
public:
    explicit IncomeChartCanvas(QWidget *parent = nullptr);

    QWidget *widget() override { return this; }
    void setValues(const Values &values, Kind kind) override;
    void clearValues() override;
    QImage picture(const QSize &size) const override;
    QList<PieLabel> pieLabels() const override;
    // Every month of the year is 0.
    bool isEmptyYear() const;

    // The month names and colours of the twelve points.
    static QString pointLabel(int month);
    // A value as the chart writes it: Italian digits, whole euros, no thousands separator.
    static QString valueText(double value);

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

    Values m_values{};
    Kind m_kind = Kind::Bars;
    bool m_hasValues = false;
};
