// One running copy per program folder, and a size limit that fails writes instead of ending
// the process. Each case runs a second process (fork), as a second copy would be.
#include "common/ProgramInstance.h"
#include "common/RecordFile.h"
#include "common/Layouts.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs body in a child process; its exit status, or -signal when a signal ended it.
template <class F> int inChild(F body)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

} // namespace

TEST(FolderLock, ASecondCopyOnTheSameFolderIsRefusedUntilTheFirstEnds)
{
    TestFolder dir;
    int toChild[2], toParent[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(toParent), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) { // the first copy: takes the folder, holds it until told to end
        ProgramInstance::FolderLock lock;
        const char got = lock.acquire() ? 'y' : 'n';
        (void)!write(toParent[1], &got, 1);
        char go = 0;
        (void)!read(toChild[0], &go, 1);
        _exit(go == 'k' ? 0 : 1); // 'k': ends without releasing, as a killed copy
    }
    char got = 0;
    ASSERT_EQ(read(toParent[0], &got, 1), 1);
    ASSERT_EQ(got, 'y');
    EXPECT_TRUE(QFile::exists(dir.file(ProgramInstance::kLockFileName)));

    ProgramInstance::FolderLock second;
    EXPECT_FALSE(second.acquire()) << "a second copy opened a folder in use";
    EXPECT_FALSE(second.isLocked());
    EXPECT_TRUE(ProgramInstance::kFolderInUse.startsWith(
        QStringLiteral("Attenzione: il programma \u00E8 gi\u00E0 in uso su questa cartella.")));

    // The first copy ends without releasing (killed): its lock is stale and taken over.
    const char end = 'k';
    (void)!write(toChild[1], &end, 1);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_TRUE(second.acquire());
    EXPECT_TRUE(second.isLocked());
    second.release();
    EXPECT_FALSE(QFile::exists(dir.file(ProgramInstance::kLockFileName)));
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]})
        close(fd);
}

// Two locks on one folder in one process: the second is refused, and the first, released,
// leaves the folder to it.
TEST(FolderLock, ASecondLockInTheSameProcessIsRefused)
{
    TestFolder dir;
    ProgramInstance::FolderLock first;
    ASSERT_TRUE(first.acquire());
    ProgramInstance::FolderLock second;
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(first.isLocked());
    first.release();
    EXPECT_TRUE(second.acquire());
    EXPECT_TRUE(QFile::exists(dir.file(ProgramInstance::kLockFileName)));
}

// A folder where no lock can be made (read-only) is not refused: nothing is written there.
TEST(FolderLock, AFolderWithoutRoomForTheLockIsNotRefused)
{
    ProgramFolder::setOverride(QStringLiteral("/proc/self"));
    ProgramInstance::FolderLock lock;
    EXPECT_TRUE(lock.acquire());
    ProgramFolder::setOverride(QString());
}

// With SIGXFSZ at its default a write beyond the size limit ends the process; the program
// ignores it, so the write fails, the record file says so and the process goes on.
TEST(FileSizeSignal, AWriteBeyondTheLimitFailsAndTheProcessGoesOn)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("Clienti.pro"));
    auto appendBeyondLimit = [&] {
        rlimit lim{};
        getrlimit(RLIMIT_FSIZE, &lim);
        lim.rlim_cur = 1000;
        setrlimit(RLIMIT_FSIZE, &lim);
        RecordFile file(path, Layouts::customer());
        return file.append(Record(Layouts::customer())) == 0 ? 7 : 0;
    };
    EXPECT_EQ(inChild([&] {
                  std::signal(SIGXFSZ, SIG_DFL);
                  return appendBeyondLimit();
              }),
              -SIGXFSZ);
    EXPECT_EQ(inChild([&] {
                  ProgramInstance::ignoreFileSizeSignal();
                  return appendBeyondLimit();
              }),
              7);
    EXPECT_EQ(QFile(path).size(), 0);
}
