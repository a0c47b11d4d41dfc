#include "contacts/CardPrinting.h"

#include "common/ReportOutput.h"
#include "common/Services.h"
#include "contacts/CardReport.h"

namespace {

// Fills the card report from what the card shows and sends it where the command asks. A PDF
// that cannot be written is reported by the report output, never as a success.
void output(const CardContent &content, CardOutput where, const QString &pdfName, QWidget *card)
{
    const PreparedReport report = ReportPreparer::prepare(CardReport::definition(content));
    switch (where) {
    case CardOutput::Print:
        ReportOutput::printReport(report, card);
        break;
    case CardOutput::Preview:
        ReportOutput::previewReport(report, card);
        break;
    case CardOutput::Pdf:
        ReportOutput::exportPdf(report, pdfName);
        break;
    }
}

// An unexpected failure is reported as the output's own failure.
void reportFailure(CardOutput where)
{
    if (where == CardOutput::Pdf)
        Msg::error(ReportMessages::kPdfFailed);
    else
        Msg::warning(ReportMessages::kPrintFailed);
}

} // namespace

namespace CardPrinting {

void customerCard(QWidget *card, CardOutput where)
{
    try {
        output(CardReport::customer(card), where, QStringLiteral("Cliente.pdf"), card);
    } catch (...) {
        reportFailure(where);
    }
}

void supplierCard(QWidget *card, CardOutput where)
{
    try {
        output(CardReport::supplier(card), where, QStringLiteral("Fornitore.pdf"), card);
    } catch (...) {
        reportFailure(where);
    }
}

} // namespace CardPrinting
