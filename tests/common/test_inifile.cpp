#include "common/IniFile.h"
#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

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
