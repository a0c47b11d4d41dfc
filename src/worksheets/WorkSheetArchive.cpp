#include "worksheets/WorkSheetArchive.h"

#include "common/FormBinder.h"
#include "common/Services.h"
#include "common/Text.h"

namespace WorkSheetArchive {

QString path(const QString &year) { return ProgramFolder::file(year + QStringLiteral(".lav")); }

QString openedBy(QWidget *window)
{
    return window ? Text::trim(FormBinder::namedText(window, QStringLiteral("lblFile")))
                  : QString();
}

} // namespace WorkSheetArchive
