#include "documents/lists/TfrmRiepAnnuale.h"

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *parent)
    : InvoiceSummaryWindow(
          {QStringLiteral("frmRiepAnnuale"),
           QStringLiteral(" Rudadava Quorvana 3.0 - Riepilogo annuale fatture emesse"),
           QStringLiteral("Fatture emesse nell'anno solare."), QStringLiteral("Fatture emesse nell'anno "),
           {},
           {}},
          parent)
{
}
