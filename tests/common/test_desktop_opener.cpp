/*
 * Checks how a target text becomes a URL and what leaves the program when it is opened. Some tests
 * call the pure conversions, targetUrl and then handOffText, and compare the encoded word with the
 * text it came from. Others call open: one with a recording sink installed in place of the
 * desktop, one with a fake opener program on PATH that reports its arguments through a file. Both
 * replacements change state shared by the whole process, the sink or the environment, and undo it
 * in their destructors, so each has to outlive the open calls it watches.
 */
#include "common/seams/DesktopOpener.h"
#include "shell/TfrmAvvio.h"
#include "shell/TfrmInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Installed for as long as it lives. The destructor sets the sink to null instead of the previous
// one, so two of these must not overlap.
struct RecordingDesktop : DesktopSink {
    RecordingDesktop() { DesktopOpener::setDesktopSink(this); }
    ~RecordingDesktop() override { DesktopOpener::setDesktopSink(nullptr); }
    bool openUrl(const QUrl &url) override
    {
        urls << url;
        return true;
    }
    QList<QUrl> urls;
};

// A stand-in "xdg-open" first on PATH that writes how many arguments it got and each of them.
class FakeOpener
{
public:
    FakeOpener()
    {
        m_oldPath = qgetenv("PATH");
        const QString script = m_bin.filePath(QStringLiteral("xdg-open"));
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        // The script writes to a .tmp file and renames it at the end, so once record.txt exists it
        // is complete and the polling reader can't catch it half written.
        f.write(
            "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" +
            record().toLocal8Bit() + ".tmp\"\nmv \"" + record().toLocal8Bit() + ".tmp\" \"" +
            record().toLocal8Bit() + "\"\n");
        // Closed before use: this flushes the script, and Linux refuses to execute a file still
        // open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Put in front of the old PATH, not in its place, because the script still has to find mv.
        qputenv("PATH", m_bin.path().toLocal8Bit() + ':' + m_oldPath);
    }
    ~FakeOpener() { qputenv("PATH", m_oldPath); }
    QString record() const { return m_bin.filePath(QStringLiteral("record.txt")); }
    // The lines the opener wrote: argument count, then the arguments.
    QStringList waitForRecord() const
    {
        // The opener is a separate process, so its record is polled for up to 5 seconds; on a
        // timeout the open below fails and the list comes back empty.
        QTest::qWaitFor([this] { return QFile::exists(record()); }, 5000);
        QFile f(record());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        lines.removeLast();
        // Removed so that the next wait can't take this record for its own.
        QFile::remove(record());
        return lines;
    }

private:
    QTemporaryDir m_bin;
    QByteArray m_oldPath;
};

// Quotes, blanks, $, backticks and semicolons mean something to a shell, and the touch commands
// would leave a file if one ran them. The last name tests the URL side: # would start a fragment
// and % an escape.
const QStringList kAwkwardNames = {
    QStringLiteral("Guida utente.pdf"),       QStringLiteral("il \"nuovo\" listino.pdf"),
    QStringLiteral("prezzi$HOME.pdf"),        QStringLiteral("a`touch pwned`b.pdf"),
    QStringLiteral("x; touch pwned2; y.pdf"), QStringLiteral("$(touch pwned3) & 'c'.pdf"),
    QStringLiteral("Città #1 100%.pdf"),
};

} // namespace

TEST(DesktopOpener, LocalPathsBecomeOneFileUrlWhateverTheyHold)
{
    for (const QString &name : kAwkwardNames) {
        const QString path = QStringLiteral("/opt/quor vana/") + name;
        for (const QString &target : {path, u'"' + path + u'"'}) {
            const QUrl url = DesktopOpener::targetUrl(target);
            EXPECT_TRUE(url.isLocalFile()) << target.toStdString();
            EXPECT_EQ(url.toLocalFile(), path);
            const QString word = DesktopOpener::handOffText(url);
            EXPECT_TRUE(word.startsWith(QStringLiteral("file:///opt/quor%20vana/")));
            // The percent sign is skipped because the encoding itself uses it: a blank becomes
            // %20.
            for (const QChar special : QStringLiteral(" \"$`;&'()#%"))
                if (special != u'%')
                    EXPECT_FALSE(word.contains(special)) << word.toStdString();
            EXPECT_EQ(QUrl::fromEncoded(word.toLatin1()).toLocalFile(), path);
        }
    }
    // Only one enclosing pair of quotes is dropped.
    EXPECT_EQ(DesktopOpener::targetUrl(QStringLiteral("\"\"/tmp/x.pdf\"\"")).toLocalFile(),
              QStringLiteral("\"/tmp/x.pdf\""));
}

