#include "contracts/ContractPrintDialog.h"

#include "common/Layouts.h"
#include "contracts/ContractReport.h"

ContractPrintDialog::ContractPrintDialog(ReportTarget output, QWidget *card)
    : PrintDialog(kind(), output, card)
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
    ReportDefinition report = ContractReport::definition();
    const Record contract = sourceRecord(Layouts::contract());
    // The page names its values by the card's control names; each is the field behind it.
    ContractReport::fill(
        report,
        [&contract](const QString &control) {
            const RecordLayout &layout = contract.layout();
            for (int f = 0; f < layout.fieldCount(); ++f)
                if (layout.controlName(f) == control)
                    return contract.text(f);
            return QString();
        },
        logo());
    return report;
}
