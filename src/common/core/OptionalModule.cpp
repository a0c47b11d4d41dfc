#include "common/core/OptionalModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QPluginLoader>

namespace OptionalModule {

namespace {
QString g_folder;
// Every module asked for, by path, loaded or not: a missing one is looked for once.
QHash<QString, QObject *> &loaded()
{
    static QHash<QString, QObject *> modules;
    return modules;
}
} // namespace

QString folder() { return g_folder.isEmpty() ? QCoreApplication::applicationDirPath() : g_folder; }

void setFolder(const QString &folder) { g_folder = folder; }

QObject *load(const char *name)
{
    const QString path = folder() + u'/' + QLatin1String(name);
    const auto it = loaded().constFind(path);
    if (it != loaded().constEnd())
        return *it;
    // The plugin loader keeps the library loaded and its object alive until the program ends.
    QPluginLoader loader(path);
    QObject *module = loader.instance();
    if (!module)
        qWarning("Modulo %s non disponibile: %s", name, qPrintable(loader.errorString()));
    loaded().insert(path, module);
    return module;
}

} // namespace OptionalModule
