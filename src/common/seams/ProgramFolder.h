#pragma once
// The program folder: every file of the program is found there. Tests point it elsewhere.
#include <QString>

namespace ProgramFolder {
// The folder of the executable, with a trailing '/'.
QString path();
// path() + name
QString file(const QString &name);
// Tests point the program at a folder of their own; an empty text restores the default.
void setOverride(const QString &folder);
} // namespace ProgramFolder
