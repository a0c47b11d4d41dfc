// Every file the program writes whole (settings, password, logo, PDF, exports) is its user's
// alone, whatever the file it replaces allowed, and is on the disk when the write says so.
#include "PowerCuts.h"
#include "TestSupport.h"

#include "common/core/FileWrite.h"
#include "common/core/IniFile.h"
#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"
#include "common/seams/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

TEST(FileWrite, NewAndReplacedFilesAreOwnerOnly)
{
    TestFolder dir;
    const QString fresh = dir.file(QStringLiteral("Clienti.xls"));
    ASSERT_TRUE(FileWrite::whole(fresh, "nuovo"));
    EXPECT_EQ(modeOf(fresh), 0600u);
    EXPECT_EQ(dir.read(QStringLiteral("Clienti.xls")), "nuovo");

    const QString old = dir.file(QStringLiteral("Quorvana.ini"));
    dir.write(QStringLiteral("Quorvana.ini"), "[A]\r\nB=1\r\n");
    ::chmod(QFile::encodeName(old).constData(), 0644);
    IniFile ini(old);
    ASSERT_TRUE(ini.load());
    ini.setValue(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("2"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(modeOf(old), 0600u);
    EXPECT_EQ(dir.read(QStringLiteral("Quorvana.ini")), "[A]\r\nB=2\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A file made piece by piece, many megabytes long and in pieces of every size (some smaller than
// the file's own buffer, some larger), is the pieces in their order; a producer that gives up
// after megabytes were sent on to the disk leaves the old file and no other.
TEST(FileWrite, AStreamedFileIsItsPiecesInOrder)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("Clienti.xls"));
    dir.write(QStringLiteral("Clienti.xls"), "vecchio");
    QByteArray expected;
    const auto produce = [&expected](int stopAt) {
        return [&expected, stopAt](const FileWrite::Sink &sink) {
            expected.clear();
            for (int k = 0; expected.size() < (24 << 20); ++k) {
                if (k == stopAt)
                    return false;
                const QByteArray piece(1 + (k * 611953) % (3 << 20), char('a' + k % 26));
                if (!sink(piece))
                    return false;
                expected += piece;
            }
            return true;
        };
    };
    EXPECT_FALSE(FileWrite::streamed(path, produce(12)));
    EXPECT_GT(expected.size(), 8 << 20);
    EXPECT_EQ(dir.read(QStringLiteral("Clienti.xls")), "vecchio");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    ASSERT_TRUE(FileWrite::streamed(path, produce(-1)));
    EXPECT_EQ(dir.read(QStringLiteral("Clienti.xls")), expected);
    EXPECT_EQ(modeOf(path), 0600u);
}

// Replacing a large file leaves the new bytes as the file and no other entry, and a pipe in the
// file's place is never opened (no hang).
TEST(FileWrite, ReplacingALargeFileOrAPipeLeavesOnlyTheNewFile)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("Clienti.xls"));
    const QByteArray before(12 << 20, 'v'), after((10 << 20) + 7, 'n');
    for (const QByteArray *bytes : {&before, &after})
        ASSERT_TRUE(FileWrite::whole(path, *bytes));
    EXPECT_EQ(dir.read(QStringLiteral("Clienti.xls")), after);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("Clienti.xls")});

    const QString fifo = dir.file(QStringLiteral("Fattura.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    alarm(20); // a pipe opened for reading would hang here
    EXPECT_TRUE(FileWrite::whole(fifo, after));
    alarm(0);
    EXPECT_EQ(dir.read(QStringLiteral("Fattura.pdf")), after);
}

// Up to three steps of writing the settings whole fail, each once with an I/O error, the disk
// working again afterwards: every set of one, two or three among the steps the write takes on
// the folder's names (the folder's open, the old file's second name, the folder's sync after the
// rename, the second name's removal and the sync after it, and every step of taking the rename
// back), over an old file and where there was none. Whatever the write answers, the folder holds
// it: the new settings when it says done, the old ones (or no file) when it fails, and nothing
// beside them (only when all three removals of the old file's second name fail, that copy of the
// old settings stays). Written again with no error, the file holds the new settings.
TEST(FileWrite, UpToThreeErrorsInAFileWrittenWholeLeaveItAsTheWriteTells)
{
    const QString name = QStringLiteral("Quorvana.ini");
    const QByteArray before = "[Numerazione Fatture]\r\nInizio=1\r\n";
    const QByteArray after = "[Numerazione Fatture]\r\nInizio=100\r\n";
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "over an old file" : "no file before");
        int runs = 0, done = 0;
        // Writes with `failing` failing; the steps taken.
        const auto run = [&](const QSet<int> &failing) {
            TestFolder dir;
            if (existed)
                dir.write(name, before);
            QStringList steps, failed;
            bool told = false;
            {
                PowerCuts disk(dir.path());
                disk.cutsEveryStep = false;
                disk.failing = failing;
                told = FileWrite::whole(dir.file(name), after);
                steps = disk.steps;
                failed = disk.failed;
            }
            SCOPED_TRACE(steps.join(u',').toStdString() + " failing " +
                         failed.join(u',').toStdString());
            ++runs;
            done += told;
            QMap<QString, QByteArray> want;
            if (told)
                want.insert(name, after);
            else if (existed)
                want.insert(name, before);
            QMap<QString, QByteArray> got = entriesBelow(dir.path());
            int removalsFailed = 0;
            for (const QString &step : failed)
                removalsFailed += step.contains(QStringLiteral(" Remove ") + name + u'.');
            if (removalsFailed == 3)
                for (auto it = got.begin(); it != got.end();)
                    it = it.key().startsWith(name + u'.') && it.value() == before ? got.erase(it)
                                                                                  : ++it;
            EXPECT_EQ(got, want) << (told ? "told done" : "told failed");
            EXPECT_TRUE(FileWrite::whole(dir.file(name), after));
            EXPECT_EQ(dir.read(name), after);
            return steps;
        };
        std::function<void(const QSet<int> &, int, const QStringList &)> addError =
            [&](const QSet<int> &failing, int last, const QStringList &steps) {
                for (int next = last + 1; next <= steps.size(); ++next) {
                    QSet<int> more = failing;
                    more.insert(next);
                    const QStringList taken = run(more);
                    if (more.size() < 3)
                        addError(more, next, taken);
                }
            };
        addError({}, 0, run({}));
        EXPECT_GE(runs, existed ? 14 : 6) << "every set of errors";
        EXPECT_GT(done, 0);
        EXPECT_GT(runs - done, 1);
    }
}

