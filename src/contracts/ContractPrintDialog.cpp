/*
 * Gives the shared print dialog the wording and the page of a contract. The printing and preview
 * windows differ just in the target they pass.
 */
#include "contracts/ContractPrintDialog.h"

#include "contracts/ContractReport.h"

// The base is built first, so kind() has to be static: no member of this object exists yet.
ContractPrintDialog::ContractPrintDialog(ReportTarget output, Record contract, QWidget *parent)
    : PrintDialog(kind(), output, std::move(contract), parent)
{
}

const PrintWindowKind &ContractPrintDialog::kind()
{
    static const PrintWindowKind k{
        QString(), // contracts have no PDF output
        QStringLiteral("Stampa contratto"),
        QStringLiteral("Stampa contratto"),
        QStringLiteral("Stampa"),
        {QStringLiteral("Premere il pulsante Stampa per"),
         QStringLiteral("dare avvio alla stampa su carta"),
         QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")},
        16,
    };
    return k;
}

ReportDefinition ContractPrintDialog::filledReport() const
{
    // Each call starts from a new definition, since fill() shrinks texts and never enlarges them
    // again.
    ReportDefinition report = ContractReport::definition();
    ContractReport::fill(report, ContractReport::recordValues(record()), logo());
    return report;
}
