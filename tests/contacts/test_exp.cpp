// The customer and supplier export windows: the grid, "Clienti.xls" and "Fornitori.xls" with
// the columns of each archive, and the questions and failures of the export.
#include "../common/test_list_support.h"
#include "../common/test_report_tools.h"
#include "WindowFit.h"
#include "common/core/Cp1252.h"
#include "common/core/Layouts.h"
#include "common/core/Record.h"
#include "common/core/SpreadsheetExport.h"
#include "contacts/TfrmExpClienti.h"
#include "contacts/TfrmExpFornitori.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The exported file read back as a spreadsheet program reads it: rows of cell texts.
QList<QStringList> readSheet(const QByteArray &bytes)
{
    QTextDocument doc;
    doc.setHtml(Cp1252::decode(bytes));
    QList<QStringList> rows;
    for (QTextFrame *f : doc.rootFrame()->childFrames()) {
        if (auto *t = qobject_cast<QTextTable *>(f)) {
            for (int r = 0; r < t->rows(); ++r) {
                QStringList row;
                for (int c = 0; c < t->columns(); ++c)
                    row << t->cellAt(r, c).firstCursorPosition().block().text();
                rows << row;
            }
        }
    }
    return rows;
}

void clickExport(QWidget *w)
{
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
}

class ExportTest : public ::testing::Test
{
protected:
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
};

} // namespace

TEST_F(ExportTest, CustomersExportOneRowPerRecordWithTheColumnsOfTheArchive)
{
    writeArchive(folder, Layouts::customer(),
                 {F({{"Cliente", QStringLiteral("Rossi Mario")},
                     {"ComuneNasc", QStringLiteral("Napoli")},
                     {"ProvNasc", QStringLiteral("NA")},
                     {"ComuneRes", QStringLiteral("Città di Castello")},
                     {"DataScade", QStringLiteral("01/02/2027")},
                     {"Sesso", QStringLiteral("M")},
                     {"CapRes", QStringLiteral("80100")},
                     {"Note", QStringLiteral("<b>urgente</b> & \"subito\" > domani")}}),
                  F({{"Cliente", QStringLiteral("Bianchi")}, {"Iban", QStringLiteral("IT60X")}}),
                  F({{"Cliente", QStringLiteral("Verdi")}})});
    TfrmExpClienti w;
    w.show();
    auto grid = ListTest::grid(&w);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 26);
    EXPECT_EQ(grid->item(2, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(),
              QStringLiteral("Comune / Stato estero di nascita"));
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("Napoli NA"));
    EXPECT_EQ(grid->item(0, 6)->text(), QStringLiteral("Città di Castello ")); // empty province

    messages.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    clickExport(&w);
    ASSERT_EQ(messages.texts(),
              (QStringList{SpreadsheetExport::kFirstQuestion, SpreadsheetExport::kDoneQuestion}));
    const QByteArray bytes = folder.read(QStringLiteral("Clienti.xls"));
    EXPECT_TRUE(bytes.contains("<x:Name>Clienti e Impianti</x:Name>"));
    EXPECT_TRUE(bytes.contains("width=250 sdnum=\"1040;0;@\">Comune di nascita</td>"));
    EXPECT_TRUE(bytes.contains("Citt\xE0 di Castello</td>")); // Windows-1252, trimmed
    EXPECT_FALSE(bytes.contains('\n'));
    const QList<QStringList> sheet = readSheet(bytes);
    ASSERT_EQ(sheet.size(), 4);
    const QStringList header = sheet.at(0);
    ASSERT_EQ(header.size(), 25);
    EXPECT_EQ(header.first(), QStringLiteral("Cognome e nome Cliente"));
    EXPECT_EQ(header.at(23), QStringLiteral("Scadenza manutenzione"));
    EXPECT_EQ(header.last(), QStringLiteral("Note"));
    EXPECT_EQ(sheet.at(1).at(0), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(sheet.at(1).at(2), QStringLiteral("Napoli NA"));
    EXPECT_EQ(sheet.at(1).at(5), QStringLiteral("Città di Castello"));
    EXPECT_EQ(sheet.at(1).at(23), QStringLiteral("01/02/2027"));
    EXPECT_EQ(sheet.at(1).at(24), QStringLiteral("<b>urgente</b> & \"subito\" > domani"));
    EXPECT_EQ(sheet.at(2).at(15), QStringLiteral("IT60X"));
    // Sex and postal code are not exported.
    EXPECT_FALSE(sheet.at(1).contains(QStringLiteral("M")));
    EXPECT_FALSE(sheet.at(1).contains(QStringLiteral("80100")));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(),
              QUrl::fromLocalFile(folder.file(QStringLiteral("Clienti.xls"))));
}

