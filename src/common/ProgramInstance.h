#pragma once
// What one running copy of the program holds for itself: the program folder, locked for as
// long as it runs, and a process that hears of a full disk or a size limit as a write error.
#include <QString>

namespace ProgramInstance {

// Where the system refuses to let a file grow (a size limit, a quota) it would end the
// process with SIGXFSZ; ignored, the write fails with an error the program reports.
void ignoreFileSizeSignal();

// The message a second copy started on a folder in use shows before it ends.
extern const QString kFolderInUse;
// The lock file's name in the program folder.
extern const QString kLockFileName;

// The program folder's lock: one copy at a time works on one folder's archives. The lock is
// the system's record lock on the lock file, held as long as the copy runs: a copy that ends
// without releasing it (a crash, a kill) releases it all the same, and the next copy takes it
// over.
class FolderLock
{
public:
    FolderLock();
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;
    // False only when another running copy holds the folder. A folder where no lock file
    // can be made (read-only) is not refused: nothing can be written there anyway.
    bool acquire();
    // Releases the lock and removes the lock file.
    void release();
    bool isLocked() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace ProgramInstance
