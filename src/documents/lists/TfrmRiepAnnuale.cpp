/*
 * Describes the yearly summary to InvoiceSummaryWindow: the empty period list stands for the whole
 * year, so no prompt is given, and the title prefix ends where the year follows.
 */
#include "documents/lists/TfrmRiepAnnuale.h"

#include "common/core/Caption.h"

TfrmRiepAnnuale::TfrmRiepAnnuale(YearArchive archive, QWidget *parent)
    : InvoiceSummaryWindow({QStringLiteral("frmRiepAnnuale"),
                            Caption::of(QStringLiteral("Riepilogo annuale fatture emesse")),
                            QStringLiteral("Fatture emesse nell'anno solare."),
                            QStringLiteral("Fatture emesse nell'anno "),
                            {},
                            {}},
                           std::move(archive), parent)
{
}
