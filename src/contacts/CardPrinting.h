#pragma once
// Print, preview and PDF of the customer and supplier cards ("Cliente.pdf", "Fornitore.pdf").
// The card commands cmdStampa, cmdAnteprima and cmdPDF call these with the card window.
#include "common/ReportOutput.h"

class QWidget;

namespace CardPrinting {
void customerCard(QWidget *card, ReportTarget output);
void supplierCard(QWidget *card, ReportTarget output);
} // namespace CardPrinting
