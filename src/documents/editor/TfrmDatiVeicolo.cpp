/*
 * Fills the shared transport-data dialog with six plain edits for invoices and quotes; building
 * the rows and applying the texts is left to the base class.
 */
#include "documents/editor/TfrmDatiVeicolo.h"

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *parent) : TfrmDatiVeicolo(TransportTexts(), parent) {}

// Captions and field names differ in meaning: the carrier is stored under Marca and the number of
// packages under Targa, so match entries by field, not by caption.
TfrmDatiVeicolo::TfrmDatiVeicolo(const TransportTexts &texts, QWidget *parent)
    : TransportDataDialog(
          QStringLiteral(" Altre informazioni"),
          {
              {"txtVeicolo", "Destinazione merce:", 50, "Veicolo", {}, {}},
              {"txtMarca", "Vettore:", 50, "Marca", {}, {}},
              {"txtColore", "Aspetto esteriore dei beni:", 50, "Colore", {}, {}},
              {"txtImmatricolazione", "Porto:", 30, "Immatricolazione", {}, {}},
              {"txtAlimentazione", "Causale del trasporto:", 50, "Alimentazione", {}, {}},
              {"txtTarga", "Numero colli:", 30, "Targa", {}, {}},
          },
          texts, parent)
{
    setObjectName(QStringLiteral("frmDatiVeicolo"));
}
