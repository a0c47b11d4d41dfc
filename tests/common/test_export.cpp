// The spreadsheet export file: the exact text, escaped cells, per-column alignment and
// Windows-1252 bytes.
#include "TestSupport.h"
#include "common/core/ChunkedRows.h"
#include "common/core/Cp1252.h"
#include "common/core/SpreadsheetExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextTable>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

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
        "<tr><td style=\"text-align: left; font-weight: bold;\" width=250 sdnum=\"1040;0;@\">"
        "Città</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=150 sdnum=\"1040;0;@\">"
        "Totale</td></tr>"
        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Napoli NA</td>"
        "<td style=\"text-align: right;\">12,50</td></tr>"
        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Roma</td>"
        "<td style=\"text-align: right;\"></td></tr>"
        "</table></body></html>");
    EXPECT_EQ(text.toStdString(), expected.toStdString());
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

// Text cells (VAT numbers, postal codes, phone numbers) are marked as text so that a spreadsheet
// keeps their leading zeros; a column of numbers that aligns left stays numbers all the same.
TEST(SpreadsheetExport, TextCellsAreMarkedAsTextAndNumberCellsAreNot)
{
    const QByteArray bytes = SpreadsheetExport::bytes(
        QStringLiteral("Foglio"),
        {{QStringLiteral("Partita IVA"), 200},
         {QStringLiteral("CAP"), 100},
         {QStringLiteral("Importo"), 150, false, true}},
        {{QStringLiteral("02345678901"), QStringLiteral("06012"), QStringLiteral("120,50")}});
    EXPECT_TRUE(bytes.contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">02345678901</td>"
                               "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">06012</td>"
                               "<td style=\"text-align: left;\">120,50</td>"));
}

// Written a row at a time, the file is the same as written whole, and a file larger than one
// piece passes through the sink in several.
TEST(SpreadsheetExport, StreamedRowsMakeTheSameFile)
{
    TestFolder folder;
    const QVector<ExportHeader> headers{{QStringLiteral("Nome"), 250},
                                        {QStringLiteral("Totale"), 150, true}};
    QVector<QStringList> rows;
    for (int i = 0; i < 30000; ++i)
        rows.append({QStringLiteral("Cliente n. %1 & figli è €").arg(i), QStringLiteral("1,00")});
    const QString path = folder.file(QStringLiteral("a.xls"));
    ASSERT_TRUE(SpreadsheetExport::write(path, QStringLiteral("Foglio"), headers,
                                         [&](SpreadsheetExport::Writer &w) {
                                             for (const QStringList &r : rows)
                                                 if (!w.row(r))
                                                     return false;
                                             return true;
                                         }));
    const QByteArray whole = SpreadsheetExport::bytes(QStringLiteral("Foglio"), headers, rows);
    EXPECT_GT(whole.size(), 2 << 20);
    EXPECT_EQ(folder.read(QStringLiteral("a.xls")), whole);
}

