#pragma once
// What one running copy of the program holds for itself: the program folder, locked for as
// long as it runs, and a process that hears of a full disk or a size limit as a write error.
#include <QLockFile>
#include <QString>

namespace ProgramInstance {

// Where the system refuses to let a file grow (a size limit, a quota) it would end the
// process with SIGXFSZ; ignored, the write fails with an error the program reports.
void ignoreFileSizeSignal();

// The message a second copy started on a folder in use shows before it ends.
extern const QString kFolderInUse;
// The lock file's name in the program folder.
extern const QString kLockFileName;

// The program folder's lock: one copy at a time works on one folder's archives. A lock left
// by a copy that ended without releasing it (a crash, a kill) is taken over.
class FolderLock
{
public:
    FolderLock();
    // False only when another running copy holds the folder. A folder where no lock file
    // can be made (read-only) is not refused: nothing can be written there anyway.
    bool acquire();
    void release();
    bool isLocked() const { return m_lock.isLocked(); }

private:
    QLockFile m_lock;
};

} // namespace ProgramInstance
