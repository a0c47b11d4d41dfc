/*
 * Supplies the constant descriptions that tell the print dialogs and the report which texts,
 * window settings and transport box belong to a document. Each accessor returns a reference to one
 * function-local static, built at its first call and shared by later callers, so the reference
 * stays valid while the program runs.
 */
#include "documents/printing/DocumentReport.h"

// The three printed kinds of document: the texts that differ.
namespace DocumentReport {

namespace {

// Shared by the quote and the transport document; the invoice spells out its own lines because
// they name its button.
QStringList pressPrint()
{
    return {QStringLiteral("Premere il pulsante Stampa per"),
            QStringLiteral("dare avvio alla stampa su carta"),
            QStringLiteral("oppure premere Annulla per"),
            QStringLiteral("annullare l'operazione.")};
}

} // namespace

const DocumentReportKind &invoice()
{
    // Leaves out the last member, so transport keeps its default, TransportBlock::Goods.
    static const DocumentReportKind kind{
        QStringLiteral("Fattura"),
        QStringLiteral("Fattura n. "),
        QStringLiteral("TOT. FATTURA"),
        {QStringLiteral("Fattura.pdf"),
         QStringLiteral("Stampa fattura"),
         QStringLiteral("Stampa fattura"),
         QStringLiteral("Stampa fattura"),
         {QStringLiteral("Premere il pulsante Stampa fattura"),
          QStringLiteral("per dare avvio alla stampa su carta"),
          QStringLiteral("oppure premere Annulla per"), QStringLiteral("annullare l'operazione.")},
         20,
         QSize(364, 283),
         true},
    };
    return kind;
}

const DocumentReportKind &quote()
{
    static const DocumentReportKind kind{
        QStringLiteral("Preventivo"),
        QStringLiteral("Preventivo n. "),
        QStringLiteral("TOT. PREVENTIVO"),
        {QStringLiteral("Preventivo.pdf"), QStringLiteral("Stampa preventivo"),
         QStringLiteral("Stampa preventivo"), QStringLiteral("Stampa"), pressPrint()},
    };
    return kind;
}

const DocumentReportKind &transport()
{
    // Carriage has to be named here, since the default would select the goods fields.
    static const DocumentReportKind kind{
        QStringLiteral("Documento di Trasporto"),
        QStringLiteral("Documento di Trasporto n. "),
        QStringLiteral("TOT. DDT"),
        {QStringLiteral("DDT.pdf"), QStringLiteral("Stampa Documento di Trasporto"),
         QStringLiteral("Stampa DDT"), QStringLiteral("Stampa"), pressPrint()},
        TransportBlock::Carriage,
    };
    return kind;
}

} // namespace DocumentReport
