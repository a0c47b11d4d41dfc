#pragma once
// The printed work sheet: one A4 page with the logo, the number and payment boxes, the
// customer, installation, start and return boxes, the free-text boxes, the state and return
// flag, the signatures and a footer, filled from the work sheet's record.
#include "common/core/Record.h"
#include "common/report/ReportDefinition.h"

namespace WorkSheetReport {
// The report "Scheda di Lavoro" with every object in place and the fixed texts set.
ReportDefinition definition();
// Writes every variable object from the work sheet's record (trimmed), the logo and the
// moment of printing (the clock's now). User texts are never read as mark-up.
void fill(ReportDefinition &report, const Record &sheet, const QImage &logo);
// "Scheda_di_Lavoro.pdf"
QString pdfFileName();
} // namespace WorkSheetReport
