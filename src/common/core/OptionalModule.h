#pragma once
// The parts of the program that bring large libraries of their own (the alert sound, the income
// chart, the printer and its preview) are modules beside the executable, loaded the first time
// they are needed: the program starts, and shows its login window, without those libraries.
// A module that is missing or does not load gives nullptr; its caller carries on without it
// (no sound, no chart, no printer), never a crash.
#include <QObject>
#include <QString>

namespace OptionalModule {

// The folder the modules are found in: the executable's own unless set (the tests point it at
// the built program's folder; an empty text restores the default).
QString folder();
void setFolder(const QString &folder);

// The plugin object of the module `name` in folder(), loaded on the first call and kept for the
// whole run; nullptr when the module is missing or broken (looked for once).
QObject *load(const char *name);

template <typename Interface> Interface *get(const char *name)
{
    return qobject_cast<Interface *>(load(name));
}

} // namespace OptionalModule
