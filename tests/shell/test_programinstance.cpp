// One running copy per program folder, and a size limit that fails writes instead of ending
// the process. Each case runs a second process (fork), as a second copy would be.
#include "TestSupport.h"
#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"
#include "shell/ProgramInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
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
    EXPECT_EQ(second.refusal(), ProgramInstance::kFolderInUse);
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

// A lock that cannot be written refuses the start with a message that names the file: a
// folder where no file can be made (read-only), or a full disk when the lock is written.
TEST(FolderLock, ALockThatCannotBeWrittenRefusesTheStart)
{
    ProgramFolder::setOverride(QStringLiteral("/proc/self"));
    {
        ProgramInstance::FolderLock lock;
        EXPECT_FALSE(lock.acquire());
        EXPECT_FALSE(lock.isLocked());
        EXPECT_TRUE(lock.refusal().startsWith(
            QStringLiteral("Attenzione: il programma non pu\u00F2 essere avviato")));
        EXPECT_TRUE(lock.refusal().contains(QStringLiteral("/proc/self/Quorvana.lock")));
    }
    ProgramFolder::setOverride(QString());

    TestFolder dir;
    FileSizeLimit full(0);
    ProgramInstance::FolderLock lock;
    EXPECT_FALSE(lock.acquire());
    EXPECT_TRUE(lock.refusal().contains(QStringLiteral("disco non sia pieno")));
}

// Whatever a copy that is gone left behind is stale and taken over: an empty lock, garbage, a
// folder, a FIFO (never opened: no hang), one naming a process of this computer that no longer
// runs, one from another computer not renewed for longer than the renewal allows. The lock
// taken names this copy and is its user's alone.
TEST(FolderLock, AStaleLockIsTakenOver)
{
    TestFolder dir;
    const QString path = dir.file(ProgramInstance::kLockFileName);
    const QString here = QSysInfo::machineHostName();
    const QDateTime now = Clock::now();
    const struct {
        const char *what;
        std::function<void()> make;
    } cases[] = {
        {"empty", [&] { dir.write(ProgramInstance::kLockFileName, QByteArray()); }},
        {"garbage", [&] { dir.write(ProgramInstance::kLockFileName, "\x01\xFFzz\n=="); }},
        {"folder", [&] { QDir(dir.path()).mkdir(ProgramInstance::kLockFileName); }},
        {"fifo", [&] { mkfifo(QFile::encodeName(path).constData(), 0600); }},
        {"process gone",
         [&] {
             dir.write(ProgramInstance::kLockFileName,
                       ProgramInstance::lockText(here, 999999999, now));
         }},
        {"other computer, old",
         [&] {
             dir.write(
                 ProgramInstance::kLockFileName,
                 ProgramInstance::lockText(QStringLiteral("ufficio-2"), 4242, now.addSecs(-3600)));
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.setFileTime(now.addSecs(-3600), QFileDevice::FileModificationTime);
         }},
        // Longer than the text that replaces it: nothing of it may be left at the end.
        {"process gone, longer text",
         [&] {
             dir.write(ProgramInstance::kLockFileName,
                       ProgramInstance::lockText(here, 999999999, now) +
                           "note=" + QByteArray(5000, 'z') + "\n");
         }},
    };
    alarm(20); // a FIFO opened for good would hang here
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        ProgramInstance::FolderLock lock;
        ASSERT_TRUE(lock.acquire()) << qPrintable(lock.refusal());
        EXPECT_TRUE(QFileInfo(path).isFile());
        const QByteArray text = dir.read(ProgramInstance::kLockFileName);
        EXPECT_TRUE(text.startsWith("host=" + here.toUtf8() +
                                    "\npid=" + QByteArray::number(qint64(getpid())) + "\ntime="));
        EXPECT_EQ(text.count('\n'), 3) << text.constData();
        EXPECT_TRUE(text.endsWith('\n')) << text.constData();
        EXPECT_EQ(QFileInfo(path).permissions() & 0x7777,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                      QFileDevice::WriteUser);
        lock.release();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    alarm(0);
}

// A lock name that is a hard link to a file elsewhere (a stale lock's text in it, so that it
// would be taken over) is never written through: the name is replaced by a lock of this copy's
// own, owner-only even under a umask that takes nothing away, and the other file keeps its
// bytes.
TEST(FolderLock, AHardLinkedLockIsReplacedAndTheLinkedFileKept)
{
    TestFolder dir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/dati.txt");
    const QString path = dir.file(ProgramInstance::kLockFileName);
    const QByteArray kept =
        ProgramInstance::lockText(QSysInfo::machineHostName(), 999999999, Clock::now());
    ASSERT_TRUE(writeFile(outside, kept));
    ASSERT_EQ(link(QFile::encodeName(outside).constData(), QFile::encodeName(path).constData()), 0);
    const mode_t mask = umask(0);
    ProgramInstance::FolderLock lock;
    const bool taken = lock.acquire();
    umask(mask);
    ASSERT_TRUE(taken) << qPrintable(lock.refusal());
    QFile o(outside);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(o.readAll(), kept);
    struct stat st {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(dir.read(ProgramInstance::kLockFileName)
                    .contains("\npid=" + QByteArray::number(qint64(getpid())) + "\n"));
    lock.release();
}

// A lock renewed lately by a copy on another computer cannot be told from a live one: the
// start is refused with the name of the file to remove should that copy no longer run.
TEST(FolderLock, ARecentLockOfAnotherComputerNamesTheFileToRemove)
{
    TestFolder dir;
    const QString path = dir.file(ProgramInstance::kLockFileName);
    const QByteArray before =
        ProgramInstance::lockText(QStringLiteral("ufficio-2"), 4242, Clock::now());
    dir.write(ProgramInstance::kLockFileName, before);
    ProgramInstance::FolderLock lock;
    EXPECT_FALSE(lock.acquire());
    EXPECT_TRUE(lock.refusal().contains(QStringLiteral("\"ufficio-2\"")));
    EXPECT_TRUE(lock.refusal().contains(QStringLiteral("eliminare il file \"") + path + u'"'));
    EXPECT_EQ(dir.read(ProgramInstance::kLockFileName), before);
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
