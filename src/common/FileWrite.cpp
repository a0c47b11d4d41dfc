#include "common/FileWrite.h"

#include <QSaveFile>

namespace FileWrite {

bool whole(const QString &path, const QByteArray &bytes, QString *error)
{
    return streamed(
        path, [&bytes](const Sink &sink) { return sink(bytes); }, error);
}

bool streamed(const QString &path, const std::function<bool(const Sink &)> &produce, QString *error)
{
    QSaveFile file(path);
    auto fail = [&] {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const Sink sink = [&file](const QByteArray &piece) {
        return file.write(piece) == piece.size();
    };
    // The flush is checked here: a failure of the final flush inside commit() would go
    // unnoticed and a cut file would replace the old one.
    if (!produce(sink) || !file.flush())
        return fail();
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace FileWrite
