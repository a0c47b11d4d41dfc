#pragma once
// The yearly work-sheet archive "<year>.lav" in the program folder.
#include <QString>

class QWidget;

namespace WorkSheetArchive {
// Program folder + year + ".lav".
QString path(const QString &year);
// The archive a window has open: its hidden lblFile, trimmed (empty without a window).
QString openedBy(QWidget *window);
} // namespace WorkSheetArchive