TEST_F(ExportTest, OneSupplierGivesOneRowOfTwentyTwoCells)
{
    writeArchive(folder, Layouts::supplier(),
                 {F({{"Ditta", QStringLiteral("Termo Srl")},
                     {"ComuneRes", QStringLiteral("Napoli")},
                     {"ProvRes", QStringLiteral("NA")},
                     {"ScadeCarta", QStringLiteral("12/28")},
                     {"Ordine", QStringLiteral("fax")},
                     {"Ricontatta", QStringLiteral("Sì")}})});
    TfrmExpFornitori w;
    w.show();
    messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
    clickExport(&w);
    const QByteArray bytes = folder.read(QStringLiteral("Fornitori.xls"));
    EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo Fornitori</x:Name>"));
    EXPECT_TRUE(bytes.contains("width=150 sdnum=\"1040;0;@\">CAP</td>"));
    const QList<QStringList> sheet = readSheet(bytes);
    ASSERT_EQ(sheet.size(), 2);
    EXPECT_EQ(sheet.at(0).size(), 22);
    EXPECT_EQ(sheet.at(0).at(4), QStringLiteral("Città"));
    EXPECT_EQ(sheet.at(1).at(0), QStringLiteral("Termo Srl"));
    EXPECT_EQ(sheet.at(1).at(4), QStringLiteral("Napoli NA"));
    EXPECT_EQ(sheet.at(1).at(15), QStringLiteral("12/28"));
    EXPECT_EQ(sheet.at(1).at(19), QStringLiteral("fax"));
    EXPECT_FALSE(sheet.at(1).contains(QStringLiteral("Sì"))); // the call-back flag stays out
    EXPECT_TRUE(desktop.opened.isEmpty());                    // answered No: not opened
}

TEST_F(ExportTest, EmptyArchiveExportsTheTenEmptyRows)
{
    TfrmExpFornitori w;
    w.show();
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Fornitori.pro"))));
    clickExport(&w);
    const QList<QStringList> sheet = readSheet(folder.read(QStringLiteral("Fornitori.xls")));
    ASSERT_EQ(sheet.size(), 11);
    EXPECT_EQ(sheet.at(10), QStringList(22, QString()));
}

TEST_F(ExportTest, NoLeavesTheOldFileAndAFileFailureIsReported)
{
    folder.write(QStringLiteral("Clienti.xls"), "vecchio");
    TfrmExpClienti w;
    w.show();
    messages.answers = {MsgAnswer::No};
    clickExport(&w);
    EXPECT_EQ(folder.read(QStringLiteral("Clienti.xls")), QByteArray("vecchio"));
    EXPECT_EQ(messages.count(), 1);

    QFile::remove(folder.file(QStringLiteral("Clienti.xls")));
    QDir(folder.path()).mkdir(QStringLiteral("Clienti.xls"));
    messages.clear();
    clickExport(&w);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.lastText(), SpreadsheetExport::kFailureMessage);
    EXPECT_EQ(messages.lastKind(), MsgKind::Plain);
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(ExportTest, AnUnreadableArchiveIsReportedAndHintsFollowThePointer)
{
    QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro"));
    TfrmExpClienti w;
    w.show();
    EXPECT_EQ(messages.lastText(), kArchiveMessage);
    EXPECT_EQ(ListTest::grid(&w)->rowCount(), 10);

    auto *info = w.findChild<QLabel *>(QStringLiteral("panInfo"));
    EXPECT_EQ(info->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.findChild<QPushButton *>(QStringLiteral("cmdEsci")), &enter);
    EXPECT_EQ(info->text(), QStringLiteral("Esci da questo ambiente di lavoro."));
    QCoreApplication::sendEvent(w.findChild<QPushButton *>(QStringLiteral("cmdEsci")), &leave);
    EXPECT_EQ(info->text(), QString());
}

