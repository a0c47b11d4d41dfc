/*
 * Describes the quarterly summary to InvoiceSummaryWindow: four choices in calendar order, each
 * naming its three months. The chosen one follows the title prefix, which therefore ends in a
 * space, and the year comes after it.
 */
#include "documents/lists/TfrmRiepTrimestrale.h"

#include "common/core/Caption.h"

TfrmRiepTrimestrale::TfrmRiepTrimestrale(YearArchive archive, QWidget *parent)
    : InvoiceSummaryWindow(
          {QStringLiteral("frmRiepTrimestrale"),
           Caption::of(QStringLiteral("Riepilogo trimestrale fatture emesse")),
           QStringLiteral("Fatture emesse nel trimestre."),
           QStringLiteral("Fatture emesse nel trimestre di "),
           {QStringLiteral("GENNAIO, FEBBRAIO, MARZO"), QStringLiteral("APRILE, MAGGIO, GIUGNO"),
            QStringLiteral("LUGLIO, AGOSTO, SETTEMBRE"),
            QStringLiteral("OTTOBRE, NOVEMBRE, DICEMBRE")},
           QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza.")},
          std::move(archive), parent)
{
}
