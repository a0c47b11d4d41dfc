#include "common/ProgramInstance.h"

#include "common/Services.h"

#include <csignal>

namespace ProgramInstance {

const QString kFolderInUse =
    QStringLiteral("Attenzione: il programma \u00E8 gi\u00E0 in uso su questa cartella.\n\r\n\r"
                   "Un'altra copia del programma sta lavorando sugli stessi archivi: "
                   "chiuderla prima di avviarne una nuova.");

const QString kLockFileName = QStringLiteral("Quorvana.lock");

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

FolderLock::FolderLock() : m_lock(ProgramFolder::file(kLockFileName))
{
    // The lock lasts as long as the copy runs, however long: never stale by age, only when
    // the copy that made it is gone.
    m_lock.setStaleLockTime(0);
}

bool FolderLock::acquire()
{
    if (m_lock.tryLock(0))
        return true;
    return m_lock.error() != QLockFile::LockFailedError;
}

void FolderLock::release() { m_lock.unlock(); }

} // namespace ProgramInstance
