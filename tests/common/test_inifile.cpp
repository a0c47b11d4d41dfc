#include "TestSupport.h"
#include "Waits.h"
#include "common/core/IniFile.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(IniFile, RewriteKeepsWhatItDoesNotTouch)
{
    TestFolder dir;
    dir.write(QStringLiteral("Quorvana.ini"),
              "; impostazioni\r\n[Ditta Emittente]\r\nDitta=Rossi\r\nVia=Roma 1\r\n\r\n"
              "[Numerazione Fatture]\r\nInizio=5\r\n; fine\r\n");
    IniFile ini(dir.file(QStringLiteral("Quorvana.ini")));
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value(QStringLiteral("ditta emittente"), QStringLiteral("VIA")),
              QStringLiteral("Roma 1"));
    EXPECT_EQ(ini.value(QStringLiteral("Nessuna"), QStringLiteral("x"), QStringLiteral("d")),
              QStringLiteral("d"));
    ini.setValue(QStringLiteral("Ditta Emittente"), QStringLiteral("Ditta"),
                 QStringLiteral("Bianchi & C. €"));
    ini.setValue(QStringLiteral("Ditta Emittente"), QStringLiteral("Cap"), QStringLiteral("00100"));
    ini.setValue(QStringLiteral("Numerazione Preventivi"), QStringLiteral("Inizio"),
                 QStringLiteral("1"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(dir.read(QStringLiteral("Quorvana.ini")),
              QByteArray("; impostazioni\r\n[Ditta Emittente]\r\nDitta=Bianchi & C. \x80\r\n"
                         "Via=Roma 1\r\nCap=00100\r\n\r\n[Numerazione Fatture]\r\nInizio=5\r\n"
                         "; fine\r\n\r\n[Numerazione Preventivi]\r\nInizio=1\r\n"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).size() == 1); // no leftovers
}

TEST(IniFile, ReadsUtf8EditedByHandAndCp1252)
{
    TestFolder dir;
    dir.write(QStringLiteral("a.ini"), "[S]\nK=Città\n");
    IniFile a(dir.file(QStringLiteral("a.ini")));
    ASSERT_TRUE(a.load());
    EXPECT_EQ(a.value(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("Città"));
    dir.write(QStringLiteral("b.ini"), "[S]\nK=Citt\xE0\n");
    IniFile b(dir.file(QStringLiteral("b.ini")));
    ASSERT_TRUE(b.load());
    EXPECT_EQ(b.value(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("Città"));
    ASSERT_TRUE(a.save());
    EXPECT_EQ(dir.read(QStringLiteral("a.ini")), QByteArray("[S]\r\nK=Citt\xE0\r\n"));
}

TEST(IniFile, MissingFileIsEmptyAndUnwritableFolderFails)
{
    TestFolder dir;
    IniFile ini(dir.file(QStringLiteral("nuovo.ini")));
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value(QStringLiteral("S"), QStringLiteral("K")), QString());
    ini.setValue(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(dir.read(QStringLiteral("nuovo.ini")), QByteArray("[S]\r\nK=v\r\n"));

    QDir(dir.path()).mkdir(QStringLiteral("cartella.ini"));
    IniFile bad(dir.file(QStringLiteral("cartella.ini")));
    bad.setValue(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_FALSE(bad.save());
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("cartella.ini"))).isDir());
}

// A settings or password file that is not a regular file is not read: a FIFO would block the
// program until someone writes into it, a folder has no text.
TEST(IniFile, OnlyRegularFilesAreRead)
{
    TestFolder dir;
    const QString fifo = dir.file(QStringLiteral("Quorvana.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    IniFile ini(fifo);
    bool loaded = true;
    {
        const FifoWatch watch(fifo); // lets a reader that opened the FIFO go, and says so
        const Deadline deadline("reading a FIFO");
        loaded = ini.load();
        EXPECT_FALSE(watch.readerCameIn()) << "the FIFO was opened for reading";
    }
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(ini.errorString().isEmpty());

    QDir(dir.path()).mkdir(QStringLiteral("cartella.ini"));
    IniFile folder(dir.file(QStringLiteral("cartella.ini")));
    EXPECT_FALSE(folder.load());
}

// A rewrite that the system cuts short (a size limit, a full disk) fails and leaves the old
// file whole; nothing is left beside it.
TEST(IniFile, RewriteCutShortFailsAndKeepsTheOldFile)
{
    TestFolder dir;
    const QByteArray before = "[Ditta Emittente]\r\nDitta=Rossi\r\n";
    dir.write(QStringLiteral("Quorvana.ini"), before);
    IniFile ini(dir.file(QStringLiteral("Quorvana.ini")));
    ASSERT_TRUE(ini.load());
    ini.setValue(QStringLiteral("Ditta Emittente"), QStringLiteral("Note"), QString(4000, u'x'));
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(ini.save());
    }
    EXPECT_EQ(dir.read(QStringLiteral("Quorvana.ini")), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Quorvana.ini")});
    // Under the limit the same rewrite goes through.
    FileSizeLimit roomy(10000);
    EXPECT_TRUE(ini.save());
}

// A value is one line whatever it holds: a line break (CR LF, CR, LF, U+2028) or any other
// control character becomes a blank, so no value can add a section or a key.
TEST(IniFile, AValueWithLineBreaksReadsBackOnOneLineOtherKeysUnchanged)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("Quorvana.ini"));
    dir.write(QStringLiteral("Quorvana.ini"),
              "[Ditta Emittente]\r\nNome=Vecchia\r\nIndirizzo=Via Roma 1\r\n\r\n"
              "[Numerazione Fatture]\r\nInizio=100\r\n");
    const struct {
        QString value, expected;
    } cases[] = {
        {QStringLiteral("Rossi\r\n[Numerazione Fatture]\r\nInizio=900"),
         QStringLiteral("Rossi [Numerazione Fatture] Inizio=900")},
        {QStringLiteral("A\rB\nC\tD\x1b"
                        "E"),
         QStringLiteral("A B C D E")},
        {QStringLiteral("A") + QChar(0x2028) + QStringLiteral("B") + QChar(0x85) +
             QStringLiteral("C"),
         QStringLiteral("A B C")},
        {QStringLiteral("Caff\u00E8 & C. \u20AC"), QStringLiteral("Caff\u00E8 & C. \u20AC")},
    };
    for (const auto &c : cases) {
        IniFile ini(path);
        ASSERT_TRUE(ini.load());
        ini.setValue(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome"), c.value);
        ASSERT_TRUE(ini.save());
        IniFile back(path);
        ASSERT_TRUE(back.load());
        EXPECT_EQ(back.value(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")),
                  c.expected);
        EXPECT_EQ(back.value(QStringLiteral("Ditta Emittente"), QStringLiteral("Indirizzo")),
                  QStringLiteral("Via Roma 1"));
        EXPECT_EQ(back.value(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")),
                  QStringLiteral("100"));
        EXPECT_EQ(dir.read(QStringLiteral("Quorvana.ini")).count("\r\n"), 6);
    }
}

// A line break pasted or dropped into any line edit, an editable combo's included, becomes a
// blank where it was; a text the program sets is left to the program.
TEST(OneLineEdits, APastedLineBreakBecomesABlank)
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *combo = new QComboBox(&window);
    combo->setEditable(true);
    window.show();
    for (QLineEdit *line : {edit, combo->lineEdit()}) {
        line->setText(QStringLiteral("Ditta"));
        line->setCursorPosition(5);
        QGuiApplication::clipboard()->setText(QStringLiteral(" Rossi\r\nS.r.l.\n"));
        line->paste();
        EXPECT_EQ(line->text(), QStringLiteral("Ditta Rossi S.r.l. "));
        EXPECT_EQ(line->cursorPosition(), 19);
        line->setText(QStringLiteral("a\nb"));
        EXPECT_EQ(line->text(), QStringLiteral("a\nb"));
    }
    EXPECT_EQ(combo->currentText(), QStringLiteral("a\nb"));
}
