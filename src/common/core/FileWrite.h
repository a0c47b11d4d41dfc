#pragma once
// Every file the program writes (settings, password, logo, PDF, exports) is written whole or
// not at all: beside the old file, synced, then renamed over it. Every file the program makes
// is its user's alone (0600): archives, settings and exports hold tax codes and IBANs.
#include <QByteArray>
#include <QString>
#include <cerrno>
#include <functional>

namespace FileWrite {
// The permissions of every file the program creates.
constexpr unsigned kOwnerOnly = 0600;

// Replaces the file at path with bytes, owner-only. A path that is a symbolic link is refused
// (false): the link is never written through, nor replaced. True only once the bytes and the new
// name are on the disk. False, with the old file (or no file) left as it was and no
// temporary file behind, when any step fails (a full disk, a size limit, no right to write);
// error then tells why.
//
// The new name is on the disk only once the folder is synced after the rename. Until then the
// old file keeps a second name beside it ("<file>.<six hex digits>", a name nothing had), so
// that a folder that cannot be synced has the rename taken back: the old file goes back under
// its name (or, where there was none, the new name goes) before the failure is told, and the
// settings, the password or an export are as the message says. The folder is opened before
// anything is renamed: one that cannot be opened stops the write with the old file in place.
// The second name goes once the new name is on the disk (tried three times: should every try
// fail, it stays, a copy of the old file). A file system without hard links gets no second name;
// there a folder sync that fails after the rename leaves the new file. A temporary name of the
// new file that a failed rename leaves (its removal failed too) is found by the file it names,
// never by the name alone, and removed.
bool whole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Puts a file's written bytes on the disk (fdatasync).
bool syncData(int fd);
// Puts the folder entries of the folder holding path on the disk, so a file just created,
// renamed or removed there stays so after a power cut. A folder that cannot be opened for it
// (a disk error, no descriptor left, no right to read it) is a sync that failed: false, errno
// telling why, as when the sync itself fails.
bool syncFolderOf(const QString &path);
// syncFolderOf() in two steps: the folder holding path is opened first, before a change is made
// in it, so that a folder that cannot be opened stops the change instead of leaving it made
// and not on the disk; sync() then puts the change on the disk.
class Folder
{
public:
    explicit Folder(const QString &path);
    ~Folder();
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    // False when the folder could not be opened (errno told why at the construction).
    bool isOpen() const { return m_open; }
    // syncFolderOf(): false, errno telling why, when the folder is not open or not synced.
    bool sync();

private:
    QString m_path;
    int m_fd = -1;
    bool m_open = false;
    int m_openError = 0;
};
// Writes one piece of the new file; false when it could not be written whole.
using Sink = std::function<bool(const QByteArray &piece)>;
// whole() for a file made piece by piece: `produce` hands the pieces to the sink in order and
// answers false to give up. Nothing replaces the old file unless every piece was written.
// Both: when the file replaced was large (an export written over the one before), freeing its
// old copy is left to a detached thread of its own that only closes a descriptor held for it;
// with no thread to be had it is freed here, as a small one is.
bool streamed(const QString &path, const std::function<bool(const Sink &)> &produce,
              QString *error = nullptr);

// The steps by which a record file and its journal change on the disk, and the names of a file
// written whole around its rename (its folder's open and syncs, the old file's second name, the
// rename taken back). Each goes through one of the functions below, which first tell the
// watcher, when there is one: a test stands in for the disk there and takes what a power cut
// just before that step would leave, or has the step fail as a disk error would. The program
// sets none; a step then costs the test of one pointer.
enum class Step { Write, Sync, Cut, Remove, OpenFolder, SyncFolder, Link, Rename };
class StepWatcher
{
public:
    virtual ~StepWatcher() = default;
    // Called before `step` is taken on the file at path (for OpenFolder and SyncFolder, the
    // two steps of syncFolderOf() and Folder: a file of the folder; for Link and Rename, the
    // name made or replaced).
    virtual void before(Step step, const QString &path) = 0;
    // Asked right after before(): true has the step fail with an I/O error (EIO) instead of
    // being taken. A write that fails so has written the first half of its bytes, as a disk
    // that fails in the middle of a write leaves them; any other step changes nothing.
    virtual bool fails(Step step, const QString &path)
    {
        (void)step;
        (void)path;
        return false;
    }
};
// Installs the watcher (nullptr: none).
void setStepWatcher(StepWatcher *watcher);

// Writes bytes at offset `at` of the open file fd (the file at path); true when all were
// written.
bool writeAt(const QString &path, int fd, qint64 at, const QByteArray &bytes);
// syncData() of the open file fd (the file at path).
bool syncStep(const QString &path, int fd);
// Cuts the open file fd (the file at path) to `length` bytes.
bool cutStep(const QString &path, int fd, qint64 length);
// Removes the name path (a folder only when empty); true when it is gone.
bool removeStep(const QString &path);
// Gives the file at `from` the second name `to`, a name nothing has (never replaced: false,
// errno EEXIST, when it is taken); true when made.
bool linkStep(const QString &from, const QString &to);
// Renames `from` to `to`, replacing what `to` names; true when done.
bool renameStep(const QString &from, const QString &to);

// Moves `total` bytes with a read or write that may move fewer at a time: `step(done, left)`
// moves some of the `left` bytes after the first `done` and answers how many (or -1). An
// interrupted call is made again; an error or the end of the file stops. The bytes moved.
template <typename Step> qint64 transferAll(qint64 total, const Step &step)
{
    qint64 done = 0;
    while (done < total) {
        const qint64 n = step(done, total - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}
} // namespace FileWrite
