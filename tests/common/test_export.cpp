// The spreadsheet export file: the exact text, escaped cells, per-column alignment and
// Windows-1252 bytes.
#include "TestSupport.h"
#include "common/Cp1252.h"
#include "common/SpreadsheetExport.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

TEST(SpreadsheetExport, WritesTheWholeFileAsOneLine)
{
    const QString text = SpreadsheetExport::document(
        QStringLiteral("Riepilogo Fornitori"),
        {{QStringLiteral("Città"), 250}, {QStringLiteral("Totale"), 150, true}},
        {{QStringLiteral(" Napoli NA "), QStringLiteral("12,50")}, {QStringLiteral("Roma ")}});
    const QString expected = QStringLiteral(
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
        "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Riepilogo Fornitori</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
        "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
        "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
        "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>"
        "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Città</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=150>Totale</td></tr>"
        "<tr><td style=\"text-align: left;\">Napoli NA</td>"
        "<td style=\"text-align: right;\">12,50</td></tr>"
        "<tr><td style=\"text-align: left;\">Roma</td><td style=\"text-align: right;\"></td></tr>"
        "</table></body></html>");
    EXPECT_EQ(text, expected);
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_FALSE(text.contains(u'\r'));
}

TEST(SpreadsheetExport, CellsComeBackAsTypedFromAnHtmlReader)
{
    const QString note = QStringLiteral("<b>caldaia</b> & \"tubi\" > 3 € è");
    const QByteArray bytes =
        SpreadsheetExport::bytes(QStringLiteral("Foglio"), {{QStringLiteral("Note"), 300}},
                                 {{note}, {QStringLiteral("a&amp;b")}});
    // Windows-1252 as declared: the euro sign is 0x80, è is 0xE8, no UTF-8 sequences.
    EXPECT_TRUE(bytes.contains("\x80 \xE8"));
    EXPECT_FALSE(bytes.contains("\xC3"));
    EXPECT_TRUE(bytes.contains("&lt;b&gt;caldaia&lt;/b&gt; &amp; \"tubi\" &gt; 3"));

    // Read back as a spreadsheet program reads it: HTML in the declared code page.
    QTextDocument doc;
    doc.setHtml(Cp1252::decode(bytes));
    QTextTable *table = nullptr;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable *>(f)))
            break;
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 1);
    const QString cell = table->cellAt(1, 0).firstCursorPosition().block().text();
    EXPECT_EQ(cell, note);
    EXPECT_EQ(table->cellAt(2, 0).firstCursorPosition().block().text(), QStringLiteral("a&amp;b"));
}

TEST(SpreadsheetExport, WriteReplacesTheFileAndFailsOnAFolder)
{
    TestFolder folder;
    folder.write(QStringLiteral("a.xls"), QByteArray(5000, 'x'));
    EXPECT_TRUE(SpreadsheetExport::write(folder.file(QStringLiteral("a.xls")), "<html/>"));
    EXPECT_EQ(folder.read(QStringLiteral("a.xls")), QByteArray("<html/>"));
    QDir(folder.path()).mkdir(QStringLiteral("b.xls"));
    EXPECT_FALSE(SpreadsheetExport::write(folder.file(QStringLiteral("b.xls")), "<html/>"));
}
