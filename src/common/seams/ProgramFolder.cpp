/*
 * Builds paths from the override or, when it is empty, the executable's folder; "/opt/q" and
 * "/opt/q/" both give "/opt/q/".
 */
#include "common/seams/ProgramFolder.h"

#include <QCoreApplication>

namespace {
QString g_folder;
} // namespace

namespace ProgramFolder {

QString path()
{
    QString p = g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder;
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}

QString file(const QString &name) { return path() + name; }

void setOverride(const QString &folder) { g_folder = folder; }

} // namespace ProgramFolder
