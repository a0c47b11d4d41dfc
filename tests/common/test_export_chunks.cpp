// An export window writing a large grid in file order: its runs of rows are made on several
// threads, and the file is, byte for byte, the file of the grid's texts written row by row, at
// every size around a run's length, with only some records selected, and through a window that
// writes its rows from computed texts. A file that cannot be written whole leaves the old one.
#include "TestSupport.h"
#include "common/core/Cp1252.h"
#include "common/core/Layouts.h"
#include "common/core/Record.h"
#include "common/core/SpreadsheetExport.h"
#include "common/windows/ExportWindow.h"
#include "test_report_tools.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int K = ExportWindow::kChunkRows;

ExportSpec chunkSpec()
{
    ExportSpec s;
    s.layout = &Layouts::customer();
    s.caption = QStringLiteral(" Esportazione clienti");
    s.fileName = QStringLiteral("Clienti.xls");
    s.sheetName = QStringLiteral("Clienti & <Impianti>");
    s.columns = {
        ExportColumn::same(QStringLiteral("Cliente"), {QStringLiteral("Cliente")}, 250),
        {QStringLiteral("Nascita"),
         {QStringLiteral("ComuneNasc"), QStringLiteral("ProvNasc")},
         QStringLiteral("Comune di nascita"),
         250},
        ExportColumn::same(QStringLiteral("Note"), {QStringLiteral("Note")}, 300),
        {QStringLiteral("CAP"), {QStringLiteral("CapRes")}, QStringLiteral("CAP"), 150, true},
    };
    return s;
}

// The export of the records `keep` accepts (all of them when none is given); `fromTexts`
// writes each row from the texts of cells(), which add a computed text to the first cell.
class ChunkExport : public ExportWindow
{
public:
    explicit ChunkExport(std::function<bool(int)> keep = {}, bool fromTexts = false)
        : ExportWindow(chunkSpec()), m_keep(std::move(keep)), m_fromTexts(fromTexts)
    {
    }

protected:
    bool selects(const ListRecord &rec) const override { return !m_keep || m_keep(rec.number()); }
    void cells(const ListRecord &rec, QStringList &out) const override
    {
        ExportWindow::cells(rec, out);
        if (m_fromTexts)
            out[0] += QStringLiteral(" € ") + rec.text(QStringLiteral("CapRes"));
    }
    bool writeRow(const ListRecord &rec, SpreadsheetExport::RowWriter &w) const override
    {
        return m_fromTexts ? writeCells(rec, w) : ExportWindow::writeRow(rec, w);
    }

private:
    std::function<bool(int)> m_keep;
    bool m_fromTexts;
};

// Records 1 to n, every one with mark-up, blanks at the ends and characters only Windows-1252
// has, all told apart by their number.
QByteArray customers(int n)
{
    const RecordLayout &l = Layouts::customer();
    QByteArray archive;
    Record rec(l);
    for (int i = 1; i <= n; ++i) {
        rec.setText(QStringLiteral("Cliente"), QStringLiteral("  Cliente %1 & <figli>  ").arg(i));
        rec.setText(QStringLiteral("ComuneNasc"),
                    i % 3 ? QStringLiteral("Città €%1").arg(i) : QString());
        rec.setText(QStringLiteral("ProvNasc"), i % 2 ? QStringLiteral("NA") : QString());
        rec.setText(QStringLiteral("Note"),
                    QStringLiteral("Šœ Ÿ ‰ “%1” <b>&amp;</b> ").arg(i * 7919 % 100003));
        rec.setText(QStringLiteral("CapRes"),
                    QStringLiteral("%1").arg(i * 37 % 100000, 5, 10, QLatin1Char('0')));
        archive += rec.bytes();
    }
    return archive;
}

class ExportChunksTest : public ::testing::Test
{
protected:
    void writeCustomers(int n) const
    {
        folder.write(Layouts::customer().archiveName(), customers(n));
    }
    // Exports through the window's button, answering Yes and then No (not opened).
    QByteArray exported(ExportWindow &w)
    {
        messages.clear();
        messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
        EXPECT_EQ(messages.texts(), (QStringList{SpreadsheetExport::kFirstQuestion,
                                                 SpreadsheetExport::kDoneQuestion}));
        return folder.read(QStringLiteral("Clienti.xls"));
    }
    // The file of the grid's texts, written row by row.
    static QByteArray gridFile(const ExportWindow &w)
    {
        return SpreadsheetExport::bytes(w.spec().sheetName, w.fileHeaders(), w.gridRows());
    }

    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
};

} // namespace

