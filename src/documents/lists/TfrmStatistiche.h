#pragma once
// The monthly income chart of a solar year of invoices: the user types the year, the chart
// shows each month's gross income (document totals, VAT included, rounded to the euro) as bars
// or as a pie, and prints it.
#include "common/kit/AreaWindow.h"
#include "common/report/ReportPreparer.h"
#include "documents/lists/IncomeChart.h"

#include <QHash>
#include <optional>

class QLabel;
class QLineEdit;

class TfrmStatistiche : public AreaWindow
{
    Q_OBJECT
public:
    explicit TfrmStatistiche(QWidget *parent = nullptr);

    void btnApriClick();
    void btnBarreClick();
    void btnTortaClick();
    void btnStampaClick();
    void imgGuidaClick();

    IncomeChartView *chartView() const { return m_chart; }
    // The invoice archive of the year the chart shows (empty before a year is opened).
    const QString &archivePath() const { return m_archivePath; }
    // The printed chart: one landscape page, with the copies the print dialog proposes.
    PreparedReport printed(int copies) const;
    // The copies typed: a blank answer is one copy; anything but 1 to 99 copies is nothing.
    static std::optional<int> copiesAsked(const QString &answer);

    static constexpr int kMaxCopies = 99;
    static const QString kPrintQuestion;
    static const QString kCopiesMessage;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildYearPanel();
    QWidget *buildChartPanel();
    void showYearPanel();
    void showChartPanel();
    void hint(QWidget *w, const QString &text);

    QWidget *m_panAvvio = nullptr;
    QWidget *m_panContainer = nullptr;
    QLineEdit *m_txtAnno = nullptr;
    QWidget *m_btnApri = nullptr;
    QString m_archivePath;
    QLabel *m_lblTitolo = nullptr;
    QLabel *m_panInfo = nullptr;
    QLabel *m_lblNonConteggiate = nullptr;
    QList<QLabel *> m_months;
    IncomeChartView *m_chart = nullptr;
    IncomeChartView::Kind m_kind = IncomeChartView::Kind::Bars;
    QHash<QObject *, QString> m_hints;
};
