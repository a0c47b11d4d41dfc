#include "contacts/CardPrinting.h"

#include "common/ReportOutput.h"
#include "contacts/CardReport.h"

namespace {

// Fills the card report from what the card shows and sends it where the command asks.
void output(const std::function<CardContent()> &content, ReportTarget where,
            const QString &pdfName, QWidget *card)
{
    ReportOutput::send(
        [&] { return ReportPreparer::prepare(CardReport::definition(content())); }, where,
        pdfName, card);
}

} // namespace

namespace CardPrinting {

void customerCard(QWidget *card, ReportTarget where)
{
    output([card] { return CardReport::customer(card); }, where, QStringLiteral("Cliente.pdf"),
           card);
}

void supplierCard(QWidget *card, ReportTarget where)
{
    output([card] { return CardReport::supplier(card); }, where, QStringLiteral("Fornitore.pdf"),
           card);
}

} // namespace CardPrinting
