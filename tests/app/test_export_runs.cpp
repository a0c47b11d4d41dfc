// Every export window over an archive of several runs of rows (the rows made side by side): the
// file is, byte for byte, the file of the texts its grid shows, written row by row. Every byte
// value passes through every field, at every length up to past the capacity.
#include "TestSupport.h"
#include "common/core/Layouts.h"
#include "common/core/Record.h"
#include "common/core/SpreadsheetExport.h"
#include "common/windows/ExportWindow.h"
#include "contacts/TfrmExpClienti.h"
#include "contacts/TfrmExpFornitori.h"
#include "contracts/TfrmExpContratti.h"
#include "documents/lists/DocumentExport.h"
#include "schedule/ScheduleExports.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "worksheets/TfrmExpLavoro.h"

#include <QPushButton>
#include <QTest>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// n records whose fields hold bytes of every value (mark-up, blanks and control characters,
// the characters only Windows-1252 has), each field at a length of its own, one record with
// length bytes past the capacities.
QByteArray everyByte(const RecordLayout &l, int n)
{
    QByteArray archive;
    for (int r = 0; r < n; ++r) {
        Record rec(l);
        for (int f = 0; f < l.fieldCount(); ++f) {
            const int capacity = l.capacity(f);
            for (int e = 1; e <= l.fields().at(f).count; ++e) {
                char *at = rec.bytes().data() + l.offset(f, e);
                at[0] = char(r % 97 == 5 ? 255 : (r * 3 + f + e) % (capacity + 1));
                for (int i = 0; i < capacity; ++i)
                    at[1 + i] = char((r * 61 + f * 17 + e * 5 + i * 7) % 256);
            }
        }
        archive += rec.bytes();
    }
    return archive;
}

struct ExportCase {
    const char *name;
    const RecordLayout &(*layout)();
    QString archive; // the archive's file name
    std::function<ExportWindow *(const TestFolder &)> make;
};

} // namespace

TEST(ExportRuns, EveryExportWindowWritesTheFileOfItsGridAcrossRuns)
{
    const QVector<ExportCase> cases{
        {"customers", &Layouts::customer, QStringLiteral("Clienti.pro"),
         [](const TestFolder &) { return new TfrmExpClienti; }},
        {"suppliers", &Layouts::supplier, QStringLiteral("Fornitori.pro"),
         [](const TestFolder &) { return new TfrmExpFornitori; }},
        {"items", &Layouts::warehouse, QStringLiteral("Magazzino.pro"),
         [](const TestFolder &) { return new TfrmExpMagazzino; }},
        {"contracts", &Layouts::contract, QStringLiteral("Contratti.pro"),
         [](const TestFolder &) { return new TfrmExpContratti; }},
        {"invoices", &Layouts::document, QStringLiteral("2031.fat"),
         [](const TestFolder &f) {
             return new DocumentExport(DocumentExportKind::invoices(),
                                       YearArchive{f.file(QStringLiteral("2031.fat")), "2031"});
         }},
        {"transport documents", &Layouts::ddt, QStringLiteral("2031.ddt"),
         [](const TestFolder &f) {
             return new DocumentExport(DocumentExportKind::transport(),
                                       YearArchive{f.file(QStringLiteral("2031.ddt")), "2031"});
         }},
        {"work sheets", &Layouts::workSheet, QStringLiteral("2031.lav"),
         [](const TestFolder &f) {
             return new TfrmExpLavoro(YearArchive{f.file(QStringLiteral("2031.lav")), "2031"},
                                      nullptr);
         }},
        {"schedule year", &Layouts::schedule, QStringLiteral("2031.sca"),
         [](const TestFolder &f) {
             return new TfrmExpScadenzario(nullptr, f.file(QStringLiteral("2031.sca")));
         }},
    };
    for (const ExportCase &c : cases) {
        TestFolder folder;
        FakeMessages messages;
        folder.write(c.archive, everyByte(c.layout(), 3 * ExportWindow::kChunkRows + 5));
        std::unique_ptr<ExportWindow> w(c.make(folder));
        w->show();
        messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdEsporta")),
                          Qt::LeftButton);
        ASSERT_EQ(messages.texts(), (QStringList{SpreadsheetExport::kFirstQuestion,
                                                 SpreadsheetExport::kDoneQuestion}))
            << c.name;
        const QVector<QStringList> rows = w->gridRows();
        EXPECT_EQ(rows.size(), 3 * ExportWindow::kChunkRows + 5) << c.name;
        EXPECT_EQ(folder.read(w->spec().fileName),
                  SpreadsheetExport::bytes(w->spec().sheetName, w->fileHeaders(), rows))
            << c.name;
    }
}
