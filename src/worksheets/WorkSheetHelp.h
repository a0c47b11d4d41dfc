#pragma once
// The help of the work-sheet area, shown by the year chooser and the work-sheet window.
#include <QString>

namespace WorkSheetHelp {
extern const char kTitle[]; // "Emissione Schede di Lavoro."
extern const char kText[];  // eleven paragraphs separated by CR LF CR LF
QString title();
QString text();
} // namespace WorkSheetHelp
