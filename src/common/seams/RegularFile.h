#pragma once
// Only regular files are read: a FIFO, a device or a socket under a file's name would block
// the program or never end, so each is treated as a missing file.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace RegularFile {
// True when path names a regular file (a link to one counts).
bool is(const QString &path);
// True when something other than a regular file is there (a folder, a FIFO, a device).
bool isSpecial(const QString &path);
// The whole file; nothing when it is missing, unreadable, not a regular file or larger than
// limit bytes. It is checked on the opened file itself, so nothing swapped in between the
// check and the read is ever read.
std::optional<QByteArray> read(const QString &path, qint64 limit = qint64(256) << 20);
// The picture in the file; a null picture when it cannot be read as one.
QImage image(const QString &path);
} // namespace RegularFile
