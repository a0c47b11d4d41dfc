#pragma once
// Every file the program writes (settings, password, logo, PDF, exports) is written whole or
// not at all: beside the old file, synced, then renamed over it.
#include <QByteArray>
#include <QString>

namespace FileWrite {
// Replaces the file at path with bytes. False, with the old file (or no file) left as it
// was and no temporary file behind, when any step fails (a full disk, a size limit, no
// right to write); error then tells why.
bool whole(const QString &path, const QByteArray &bytes, QString *error = nullptr);
} // namespace FileWrite
