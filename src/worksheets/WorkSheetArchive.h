#pragma once
// The yearly work-sheet archive "<year>.lav" in the program folder.
#include "common/YearArchive.h"

#include <QString>

class QWidget;

namespace WorkSheetArchive {
// Program folder + year + ".lav".
QString path(const QString &year);
// The archive a work-sheet window has open: its own hidden lblFile, trimmed (empty without a
// window).
QString openedBy(QWidget *window);
// The archive and year the work-sheet window has open, as it hands them to the windows it
// opens.
YearArchive of(QWidget *sheetWindow);
} // namespace WorkSheetArchive
