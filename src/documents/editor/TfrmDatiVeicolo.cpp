#include "documents/editor/TfrmDatiVeicolo.h"

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *parent)
    : TransportDataDialog(
          QStringLiteral(" Altre informazioni"),
          {
              {"txtVeicolo", "Destinazione merce:", 50, "memVeicolo", {}, {}},
              {"txtMarca", "Vettore:", 50, "memMarca", {}, {}},
              {"txtColore", "Aspetto esteriore dei beni:", 50, "memColore", {}, {}},
              {"txtImmatricolazione", "Porto:", 30, "memImmatricolazione", {}, {}},
              {"txtAlimentazione", "Causale del trasporto:", 50, "memAlimentazione", {}, {}},
              {"txtTarga", "Numero colli:", 30, "memTarga", {}, {}},
          },
          {QStringLiteral("fatture"), QStringLiteral("preventivi")}, parent)
{
    setObjectName(QStringLiteral("frmDatiVeicolo"));
}
