// The warehouse export window: the grid and "Magazzino.xls" with the 23 exported columns,
// one row per item, escaping and Windows-1252.
#include "../common/test_list_support.h"
#include "../common/test_report_tools.h"
#include "common/core/Layouts.h"
#include "common/core/SpreadsheetExport.h"
#include "warehouse/TfrmExpMagazzino.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ListTest::readSheet;

// The click is handled before this returns, so a test can look at the messages and the file
// straight away.
void clickExport(QWidget *w)
{
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdEsporta")), Qt::LeftButton);
}

// Every exported field, in column order, and its file header.
const QStringList kFields{"Codice",    "Tipologia",      "Marca",        "Modello", "Descrizione",
                          "Accessori", "Fornitore",      "Recapiti",     "Data",    "Documento",
                          "Ordine",    "Giacenza",       "Costo",        "Valore",  "Prezzo",
                          "PercIva",   "Prezzo_con_Iva", "Collocazione", "Consumo", "Aderenza",
                          "Rumore",    "Onde",           "Note"};
// Runs parallel to kFields, so both must keep the same length and order. The names need not agree:
// the field Consumo, at index 18, is exported under "Altezza".
const QStringList kHeaders{"Codice articolo",
                           "Tipologia",
                           "Marca",
                           "Modello",
                           "Descrizione",
                           "Accessori",
                           "Fornitore",
                           "Recapito preferenziale",
                           "Data acquisto",
                           "Estremi documento acquisto",
                           QStringLiteral("Modalità ordine merce"),
                           "Giacenza",
                           "Costo",
                           "Valore",
                           "Prezzo senza IVA",
                           "Perc. IVA",
                           "Prezzo con IVA",
                           "Collocazione in magazzino",
                           "Altezza",
                           "Larghezza",
                           "Lunghezza",
                           "Scadenza",
                           "Note"};

class ExpMagazzinoTest : public ::testing::Test
{
protected:
    // Made anew for each test. Members are destroyed in reverse order, so the folder goes last.
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
};

} // namespace

TEST_F(ExpMagazzinoTest, ThreeItemsGiveThreeRowsOfTwentyThreeCellsInColumnOrder)
{
    // Each field holds its own name (cut to its capacity), so a misplaced column shows.
    Fields full;
    for (const FieldDef &d : Layouts::warehouse().fields())
        full.append({d.name, d.name.left(d.capacity)});
    // A value unlike any field name, so that the check below can tell whether the threshold got
    // into the sheet.
    full.append({QStringLiteral("Sottoscorta"), QStringLiteral("77")});
    full.append({QStringLiteral("Cartella"), QStringLiteral("C:/cartella")});
    // The second item has blanks around its code, which must be gone in grid and sheet, and a
    // description with markup characters and an accent, for the escaping and the encoding. The
    // third has a code only, and its row must still have all its cells.
    writeArchive(folder, Layouts::warehouse(),
                 {full,
                  F({{"Codice", QStringLiteral("  P-2 ")},
                     {"Descrizione", QStringLiteral("Più <b>forte</b> & \"sicuro\" > prima")}}),
                  F({{"Codice", QStringLiteral("P-3")}})});
    TfrmExpMagazzino w;
    w.show();
    EXPECT_EQ(w.windowTitle(),
              QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel"));
    auto grid = ListTest::grid(&w);
    ASSERT_EQ(grid->rowCount(), 3);
    // One more than the sheet: column 0 holds the row number, so a field stands one place further
    // right than in kFields. Documento, index 9 there, is column 10 here.
    EXPECT_EQ(grid->columnCount(), 24);
    EXPECT_EQ(grid->horizontalHeaderItem(10)->text(),
              QStringLiteral("Estremi documento di acquisto"));
    EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("P-2"));

    // One Yes for each of the two questions expected below.
    messages.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    clickExport(&w);
    ASSERT_EQ(messages.texts(),
              (QStringList{SpreadsheetExport::kFirstQuestion, SpreadsheetExport::kDoneQuestion}));
    const QByteArray bytes = folder.read(QStringLiteral("Magazzino.xls"));
    EXPECT_TRUE(bytes.contains("<x:Name>Magazzino</x:Name>"));
    EXPECT_TRUE(bytes.contains("width=350 sdnum=\"1040;0;@\">Estremi documento acquisto</td>"));
    EXPECT_TRUE(bytes.contains("width=150 sdnum=\"1040;0;@\">Perc. IVA</td>"));
    // In Windows-1252 the accented letter is the single byte E0, where UTF-8 would have two. The
    // blank after it also ends the hex escape in the literal.
    EXPECT_TRUE(bytes.contains("Modalit\xE0 ordine merce</td>")); // Windows-1252
    EXPECT_TRUE(bytes.contains("Pi\xF9 &lt;b&gt;forte&lt;/b&gt; &amp;"));
    const QList<QStringList> sheet = readSheet(bytes);
    // The header row and three items.
    ASSERT_EQ(sheet.size(), 4);
    EXPECT_EQ(sheet.at(0), kHeaders);
    for (const QStringList &row : sheet)
        EXPECT_EQ(row.size(), 23);
    // Cut to capacity in the same way as the values written above, so a field that lands in a
    // neighbour's column makes the lists differ.
    QStringList expected;
    for (const QString &f : kFields)
        expected << f.left(
            Layouts::warehouse().fields().at(Layouts::warehouse().indexOf(f)).capacity);
    EXPECT_EQ(sheet.at(1), expected);
    EXPECT_FALSE(sheet.at(1).contains(QStringLiteral("77"))); // threshold not exported
    EXPECT_EQ(sheet.at(2).at(0), QStringLiteral("P-2"));
    EXPECT_EQ(sheet.at(2).at(4), QStringLiteral("Più <b>forte</b> & \"sicuro\" > prima"));
    EXPECT_EQ(sheet.at(3).at(0), QStringLiteral("P-3"));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(),
              QUrl::fromLocalFile(folder.file(QStringLiteral("Magazzino.xls"))));
}

