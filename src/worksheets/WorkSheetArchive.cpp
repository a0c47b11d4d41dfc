#include "worksheets/WorkSheetArchive.h"

#include "common/kit/Services.h"

namespace WorkSheetArchive {

QString path(const QString &year) { return ProgramFolder::file(year + QStringLiteral(".lav")); }

} // namespace WorkSheetArchive
