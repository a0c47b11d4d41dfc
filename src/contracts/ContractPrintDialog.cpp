#include "contracts/ContractPrintDialog.h"

#include "common/ListTarget.h"
#include "contracts/ContractReport.h"

ContractPrintDialog::ContractPrintDialog(ReportTarget output, QWidget *card)
    : DocumentPrintDialog(kind(), output, card)
{
}

const DocumentReportKind &ContractPrintDialog::kind()
{
    static const DocumentReportKind k{
        ContractReport::reportName(),
        QString(),
        QString(),
        QString(), // contracts have no PDF output
        QStringLiteral("Stampa contratto"),
        QStringLiteral("Stampa contratto"),
        QStringLiteral("Stampa"),
        {QStringLiteral("Premere il pulsante Stampa per"),
         QStringLiteral("dare avvio alla stampa su carta"),
         QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")},
        TransportBlock::Goods,
        16,
    };
    return k;
}

ReportDefinition ContractPrintDialog::filledReport() const
{
    ReportDefinition report = ContractReport::definition();
    ContractReport::fill(report, ContractReport::cardValues(ListTarget::callerOf(this)), logo());
    return report;
}