// A cell written from Windows-1252 bytes is the cell written from their text: trimmed, escaped
// wherever a mark-up character stands (first, last, at every place in texts of every length up
// to past two blocks of 16), with mark-up left behind in the buffer never read as the cell's,
// and joined pieces with empty ones at either end or between.
TEST(SpreadsheetExport, CellsFromBytesAreTheCellsOfTheirText)
{
    const QVector<ExportHeader> headers{{QStringLiteral("A"), 250},
                                        {QStringLiteral("B"), 150, true},
                                        {QStringLiteral("C"), 200, false, true}};
    QVector<QByteArray> cells;
    for (int n = 0; n <= 40; ++n) {
        const QByteArray plain =
            QByteArray("abcdefghij\x80\xE8 KLMNOPQRSTUVWXYZ0123456789\xA0xyz").left(n);
        cells << plain << " \t" + plain + "\x01 ";
        for (int at = 0; at < n; ++at)
            for (const char mark : {'&', '<', '>'}) {
                QByteArray marked = plain;
                marked[at] = mark;
                cells << marked;
            }
    }
    const QByteArray markup("<<<<&&&&>>>>&&&&<<<<>>>>&&&&<<<<>>>>&&&&<<<<>>>>&&&&<<<<>>>>&&&&");
    cells << markup << QByteArray("ok") << markup.left(17) << QByteArray("\x9F") << QByteArray();

    QByteArray fromBytes;
    SpreadsheetExport::Writer w(QStringLiteral("Foglio"), headers, [&](const QByteArray &piece) {
        fromBytes += piece;
        return true;
    });
    QVector<QStringList> rows;
    for (int i = 0; i < cells.size(); i += 3) {
        w.beginRow();
        QStringList row;
        for (int c = i; c < std::min<int>(i + 3, cells.size()); ++c) {
            w.cellBytes(cells.at(c));
            row << Cp1252::decode(cells.at(c));
        }
        w.endRow();
        rows << row;
    }
    // Joined pieces (already trimmed): the empty ones at the ends leave no blank, between two
    // texts an empty one leaves both blanks.
    const QVector<QVector<QByteArray>> joined{{"Napoli", "NA"}, {"Napoli", ""},      {"", "NA"},
                                              {"", ""},         {"a", "", "c"},      {"", "", "c"},
                                              {"a&b", "<NA>"},  {"Citt\xE0", "\x80"}};
    for (const QVector<QByteArray> &pieces : joined) {
        QVector<QByteArrayView> views(pieces.begin(), pieces.end());
        w.beginRow();
        w.joinedCellBytes(views.constData(), int(views.size()));
        w.endRow();
        rows << QStringList{Cp1252::decode(pieces.toList().join(' '))};
    }
    w.finish();
    EXPECT_EQ(fromBytes, SpreadsheetExport::bytes(QStringLiteral("Foglio"), headers, rows));
    EXPECT_TRUE(fromBytes.contains(">a&amp;cdefghij\x80\xE8 KLMNOPQRSTUVWXYZ012</td>"));
    EXPECT_TRUE(fromBytes.contains(">a  c</td>"));
    EXPECT_TRUE(fromBytes.contains(">a&amp;b &lt;NA&gt;</td>"));
}

