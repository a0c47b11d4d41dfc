// The imminent-deadline alert when the schedule opens: the banners, the OK button, a card with
// a bad date skipped, and the sound played once (silently on a machine without audio) and
// stopped on close.
#include "Waits.h"
#include "test_schedule_support.h"

#include "common/core/RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace sched;

// The sound beside the built program (the build copies it there).
QByteArray alertSound()
{
    QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/Avviso.mp3"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Alert : public ::testing::Test
{
protected:
    TestFolder folder; // today is 12/12/2026
    FakeMessages messages;

    struct Signal {
        bool presenti;
        bool assenti;
        bool ok;
    };
    static Signal signalOf(QWidget *w)
    {
        return {!find(w, QStringLiteral("imgPresenti"))->isHidden(),
                !find(w, QStringLiteral("imgAssenti"))->isHidden(),
                find(w, QStringLiteral("btnOK"))->isEnabled()};
    }
};

struct YearCase {
    const char *what;
    QList<Card> cards;
    bool imminent;
};

TEST_F(Alert, BannerAndOkFollowTheCurrentYearsCards)
{
    const QList<YearCase> cases{
        {"due today", {{"12/12/2026", "08:00", "0"}}, true},
        {"due yesterday", {{"11/12/2026", "08:00", "30"}}, false},
        {"in 10 days, 10 days' notice", {{"22/12/2026", "08:00", "10"}}, true},
        {"in 10 days, 9 days' notice", {{"22/12/2026", "08:00", "9"}}, false},
        {"already paid, within notice",
         {{"13/12/2026", "08:00", "1", "Pagata", {{"Effettuata", "Sì"}}}},
         true},
        {"bad date skipped, the rest announced",
         {{"31/02/2026", "08:00", "999"}, {"14/12/2026", "08:00", "5"}},
         true},
        {"bad date only", {{"31/02/2026", "08:00", "999"}}, false},
        {"bad notice skipped, the rest announced",
         {{"12/12/2026", "08:00", "x"}, {"12/12/2026", "09:00", "0"}},
         true},
        {"empty file", {}, false},
    };
    for (const YearCase &c : cases) {
        writeYear(folder, QStringLiteral("2026"), c.cards);
        Window win;
        const Signal s = signalOf(&win.w);
        EXPECT_EQ(s.presenti, c.imminent) << c.what;
        EXPECT_EQ(s.assenti, !c.imminent) << c.what;
        EXPECT_EQ(s.ok, c.imminent) << c.what;
        EXPECT_EQ(messages.count(), 0) << c.what;
    }
}

// What stands in the place of this year's file, and what must be found there afterwards.
struct UnreadableCase {
    const char *what;
    std::function<void(const QString &year, const QString &outside)> make;
    std::function<void(const QString &year, const QString &outside)> unchanged;
};

// A card due today, written where following a link would find it: read through the link it
// would ring the red banner.
QByteArray dueToday() { return record({"12/12/2026", "08:00", "0"}).bytes(); }

// A year file that cannot be read says nothing about the deadlines: the schedule's archive
// message, once and as the error its other commands show, no banner at all ("Non ci sono
// scadenze" least of all), OK still there to ask again; what stands in the file's place is
// left as it was, a link followed neither for reading nor for writing, and no journal is made
// beside it. Once the file can be read, the next opening shows its signal again.
TEST_F(Alert, AYearFileThatCannotBeReadIsToldAndNeverReadsAsNothingDue)
{
    const QList<UnreadableCase> cases{
        {"a link to a file out of the program folder",
         [](const QString &year, const QString &outside) {
             ASSERT_TRUE(writeFile(outside, dueToday()));
             ASSERT_TRUE(QFile::link(outside, year));
         },
         [](const QString &year, const QString &outside) {
             EXPECT_EQ(QFileInfo(year).symLinkTarget(), outside);
             QFile f(outside);
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             EXPECT_EQ(f.readAll(), dueToday());
         }},
        {"a link to no file out of the program folder",
         [](const QString &year, const QString &outside) {
             ASSERT_TRUE(QFile::link(outside, year));
         },
         [](const QString &year, const QString &outside) {
             EXPECT_EQ(QFileInfo(year).symLinkTarget(), outside);
             EXPECT_FALSE(QFileInfo::exists(outside)); // not created through the link
         }},
        {"a folder", [](const QString &year, const QString &) { ASSERT_TRUE(QDir().mkdir(year)); },
         [](const QString &year, const QString &) {
             EXPECT_TRUE(QFileInfo(year).isDir());
             EXPECT_TRUE(QDir(year).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                            QDir::System));
         }},
        // Opened for reading as a file would be, a FIFO would hold the window until something
        // wrote into it.
        {"a FIFO",
         [](const QString &year, const QString &) {
             ASSERT_EQ(mkfifo(QFile::encodeName(year).constData(), 0600), 0);
         },
         [](const QString &year, const QString &) {
             struct stat st {
             };
             ASSERT_EQ(lstat(QFile::encodeName(year).constData(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         }},
    };
    const QString year = folder.file(QStringLiteral("2026.sca"));
    for (const UnreadableCase &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("2026.sca"));
        c.make(year, outside);
        messages.clear();
        Window win;
        EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
        EXPECT_EQ(messages.lastKind(), MsgKind::Error);
        const Signal s = signalOf(&win.w);
        EXPECT_FALSE(s.presenti);
        EXPECT_FALSE(s.assenti);
        EXPECT_TRUE(s.ok);
        EXPECT_EQ(win.w.mediaPlayer(), nullptr);
        QTest::qWait(50); // nothing more comes once the window is up
        EXPECT_EQ(messages.count(), 1);
        win.w.close();
        c.unchanged(year, outside);
        EXPECT_FALSE(QFileInfo::exists(RecordFile::journalPath(year)));
        EXPECT_EQ(
            QDir(elsewhere.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QFileInfo::exists(outside) ? QStringList{QStringLiteral("2026.sca")} : QStringList{});

        // Shown again once the file can be read, the window gives the file's signal.
        QFileInfo(year).isDir() ? void(QDir().rmdir(year)) : void(QFile::remove(year));
        writeYear(folder, QStringLiteral("2026"), {{"12/12/2026", "08:00", "0"}});
        messages.clear();
        showActive(&win.w);
        EXPECT_TRUE(signalOf(&win.w).presenti);
        EXPECT_FALSE(signalOf(&win.w).assenti);
        EXPECT_TRUE(signalOf(&win.w).ok);
        EXPECT_EQ(messages.count(), 0);
        win.w.close();
        QFile::remove(year);
    }
}

// While it lives, the calling thread meets the file permissions as an ordinary user does
// (root passes them all): its file-system identity is the unprivileged "nobody". Run as an
// ordinary user, the permissions already apply and nothing changes.
class AsOrdinaryUser
{
public:
    AsOrdinaryUser()
    {
        if (geteuid() == 0)
            setfsuid(65534);
    }
    ~AsOrdinaryUser()
    {
        if (geteuid() == 0)
            setfsuid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;
};

// A year file its user may not read is told as a link or a folder is, and left as it was.
TEST_F(Alert, AYearFileWithoutPermissionIsToldAndLeftAsItWas)
{
    writeYear(folder, QStringLiteral("2026"), {{"12/12/2026", "08:00", "0"}});
    const QString year = folder.file(QStringLiteral("2026.sca"));
    const QByteArray before = folder.read(QStringLiteral("2026.sca"));
    // The folder may be entered by anyone; the file may be read by no one but root.
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(year).constData(), 0), 0);
    TfrmScadenzario w;
    {
        AsOrdinaryUser ordinary;
        QFile probe(year);
        // A machine that refuses the change of identity keeps root's reach: nothing to test.
        if (probe.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "the file's permissions do not apply to this process";
        showActive(&w);
    }
    EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
    EXPECT_EQ(messages.lastKind(), MsgKind::Error);
    const Signal s = signalOf(&w);
    EXPECT_FALSE(s.presenti);
    EXPECT_FALSE(s.assenti);
    EXPECT_TRUE(s.ok);
    w.close();
    struct stat st {
    };
    ASSERT_EQ(stat(QFile::encodeName(year).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0u);
    EXPECT_EQ(folder.read(QStringLiteral("2026.sca")), before);
    EXPECT_FALSE(QFileInfo::exists(RecordFile::journalPath(year)));
}

TEST_F(Alert, OnlyTheCurrentYearIsRead)
{
    Clock::setFixed(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
    writeYear(folder, QStringLiteral("2026"), {{"30/12/2026", "08:00", "30"}});
    writeYear(folder, QStringLiteral("2027"), {{"31/12/2027", "08:00", "5"}});
    Window win;
    EXPECT_FALSE(signalOf(&win.w).presenti);
    EXPECT_FALSE(signalOf(&win.w).ok);
}

TEST_F(Alert, AMissingYearFileIsCreatedEmpty)
{
    Window win;
    EXPECT_FALSE(signalOf(&win.w).ok);
    EXPECT_TRUE(signalOf(&win.w).assenti);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2026.sca"))));
    EXPECT_EQ(folder.read(QStringLiteral("2026.sca")).size(), 0);
    EXPECT_EQ(win.w.mediaPlayer(), nullptr); // nothing to announce, nothing played
}

TEST_F(Alert, TheCheckRunsEachTimeTheWindowIsShown)
{
    Window win;
    EXPECT_FALSE(signalOf(&win.w).ok);
    writeYear(folder, QStringLiteral("2026"), {{"12/12/2026", "08:00", "0"}});
    win.w.close();
    EXPECT_FALSE(signalOf(&win.w).ok); // nothing changes while the window is open
    showActive(&win.w);
    EXPECT_TRUE(signalOf(&win.w).ok);
    EXPECT_TRUE(signalOf(&win.w).presenti);
}

TEST_F(Alert, AMissingSoundIsSilence)
{
    writeYear(folder, QStringLiteral("2026"), {{"12/12/2026", "08:00", "0"}});
    Window win;
    EXPECT_TRUE(signalOf(&win.w).presenti);
    EXPECT_EQ(win.w.mediaPlayer(), nullptr);
    EXPECT_EQ(messages.count(), 0);
    win.w.close();
}

TEST_F(Alert, WithoutTheSoundModuleTheAlertIsSilent)
{
    const QByteArray sound = alertSound();
    ASSERT_FALSE(sound.isEmpty()) << "Avviso.mp3 beside the program";
    folder.write(QStringLiteral("Avviso.mp3"), sound);
    writeYear(folder, QStringLiteral("2026"), {{"12/12/2026", "08:00", "0"}});
    WithoutModules none;
    Window win;
    EXPECT_TRUE(signalOf(&win.w).presenti);
    EXPECT_TRUE(signalOf(&win.w).ok);
    EXPECT_EQ(win.w.mediaPlayer(), nullptr);
    win.w.close();
    EXPECT_EQ(messages.count(), 0);
}

// A FIFO (or a folder) named "Avviso.mp3" is a missing sound: never handed to the player,
// which would wait on it for ever.
TEST_F(Alert, ASoundThatIsNoRegularFileIsSilence)
{
    writeYear(folder, QStringLiteral("2026"), {{"12/12/2026", "08:00", "0"}});
    ASSERT_EQ(
        mkfifo(QFile::encodeName(folder.file(QStringLiteral("Avviso.mp3"))).constData(), 0600), 0);
    alarm(20); // a FIFO opened for good would hang here
    Window win;
    EXPECT_TRUE(signalOf(&win.w).presenti);
    EXPECT_EQ(win.w.mediaPlayer(), nullptr);
    QTest::qWait(100);
    win.w.close();
    alarm(0);
    EXPECT_EQ(messages.count(), 0);
}

// This machine has no sound card: the window still shows the banner at once, the sound
// "plays" without holding anything up, and closing the window stops it.
TEST_F(Alert, WithoutAnAudioDeviceTheBannerShowsAndNothingHangs)
{
    const QByteArray sound = alertSound();
    ASSERT_FALSE(sound.isEmpty()) << "Avviso.mp3 beside the program";
    folder.write(QStringLiteral("Avviso.mp3"), sound);
    writeYear(folder, QStringLiteral("2026"), {{"12/12/2026", "08:00", "0"}});
    std::optional<Window> shown;
    {
        const Deadline deadline("showing the alert", 60); // a player stuck on the device
        shown.emplace();
    }
    Window &win = *shown;
    EXPECT_TRUE(signalOf(&win.w).presenti);
    EXPECT_TRUE(signalOf(&win.w).ok);
    auto *player = qobject_cast<QMediaPlayer *>(win.w.mediaPlayer());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->objectName(), QStringLiteral("MediaPlayer"));
    EXPECT_EQ(player->source(), QUrl::fromLocalFile(folder.file(QStringLiteral("Avviso.mp3"))));
    EXPECT_EQ(player->loops(), 1);
    // The window is up while the sound still plays: nothing waited for it to end.
    EXPECT_EQ(player->playbackState(), QMediaPlayer::PlayingState);
    QTest::qWait(200); // the event loop runs on while the sound plays
    win.w.close();
    EXPECT_EQ(player->playbackState(), QMediaPlayer::StoppedState);
    EXPECT_EQ(messages.count(), 0);
}

} // namespace
