/*
 * Fills the card page from a CardContent and hands the work to ReportOutput::send as a function,
 * so the page is laid out inside that call; the two card functions only choose content and PDF
 * name.
 */
#include "common/report/CardPrinting.h"

namespace CardPrinting {

bool send(const CardContent &content, ReportTarget where, const QString &pdfName, QWidget *parent)
{
    return ReportOutput::send(
        [&] { return ReportPreparer::prepare(CardReport::definition(content)); }, where, pdfName,
        parent);
}

void customerCard(const Record &customer, ReportTarget where, QWidget *parent)
{
    send(CardReport::customer(customer), where, QStringLiteral("Cliente.pdf"), parent);
}

void supplierCard(const Record &supplier, ReportTarget where, QWidget *parent)
{
    send(CardReport::supplier(supplier), where, QStringLiteral("Fornitore.pdf"), parent);
}

} // namespace CardPrinting
