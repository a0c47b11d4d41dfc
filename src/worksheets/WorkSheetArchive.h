#pragma once
// The yearly work-sheet archive "<year>.lav" in the program folder.
#include <QString>

namespace WorkSheetArchive {
// Program folder + year + ".lav".
QString path(const QString &year);
} // namespace WorkSheetArchive