// Only a regular file is read; a FIFO, a folder or a missing file reads as nothing, at once.
TEST(RegularFile, OnlyRegularFilesAreRead)
{
    TestFolder dir;
    dir.write(QStringLiteral("a.txt"), "testo");
    const QString fifo = dir.file(QStringLiteral("fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cartella")));
    ASSERT_TRUE(QFile::link(fifo, dir.file(QStringLiteral("link"))));
    alarm(20); // a FIFO opened for good would hang here
    EXPECT_EQ(RegularFile::read(dir.file(QStringLiteral("a.txt"))), QByteArray("testo"));
    EXPECT_TRUE(RegularFile::is(dir.file(QStringLiteral("a.txt"))));
    for (const char *name : {"fifo", "cartella", "link", "assente"}) {
        SCOPED_TRACE(name);
        const QString path = dir.file(QString::fromLatin1(name));
        EXPECT_FALSE(RegularFile::read(path).has_value());
        EXPECT_FALSE(RegularFile::is(path));
        EXPECT_TRUE(RegularFile::image(path).isNull());
        EXPECT_EQ(RegularFile::isSpecial(path), QByteArray(name) != "assente");
    }
    alarm(0);
}

// Under a umask that takes nothing away, every file the program makes is still its user's
// alone: an archive, the journal of each of its saves (looked at while it is on the disk), and
// the files written whole (settings, exports, PDFs).
TEST(FileWrite, EveryFileMadeIsOwnerOnlyEvenWithoutAUmask)
{
    TestFolder dir;
    struct Journals : FileWrite::StepWatcher {
        QList<mode_t> modes;
        void before(FileWrite::Step step, const QString &path) override
        {
            if (step == FileWrite::Step::Sync && path.endsWith(QStringLiteral(".jnl")))
                modes << modeOf(path);
        }
    } journals;
    const mode_t mask = umask(0);
    FileWrite::setStepWatcher(&journals);
    {
        RecordFile file(dir.file(QStringLiteral("Clienti.pro")), Layouts::customer());
        EXPECT_EQ(file.append(Record(Layouts::customer())), 1);
        EXPECT_TRUE(file.write(1, Record(Layouts::customer())));
    }
    for (const char *name : {"Quorvana.ini", "Clienti.xls", "Fattura.pdf"})
        EXPECT_TRUE(FileWrite::whole(dir.file(QString::fromLatin1(name)), "x"));
    FileWrite::setStepWatcher(nullptr);
    umask(mask);
    for (const char *name : {"Clienti.pro", "Quorvana.ini", "Clienti.xls", "Fattura.pdf"})
        EXPECT_EQ(modeOf(dir.file(QString::fromLatin1(name))), 0600u) << name;
    EXPECT_EQ(journals.modes, (QList<mode_t>{0600u, 0600u}));
}

// A file written whole whose name is a symbolic link (to a file elsewhere, or to nothing) is
// refused: the link stays a link, the file it points at keeps its bytes, and nothing is made
// where a dangling link points.
TEST(FileWrite, ALinkIsNeverWrittenThrough)
{
    TestFolder dir;
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/altro.txt");
    const QString nowhere = elsewhere.path() + QStringLiteral("/nuovo.txt");
    ASSERT_TRUE(writeFile(outside, "altro"));
    ASSERT_TRUE(QFile::link(outside, dir.file(QStringLiteral("Clienti.xls"))));
    ASSERT_TRUE(QFile::link(nowhere, dir.file(QStringLiteral("Fattura.pdf"))));
    QString error;
    EXPECT_FALSE(FileWrite::whole(dir.file(QStringLiteral("Clienti.xls")), "nuovo", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(FileWrite::whole(dir.file(QStringLiteral("Fattura.pdf")), "nuovo"));
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("Clienti.xls"))).isSymLink());
    QFile o(outside);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(o.readAll(), "altro");
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}
