#pragma once
// The one-page item card report ("Scheda informativa", "SCHEDA ARTICOLO"), laid out as the
// customer and supplier card report and filled from the item's record, and its print and PDF
// ("Articolo.pdf") commands.
#include "common/report/CardReport.h"
#include "common/report/ReportOutput.h"

class QWidget;

namespace WarehouseReport {
// The item's record as the 24 report rows.
CardContent content(const Record &item);
// Fills the report from the record and sends it to `where` (dialogs over `parent`).
void send(const Record &item, ReportTarget where, QWidget *parent);
} // namespace WarehouseReport
