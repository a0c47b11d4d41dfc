// A two-line text pasted into the issuer's name reaches the settings file on one line: closing
// the editor keeps every other section and key (numbering starts, address) as it was.
#include "EditorTestSupport.h"

#include "common/core/IniFile.h"

#include <QClipboard>
#include <QGuiApplication>

using SettingsOneLineTest = InvoiceEditorTest;

TEST_F(SettingsOneLineTest, APastedTwoLineIssuerNameKeepsTheOtherKeys)
{
    ed->hide();
    folder.write(QStringLiteral("Quorvana.ini"),
                 "[Ditta Emittente]\r\nNome=Rossi Srl\r\nIndirizzo=Via Roma 1\r\n"
                 "[Numerazione Fatture]\r\nInizio=100\r\n"
                 "[Numerazione Contratti]\r\nInizio=50\r\n");
    ed->show();
    QLineEdit *name = edit(QStringLiteral("txtDitta"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->selectAll();
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Bianchi\r\n[Numerazione Fatture]\r\nInizio=900"));
    name->paste();
    EXPECT_EQ(name->text(), QStringLiteral("Bianchi [Numerazione Fatture] Inizio=900"));
    ed->close();
    EXPECT_EQ(msgs.count(), 0);

    IniFile ini(folder.file(QStringLiteral("Quorvana.ini")));
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("Numerazione Fatture", "Inizio"), QStringLiteral("100"));
    EXPECT_EQ(ini.value("Numerazione Contratti", "Inizio"), QStringLiteral("50"));
    EXPECT_EQ(ini.value("Ditta Emittente", "Indirizzo"), QStringLiteral("Via Roma 1"));
    EXPECT_EQ(ini.value("Ditta Emittente", "Nome"),
              QStringLiteral("Bianchi [Numerazione Fatture] Inizio=900"));
    EXPECT_EQ(folder.read(QStringLiteral("Quorvana.ini")).count("\n[Numerazione Fatture]\r\n"), 1);
}
