#pragma once
// The help of the work-sheet area, shown by the year chooser and the work-sheet window.
#include <QString>

namespace WorkSheetHelp {
QString title(); // "Emissione Schede di Lavoro."
QString text();  // eleven paragraphs separated by CR LF CR LF
} // namespace WorkSheetHelp
