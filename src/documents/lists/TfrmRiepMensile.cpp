/*
 * Describes the monthly summary to InvoiceSummaryWindow, which offers the twelve names as choices
 * and puts the period and the year after the title prefix. The names stand in calendar order,
 * GENNAIO at index 0 and DICEMBRE at index 11, and must stay so.
 */
#include "documents/lists/TfrmRiepMensile.h"

#include "common/core/Caption.h"

TfrmRiepMensile::TfrmRiepMensile(YearArchive archive, QWidget *parent)
    : InvoiceSummaryWindow(
          {QStringLiteral("frmRiepMensile"),
           Caption::of(QStringLiteral("Riepilogo mensile fatture emesse")),
           QStringLiteral("Fatture emesse nel mese."),
           QStringLiteral("Fatture emesse nel mese di "),
           {QStringLiteral("GENNAIO"), QStringLiteral("FEBBRAIO"), QStringLiteral("MARZO"),
            QStringLiteral("APRILE"), QStringLiteral("MAGGIO"), QStringLiteral("GIUGNO"),
            QStringLiteral("LUGLIO"), QStringLiteral("AGOSTO"), QStringLiteral("SETTEMBRE"),
            QStringLiteral("OTTOBRE"), QStringLiteral("NOVEMBRE"), QStringLiteral("DICEMBRE")},
           QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")},
          std::move(archive), parent)
{
}