// Archives of no record, one, and around one, two and several runs of rows (a run is the
// chunk size): every record's row comes out in its place, those at either side of a run's end
// too, with its field bytes or with the texts a window computes.
TEST_F(ExportChunksTest, EveryArchiveSizeAroundARunGivesTheFileOfTheGrid)
{
    for (const int n : {0, 1, K - 1, K, K + 1, 2 * K, 2 * K + 1, 3 * K + 5}) {
        writeCustomers(n);
        for (const bool fromTexts : {false, true}) {
            ChunkExport w({}, fromTexts);
            w.show();
            const QByteArray bytes = exported(w);
            EXPECT_EQ(w.gridRows().size(), n == 0 ? ExportWindow::kDesignRows : n);
            EXPECT_EQ(bytes, gridFile(w)) << n << " records, from texts: " << fromTexts;
            // The rows either side of the first run's end.
            for (int i = K; i <= K + 1 && i <= n; ++i) {
                const QString computed =
                    fromTexts
                        ? QStringLiteral(" € %1").arg(i * 37 % 100000, 5, 10, QLatin1Char('0'))
                        : QString();
                EXPECT_TRUE(bytes.contains(Cp1252::encode(
                    QStringLiteral(">Cliente %1 &amp; &lt;figli&gt;%2</td>").arg(i).arg(computed))))
                    << i;
            }
        }
    }
}

// Only some records have rows: every third one; a block, a gap longer than a run, a few more
// and the last one alone; one record a run apart, so each run holds a single row; none.
TEST_F(ExportChunksTest, SelectedRecordsAcrossRunsGiveTheFileOfTheGrid)
{
    constexpr int kRecords = 4 * K + 17;
    writeCustomers(kRecords);
    const QVector<std::function<bool(int)>> selections{
        [](int n) { return n % 3 == 0; },
        [](int n) { return n <= K + 10 || (n > 2 * K + 100 && n < 2 * K + 140) || n == kRecords; },
        [](int n) { return n % (K + 3) == 1; },
        [](int) { return false; },
    };
    for (int s = 0; s < selections.size(); ++s) {
        ChunkExport w(selections.at(s));
        w.show();
        const QByteArray bytes = exported(w);
        EXPECT_EQ(bytes, gridFile(w)) << "selection " << s;
        if (s == 1)
            EXPECT_TRUE(bytes.contains(
                QStringLiteral(">Cliente %1 &amp; &lt;figli&gt;</td>").arg(kRecords).toLatin1()));
    }
}

// The new file cannot grow past a size limit (a full disk) half way through the rows: the old
// file stays byte for byte, no temporary file is left, the failure is told, and no thread is
// left behind.
TEST_F(ExportChunksTest, AFileCutShortLeavesTheOldOneAndNoThreadBehind)
{
    writeCustomers(3 * K + 5);
    const QByteArray old("vecchio contenuto");
    folder.write(QStringLiteral("Clienti.xls"), old);
    const auto threads = [] { return QDir(QStringLiteral("/proc/self/task")).count(); };
    ChunkExport w;
    w.show();
    // A runtime that starts a helper thread of its own with the first thread of the program
    // (the thread sanitizer's) has it before the count.
    std::thread([] {}).join();
    const auto before = threads();
    messages.clear();
    messages.answers = {MsgAnswer::Yes};
    {
        FileSizeLimit limit(64 * 1024);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
    }
    EXPECT_EQ(messages.texts(),
              (QStringList{SpreadsheetExport::kFirstQuestion, SpreadsheetExport::kFailureMessage}));
    EXPECT_EQ(folder.read(QStringLiteral("Clienti.xls")), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Clienti.pro"), QStringLiteral("Clienti.xls")}));
    EXPECT_EQ(threads(), before);
    EXPECT_TRUE(desktop.opened.isEmpty());

    // With room again, the same window writes the whole file.
    EXPECT_EQ(exported(w), gridFile(w));
}

// An export whose file name is a symbolic link (to a file elsewhere) is refused with the
// export's failure message: the link is not written through, the file it points at keeps its
// bytes, and the link stays.
TEST_F(ExportChunksTest, AnExportNameThatIsALinkIsRefused)
{
    writeCustomers(5);
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/altro.xls");
    ASSERT_TRUE(writeFile(outside, "altro"));
    ASSERT_TRUE(QFile::link(outside, folder.file(QStringLiteral("Clienti.xls"))));
    ChunkExport w;
    w.show();
    messages.clear();
    messages.answers = {MsgAnswer::Yes};
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              (QStringList{SpreadsheetExport::kFirstQuestion, SpreadsheetExport::kFailureMessage}));
    QFile o(outside);
    ASSERT_TRUE(o.open(QIODevice::ReadOnly));
    EXPECT_EQ(o.readAll(), "altro");
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Clienti.xls"))).isSymLink());
    EXPECT_TRUE(desktop.opened.isEmpty());
}
