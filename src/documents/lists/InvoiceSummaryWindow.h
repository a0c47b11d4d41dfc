#pragma once
// The invoice summaries of the year archive the invoice editor has open: the whole year, or
// a month or a quarter chosen on a first panel. The editor hands its year archive over when
// it opens one; the month and quarter summaries show its year in their own `lblAnno`.
#include "common/core/YearArchive.h"
#include "common/windows/TotalsListWindow.h"

class QComboBox;
class QLabel;

struct SummaryVariant {
    QString objectName;
    QString caption;
    QString designTitle;
    QString titlePrefix; // followed by the period and the year
    QStringList periods; // the choices of cboSelezione; none: the whole year
    QString prompt;      // the selection prompt
};

class InvoiceSummaryWindow : public TotalsListWindow
{
    Q_OBJECT
public:
    InvoiceSummaryWindow(SummaryVariant variant, YearArchive archive, QWidget *parent);

    // Computes the summary of the chosen period (the year for the yearly summary).
    void btnVisualizzaClick();

    static QString helpText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSelection();
    QString year() const;
    // The chosen months, first and last.
    std::pair<int, int> months() const;
    bool compute();

    SummaryVariant m_variant;
    YearArchive m_archive;
    QWidget *m_panSelezione = nullptr;
    QLabel *m_lblAnno = nullptr;
    QComboBox *m_cboSelezione = nullptr;
    // How the list window opens, kept while the small period window shows.
    Qt::WindowStates m_resultState;
    QSize m_resultSize;
};