TEST(DesktopOpener, MailLinkOfTheAboutWindowHasItsValuesEncoded)
{
    const QUrl url = DesktopOpener::targetUrl(TfrmInfo::mailLink());
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("assistenza@quorvana.example"));
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Software Rudadava Quorvana 3.0"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral(
                  "Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    const QString word = DesktopOpener::handOffText(url);
    EXPECT_TRUE(word.startsWith(QStringLiteral("mailto:assistenza@quorvana.example?subject="
                                               "Software%20Rudadava%20Quorvana%203.0&body=Salve")))
        << word.toStdString();
    EXPECT_FALSE(word.contains(u' '));
    EXPECT_FALSE(word.contains(u'"'));
}

TEST(DesktopOpener, WebAddresses)
{
    EXPECT_EQ(DesktopOpener::targetUrl(TfrmAvvio::webAddress()).toString(),
              QStringLiteral("https://www.quorvana.example"));
    // The quotes around Città are part of the query and must survive when the outer pair goes.
    const QUrl search = DesktopOpener::targetUrl(
        QStringLiteral("\"https://www.google.it/search?q=pompa di calore \"Città\" $5\""));
    EXPECT_EQ(search.host(), QStringLiteral("www.google.it"));
    EXPECT_EQ(QUrlQuery(search).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("pompa di calore \"Città\" $5"));
    EXPECT_FALSE(DesktopOpener::handOffText(search).contains(u' '));
}

TEST(DesktopOpener, RecorderSeesWhatOpenHandsOver)
{
    RecordingDesktop desktop;
    DesktopOpener::open(QStringLiteral("\"/tmp/a b/Guida.pdf\""));
    DesktopOpener::open(TfrmAvvio::webAddress());
    ASSERT_EQ(desktop.urls.size(), 2);
    EXPECT_EQ(desktop.urls[0].toLocalFile(), QStringLiteral("/tmp/a b/Guida.pdf"));
    EXPECT_EQ(desktop.urls[1], QUrl(QStringLiteral("https://www.quorvana.example")));
}

// The real hand-off: the desktop's opener runs with exactly one argument and no command
// processor ever reads the target (the would-be commands inside it leave no trace).
TEST(DesktopOpener, DesktopOpenerGetsOneArgumentAndNoShellRuns)
{
    FakeOpener opener;
    QTemporaryDir work;
    const QString before = QDir::currentPath();
    // The touch commands name relative files, so they would land in this folder, where the end of
    // the test looks for them.
    QDir::setCurrent(work.path());
    for (const QString &name : kAwkwardNames) {
        const QString path = work.filePath(QStringLiteral("cartella con spazi/") + name);
        DesktopOpener::open(u'"' + path + u'"');
        const QStringList got = opener.waitForRecord();
        // Two lines are the count and a single argument; a target split at its blanks would give
        // more, and a timeout none.
        ASSERT_EQ(got.size(), 2) << name.toStdString();
        EXPECT_EQ(got[0], QStringLiteral("1"));
        EXPECT_EQ(QUrl::fromEncoded(got[1].toLatin1()).toLocalFile(), path);
    }
    DesktopOpener::open(TfrmInfo::mailLink());
    const QStringList mail = opener.waitForRecord();
    ASSERT_EQ(mail.size(), 2);
    EXPECT_EQ(mail[0], QStringLiteral("1"));
    EXPECT_TRUE(mail[1].startsWith(QStringLiteral("mailto:assistenza@quorvana.example?subject=")));
    QDir::setCurrent(before);
    for (const QString &canary :
         {QStringLiteral("pwned"), QStringLiteral("pwned2"), QStringLiteral("pwned3")})
        EXPECT_FALSE(QFile::exists(work.filePath(canary))) << canary.toStdString();
}
