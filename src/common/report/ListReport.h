#pragma once
// The printed list of every list window ("Riepilogo dati"): an A4 landscape page with the
// list's title, all its lines in a fixed-width font over as many pages as they need, and a
// footer with the date of printing.
#include "common/report/ReportDefinition.h"

#include <QStringList>

class QWidget;

namespace ListReport {
// The definition filled with a title and the lines, in the order given.
ReportDefinition definition(const QString &title, const QStringList &lines);
// Prepares the report and sends it to the printer; a missing printer, or any failure on the
// way, is reported.
void print(const QString &title, const QStringList &lines, QWidget *parent = nullptr);
// Report units (pixels at 96 dpi) to millimetres.
constexpr double kUnitMm = 25.4 / 96.0;
} // namespace ListReport
