#include "documents/lists/TfrmRiepMensile.h"

TfrmRiepMensile::TfrmRiepMensile(QWidget *parent)
    : InvoiceSummaryWindow(
          {QStringLiteral("frmRiepMensile"),
           QStringLiteral(" Rudadava Quorvana 3.0 - Riepilogo mensile fatture emesse"),
           QStringLiteral("Fatture emesse nel mese."), QStringLiteral("Fatture emesse nel mese di "),
           {QStringLiteral("GENNAIO"),   QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
             QStringLiteral("APRILE"),    QStringLiteral("MAGGIO"),   QStringLiteral("GIUGNO"),
             QStringLiteral("LUGLIO"),    QStringLiteral("AGOSTO"),   QStringLiteral("SETTEMBRE"),
             QStringLiteral("OTTOBRE"),   QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")},
           QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")},
          parent)
{
}