// The export window opens as large as the screen allows and stays resizable; the grid takes the
// room and its columns keep their widths; a phone number keeps its leading zero as text.
TEST_F(ExportTest, TheGridTakesTheRoomOfALargeScreenAndColumnsKeepTheirWidths)
{
    writeArchive(folder, Layouts::customer(),
                 {F({{"Cliente", QStringLiteral("Rossi Mario")},
                     {"TelCasa", QStringLiteral("06012345")},
                     {"PartitaIva", QStringLiteral("02345678901")}})});
    TfrmExpClienti w;
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    const QSize size = WindowFit::showAt(&w, WindowFit::kLargeClient);
    EXPECT_GE(size.width(), 1400);
    EXPECT_GE(size.height(), 800);
    EXPECT_EQ(w.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    auto grid = ListTest::grid(&w);
    EXPECT_GT(grid.view()->height(), size.height() - 150);
    EXPECT_GT(grid.view()->width(), size.width() - 40);
    // The grid reads at 10 points at least; its columns hold as many characters as their
    // design widths (60 and 250 px) at the window's own font, so they grow with the text.
    EXPECT_GE(QFontInfo(grid.view()->font()).pointSizeF(), 10);
    const qreal designChar = QFontMetricsF(w.font()).averageCharWidth();
    const qreal gridChar = QFontMetricsF(grid.view()->font()).averageCharWidth();
    EXPECT_GE(grid->columnWidth(0), 60);
    EXPECT_GE(grid->columnWidth(1), 250);
    EXPECT_NEAR(grid->columnWidth(0) / gridChar, 60 / designChar, 1.0);
    EXPECT_NEAR(grid->columnWidth(1) / gridChar, 250 / designChar, 1.0);
    EXPECT_GE(grid.view()->rowHeight(0), grid.view()->fontMetrics().height() + 2);

    messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
    clickExport(&w);
    const QByteArray bytes = folder.read(QStringLiteral("Clienti.xls"));
    EXPECT_TRUE(bytes.contains("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">06012345</td>"));
    EXPECT_TRUE(bytes.contains("sdnum=\"1040;0;@\">02345678901</td>"));
}

// The file takes each field's bytes from the record as they are (the archive and the file are
// both Windows-1252): it must be, byte for byte, the file written from the texts the grid shows.
// Every byte value passes through the fields, with blanks and control characters at their ends,
// length bytes above the capacity, joined fields with either side empty, mark-up characters,
// leading zeros and the characters only Windows-1252 has.
TEST_F(ExportTest, TheFileIsTheGridsTextsByteForByte)
{
    const RecordLayout &l = Layouts::customer();
    QByteArray archive;
    auto put = [&l](Record &rec, const QString &field, const QByteArray &bytes, int length = -1) {
        const int f = l.fieldIndex(field);
        char *at = rec.bytes().data() + l.offset(f, 1);
        const QByteArray cut = bytes.left(l.capacity(f));
        at[0] = char(length >= 0 ? length : int(cut.size()));
        std::memcpy(at + 1, cut.constData(), size_t(cut.size()));
    };
    for (int r = 0; r < 12; ++r) {
        Record rec(l);
        for (int f = 0; f < l.fieldCount(); ++f) {
            QByteArray bytes;
            for (int i = 0; i < l.capacity(f); ++i)
                bytes += char((r * 61 + f * 17 + i * 7) % 256);
            // Every length up to the capacity, and beyond it (read as the capacity).
            const int length = r == 5 ? 255 : (r * 3 + f) % (l.capacity(f) + 1);
            put(rec, l.fields().at(f).name, bytes, length);
        }
        archive += rec.bytes();
    }
    Record odd(l);
    put(odd, QStringLiteral("Cliente"), "  <b>Rossi & figli</b>  ");
    put(odd, QStringLiteral("ComuneNasc"), " \t ");
    put(odd, QStringLiteral("ProvNasc"), "NA");
    put(odd, QStringLiteral("ComuneRes"), "Citt\xE0 \x80 \x8A\x9C\x9F\x81\x8D\xA0");
    put(odd, QStringLiteral("ProvRes"), "\x01\x1F");
    put(odd, QStringLiteral("PartitaIva"), "00123456789");
    put(odd, QStringLiteral("CapRes"), "00100");
    put(odd, QStringLiteral("Note"), QByteArray("a\0b\r\nc", 6));
    archive += odd.bytes();
    folder.write(l.archiveName(), archive);

    TfrmExpClienti w;
    w.show();
    messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
    clickExport(&w);
    const QByteArray bytes = folder.read(QStringLiteral("Clienti.xls"));
    ASSERT_EQ(w.gridRows().size(), 13);
    EXPECT_EQ(bytes, SpreadsheetExport::bytes(w.spec().sheetName, w.fileHeaders(), w.gridRows()));
    EXPECT_TRUE(bytes.contains("&lt;b&gt;Rossi &amp; figli&lt;/b&gt;</td>"));
    EXPECT_TRUE(bytes.contains(">NA</td>"));
    EXPECT_TRUE(bytes.contains(">Citt\xE0 \x80 \x8A\x9C\x9F\x81\x8D\xA0</td>"));
    EXPECT_TRUE(bytes.contains(">00123456789</td>"));
}

namespace {
// The customer export of the records whose number `keep` accepts.
class SomeCustomersExport : public TfrmExpClienti
{
public:
    explicit SomeCustomersExport(std::function<bool(int)> keep) : m_keep(std::move(keep)) {}

protected:
    bool selects(const ListRecord &rec) const override { return m_keep(rec.number()); }

private:
    std::function<bool(int)> m_keep;
};
} // namespace

// An archive of many megabytes is read a part at a time while the file is written: every
// record, at the start, the end and across the parts, comes out byte for byte as its grid row,
// with all the records or only some of them (far apart, side by side, the last one alone).
TEST_F(ExportTest, ALargeArchiveIsWrittenRecordByRecordAsItsGrid)
{
    const RecordLayout &l = Layouts::customer();
    constexpr int kRecords = 2500; // over 8 MB
    QByteArray archive;
    Record rec(l);
    for (int i = 1; i <= kRecords; ++i) {
        rec.setText(QStringLiteral("Cliente"), QStringLiteral(" Cliente n. %1 & figli ").arg(i));
        rec.setText(QStringLiteral("ComuneNasc"),
                    i % 3 ? QStringLiteral("Città %1").arg(i) : QString());
        rec.setText(QStringLiteral("ProvNasc"), i % 2 ? QStringLiteral("NA") : QString());
        rec.setText(QStringLiteral("Note"), QStringLiteral("<%1> €").arg(i * 7919 % 100003));
        archive += rec.bytes();
    }
    folder.write(l.archiveName(), archive);

    const QVector<std::function<bool(int)>> selections{
        [](int) { return true; },
        [](int n) { return n % 7 == 1 || (n > 600 && n < 640) || n == kRecords; },
        [](int n) { return n == kRecords; },
    };
    for (const auto &keep : selections) {
        SomeCustomersExport w(keep);
        w.show();
        messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
        clickExport(&w);
        const QByteArray bytes = folder.read(QStringLiteral("Clienti.xls"));
        const QVector<QStringList> rows = w.gridRows();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.last().first(), QStringLiteral("Cliente n. 2500 & figli"));
        EXPECT_EQ(bytes, SpreadsheetExport::bytes(w.spec().sheetName, w.fileHeaders(), rows));
        EXPECT_TRUE(bytes.contains(">Cliente n. 2500 &amp; figli</td>"));
    }
}
