#pragma once
// Print, preview and PDF of the card report: the customer and supplier cards ("Cliente.pdf",
// "Fornitore.pdf"), and the page of any card that fills a CardContent of its own.
#include "common/report/CardReport.h"
#include "common/report/ReportOutput.h"

class QWidget;

namespace CardPrinting {
// Fills the card report with the content and sends it to `where` (dialogs over `parent`).
bool send(const CardContent &content, ReportTarget where, const QString &pdfName, QWidget *parent);
void customerCard(const Record &customer, ReportTarget where, QWidget *parent);
void supplierCard(const Record &supplier, ReportTarget where, QWidget *parent);
} // namespace CardPrinting
