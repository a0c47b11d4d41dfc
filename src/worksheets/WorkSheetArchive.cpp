/*
 * Names a year's archive file: "2024" gives "2024.lav", with the year unchecked.
 */
#include "worksheets/WorkSheetArchive.h"

#include "common/seams/ProgramFolder.h"

namespace WorkSheetArchive {

QString path(const QString &year) { return ProgramFolder::file(year + QStringLiteral(".lav")); }

} // namespace WorkSheetArchive
