#pragma once
// What one running copy of the program holds for itself: the program folder, locked for as
// long as it runs, and a process that hears of a full disk or a size limit as a write error.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>

class QTimer;

namespace ProgramInstance {

// Where the system refuses to let a file grow (a size limit, a quota) it would end the
// process with SIGXFSZ; ignored, the write fails with an error the program reports.
void ignoreFileSizeSignal();

// The message a second copy started on a folder in use shows before it ends.
extern const QString kFolderInUse;
// The lock file's name in the program folder.
extern const QString kLockFileName;
// How long a lock left by a copy on another computer stays live without being renewed.
constexpr int kForeignLockMinutes = 10;

// The program folder's lock "Quorvana.lock": one copy at a time works on one folder's
// archives. The running copy holds the file locked (flock) and keeps in it its computer, its
// process number and the time, renewed every minute. A lock file that no running copy holds
// (a crash, a kill, a power cut: empty, cut short, garbage, or one that names a process gone)
// is stale and taken over; so is anything but a regular file under that name (a FIFO is
// never opened). One written by a copy on another computer counts as live while it is
// renewed; when it is not, it is taken over.
class FolderLock
{
public:
    FolderLock();
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // False when the program must not start: another copy holds the folder (kFolderInUse),
    // the lock cannot be written (a read-only folder, a full disk), or it cannot be told
    // whether the copy that made it still runs. refusal() then gives the message to show.
    bool acquire();
    void release();
    bool isLocked() const { return m_fd >= 0; }
    QString refusal() const { return m_refusal; }
    // Writes the time into the lock again (the running copy does so every minute).
    bool renew();

private:
    bool refuse(const QString &message);
    bool takeOver(int fd, const QByteArray &content);
    QString m_path;
    QString m_refusal;
    int m_fd = -1;
    std::unique_ptr<QTimer> m_renewal;
};

// The lock's text: the computer, the process number and the time.
QByteArray lockText(const QString &host, qint64 pid, const QDateTime &when);

} // namespace ProgramInstance
