#pragma once
// The one-page item card report ("Scheda informativa", "SCHEDA ARTICOLO"), laid out as the
// customer and supplier card report, and its print and PDF ("Articolo.pdf") commands.
#include "common/ReportOutput.h"
#include "contacts/CardReport.h"

class QWidget;

namespace WarehouseReport {
// What the item card shows, trimmed, as the 24 report rows.
CardContent content(QWidget *card);
// Fills the report from the card and prints it.
void print(QWidget *card);
// Fills the report from the card, writes "Articolo.pdf" and offers to open it.
void pdf(QWidget *card);
// Fills the report from the card and sends it to `where`.
void send(QWidget *card, ReportTarget where);
} // namespace WarehouseReport