// A writing that stops half way (a full disk) leaves the earlier file as it was.
TEST(SpreadsheetExport, AnUnfinishedStreamLeavesTheEarlierFile)
{
    TestFolder folder;
    folder.write(QStringLiteral("a.xls"), "earlier");
    const QString path = folder.file(QStringLiteral("a.xls"));
    int written = 0;
    EXPECT_FALSE(SpreadsheetExport::write(path, QStringLiteral("Foglio"),
                                          {{QStringLiteral("Nome"), 250}},
                                          [&](SpreadsheetExport::Writer &w) {
                                              for (int i = 0; i < 50000; ++i) {
                                                  if (i == 40000)
                                                      return false;
                                                  w.row({QString(40, u'x')});
                                                  ++written;
                                              }
                                              return true;
                                          }));
    EXPECT_EQ(written, 40000);
    EXPECT_EQ(folder.read(QStringLiteral("a.xls")), QByteArray("earlier"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.xls")});
}

namespace {
// The rows of chunk c: a few rows of texts with mark-up and Windows-1252-only characters, none
// for some chunks, and one chunk larger than a piece of the file.
QVector<QStringList> chunkRows(int c)
{
    const int n = c == 5 ? 12000 : c % 4 == 3 ? 0 : c % 7 + 1;
    QVector<QStringList> rows;
    for (int i = 0; i < n; ++i)
        rows.append({QStringLiteral(" <%1> & € Š %2 ").arg(c).arg(i), QString::number(i)});
    return rows;
}

const QVector<ExportHeader> &chunkHeaders()
{
    static const QVector<ExportHeader> headers{{QStringLiteral("Nome"), 250},
                                               {QStringLiteral("Totale"), 150, true}};
    return headers;
}

// The file of chunks 0 to count - 1 written through writeChunks, with `make` making each.
bool writeChunked(QByteArray &out, int count, int threads, const SpreadsheetExport::MakeChunk &make,
                  const std::function<bool(qsizetype)> &sinkTakes = {})
{
    SpreadsheetExport::Writer w(QStringLiteral("Foglio"), chunkHeaders(),
                                [&](const QByteArray &piece) {
                                    if (sinkTakes && !sinkTakes(out.size() + piece.size()))
                                        return false;
                                    out += piece;
                                    return true;
                                });
    return SpreadsheetExport::writeChunks(w, chunkHeaders(), count, threads, make) && w.finish();
}

bool makeChunk(int c, SpreadsheetExport::RowWriter &rows)
{
    for (const QStringList &r : chunkRows(c))
        if (!rows.row(r))
            return false;
    return true;
}
} // namespace

// Chunks made on any number of threads come out in their order: the file is the file of all
// their rows written one after the other.
TEST(SpreadsheetExport, ChunksMadeOnSeveralThreadsMakeTheFileOfTheirRowsInOrder)
{
    for (const int count : {0, 1, 3, 40}) {
        QVector<QStringList> all;
        for (int c = 0; c < count; ++c)
            all += chunkRows(c);
        const QByteArray expected =
            SpreadsheetExport::bytes(QStringLiteral("Foglio"), chunkHeaders(), all);
        for (const int threads : {1, 2, 3, 8}) {
            QByteArray out;
            EXPECT_TRUE(writeChunked(out, count, threads,
                                     [](int c, SpreadsheetExport::RowWriter &rows, QByteArray &) {
                                         return makeChunk(c, rows);
                                     }));
            EXPECT_EQ(out, expected) << count << " chunks, " << threads << " threads";
        }
    }
}

// A chunk that fails or throws, and a sink that stops taking bytes (a full disk), fail the
// file: nothing of the failed chunk or after it reaches the file, and the workers stop within a
// few chunks of where the writing stopped.
TEST(SpreadsheetExport, AChunkOrASinkThatFailsStopsTheFileAndItsWorkers)
{
    constexpr int kCount = 300;
    constexpr int kThreads = 4;
    QVector<QStringList> all;
    for (int c = 0; c < kCount; ++c)
        all += chunkRows(c);
    const QByteArray whole =
        SpreadsheetExport::bytes(QStringLiteral("Foglio"), chunkHeaders(), all);
    enum class Fault { Fails, Throws, SinkFull };
    for (const Fault fault : {Fault::Fails, Fault::Throws, Fault::SinkFull}) {
        // The chunk the writing stops at: chunk 5 is the first to reach the sink, whole.
        const int stopAt = fault == Fault::SinkFull ? 5 : 20;
        std::atomic<int> made{0};
        QByteArray out;
        LoggedWarnings log;
        const bool ok = writeChunked(
            out, kCount, kThreads,
            [&](int c, SpreadsheetExport::RowWriter &rows, QByteArray &) {
                ++made;
                if (c == 20 && fault == Fault::Fails)
                    return false;
                if (c == 20 && fault == Fault::Throws)
                    throw std::runtime_error("chunk 20");
                return makeChunk(c, rows);
            },
            [&](qsizetype size) { return fault != Fault::SinkFull || size < 1 << 20; });
        EXPECT_FALSE(ok);
        EXPECT_TRUE(whole.startsWith(out)); // the rows written are the first ones, in order
        EXPECT_FALSE(out.contains("&lt;20&gt;"));
        // A worker takes a chunk only while it is fewer than chunksAhead() past the one being
        // written.
        EXPECT_LE(made.load(), stopAt + SpreadsheetExport::chunksAhead(kThreads));
        // What the chunk threw is in the log, though the user only hears the file failed.
        EXPECT_EQ(log.lines().contains(QStringLiteral("export rows, chunk 20: chunk 20")),
                  fault == Fault::Throws);
    }
}

// What LibreOffice Calc makes of the file: leading zeros kept, amounts numbers. Runs only where
// LibreOffice is installed (it takes seconds).
TEST(SpreadsheetExport, LibreOfficeKeepsLeadingZeros)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("Clienti.xls"));
    ASSERT_TRUE(SpreadsheetExport::write(
        path, SpreadsheetExport::bytes(QStringLiteral("Clienti"),
                                       {{QStringLiteral("Partita IVA"), 200},
                                        {QStringLiteral("CAP"), 100},
                                        {QStringLiteral("Importo"), 150, true}},
                                       {{QStringLiteral("02345678901"), QStringLiteral("06012"),
                                         QStringLiteral("120.5")}})));
    QProcess p;
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                      QStringLiteral("csv"), QStringLiteral("--outdir"), folder.path(), path});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QByteArray csv = folder.read(QStringLiteral("Clienti.csv"));
    EXPECT_TRUE(csv.contains("02345678901")) << csv.constData();
    EXPECT_TRUE(csv.contains("06012")) << csv.constData();
}
