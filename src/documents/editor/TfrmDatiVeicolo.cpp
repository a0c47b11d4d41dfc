#include "documents/editor/TfrmDatiVeicolo.h"

#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"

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
          {{"fatture", [] { return static_cast<QWidget *>(frmFatture); }},
           {"preventivi", [] { return static_cast<QWidget *>(frmPreventivi); }}},
          parent)
{
    setObjectName(QStringLiteral("frmDatiVeicolo"));
}
