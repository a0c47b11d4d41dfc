#pragma once
// Every file the program writes (settings, password, logo, PDF, exports) is written whole or
// not at all: beside the old file, synced, then renamed over it. Every file the program makes
// is its user's alone (0600): archives, settings and exports hold tax codes and IBANs.
#include <QByteArray>
#include <QString>
#include <functional>

namespace FileWrite {
// The permissions of every file the program creates.
constexpr unsigned kOwnerOnly = 0600;

// Replaces the file at path with bytes, owner-only. True only once the bytes and the new
// name are on the disk. False, with the old file (or no file) left as it was and no
// temporary file behind, when any step fails (a full disk, a size limit, no right to write);
// error then tells why.
bool whole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Puts a file's written bytes on the disk (fdatasync).
bool syncData(int fd);
// Puts the folder entries of the folder holding path on the disk, so a file just created,
// renamed or removed there stays so after a power cut.
bool syncFolderOf(const QString &path);
// Writes one piece of the new file; false when it could not be written whole.
using Sink = std::function<bool(const QByteArray &piece)>;
// whole() for a file made piece by piece: `produce` hands the pieces to the sink in order and
// answers false to give up. Nothing replaces the old file unless every piece was written.
bool streamed(const QString &path, const std::function<bool(const Sink &)> &produce,
              QString *error = nullptr);
} // namespace FileWrite
