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

YearArchive of(QWidget *sheetWindow)
{
    if (!sheetWindow)
        return {};
    return {openedBy(sheetWindow),
            Text::trim(FormBinder::namedText(sheetWindow, QStringLiteral("lblAnno")))};
}

} // namespace WorkSheetArchive