TEST_F(ExpMagazzinoTest, EmptyArchiveExportsTenEmptyRowsAndAFileFailureIsReported)
{
    // No archive is written beforehand, so the window opens on an empty folder.
    TfrmExpMagazzino w;
    w.show();
    clickExport(&w);
    const QList<QStringList> sheet = readSheet(folder.read(QStringLiteral("Magazzino.xls")));
    // The header row and ten blank ones, so index 10 below is the last row.
    ASSERT_EQ(sheet.size(), 11);
    EXPECT_EQ(sheet.at(10), QStringList(23, QString()));

    // Counted before the second click, so that only what that click opens can change the number.
    const qsizetype opened = desktop.opened.size();
    QFile::remove(folder.file(QStringLiteral("Magazzino.xls")));
    // A folder bearing the file's name cannot be opened for writing, which makes the export fail.
    QDir(folder.path()).mkdir(QStringLiteral("Magazzino.xls"));
    messages.clear();
    clickExport(&w);
    EXPECT_EQ(messages.lastText(), SpreadsheetExport::kFailureMessage);
    EXPECT_EQ(desktop.opened.size(), opened); // nothing opened after the failure
}

// An archive that could not be read leaves a grid that is not the archive: Esporta then says
// so again and writes nothing, so an earlier export is not replaced by a blank sheet; and a
// sheet that the system cuts short (a size limit) leaves the earlier one whole.
TEST_F(ExpMagazzinoTest, AfterAFailedReadEsportaWritesNothing)
{
    const QByteArray earlier = "<html>esportazione precedente</html>";
    folder.write(QStringLiteral("Magazzino.xls"), earlier);
    // A folder in the archive's place is there but cannot be read as a file, unlike a missing
    // archive, which the test above exports as blank rows.
    QDir(folder.path()).mkdir(QStringLiteral("Magazzino.pro"));
    TfrmExpMagazzino w;
    w.show();
    EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
    // Cleared so that the same message found below can only come from the click.
    messages.clear();
    clickExport(&w);
    EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
    EXPECT_EQ(folder.read(QStringLiteral("Magazzino.xls")), earlier);
    EXPECT_TRUE(desktop.opened.isEmpty());

    QDir(folder.path()).rmdir(QStringLiteral("Magazzino.pro"));
    // A new window, because the first one still holds the failed read.
    TfrmExpMagazzino again;
    again.show();
    messages.clear();
    {
        // The earlier sheet has 36 bytes, so the limit is 46, less than the column headings alone
        // take: writing stops partway. The block ends the limit's life before the checks.
        FileSizeLimit limit(earlier.size() + 10);
        clickExport(&again);
    }
    EXPECT_EQ(messages.lastText(), SpreadsheetExport::kFailureMessage);
    // Holds only if the new sheet does not overwrite the old one in place while it is being
    // written.
    EXPECT_EQ(folder.read(QStringLiteral("Magazzino.xls")), earlier);
}
