#pragma once
// Print, preview and PDF of the customer and supplier cards ("Cliente.pdf", "Fornitore.pdf").
// The card commands cmdStampa, cmdAnteprima and cmdPDF call these with the card window.
class QWidget;

enum class CardOutput { Print, Preview, Pdf };

namespace CardPrinting {
void customerCard(QWidget *card, CardOutput output);
void supplierCard(QWidget *card, CardOutput output);
} // namespace CardPrinting
