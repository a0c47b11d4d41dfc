// The work-sheet search, the not-returned list and the export: the list line, which sheets
// each selects, the double-click that loads the chosen sheet into the work-sheet window, and
// "Schede_di_Lavoro.xls" read back.
#include "WorkSheetTestSupport.h"

#include "../common/test_report_tools.h"

#include "common/core/Cp1252.h"
#include "worksheets/TfrmExpLavoro.h"
#include "worksheets/WorkSheetList.h"

#include "common/kit/ListLineView.h"

using namespace cards;

namespace {

// The fixture stores four sheets in one year file and opens a sheet window on it; the lists and
// the export work on the archive that this window has open. A list reads the records, shows one
// text line for each selected sheet and, on a double-click, passes the record behind the row to
// its target. Tests that need other data rewrite the year file or switch the window to another
// year before they open a list.
class WorkSheetLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The values are picked to tell the rules apart. The numbers 2, 10, 3 and 4 sort
        // differently as text and as numbers, two sheets share "Vaillant", one customer is in
        // capitals, and the sixth value covers "No", "Sì" and empty.
        ws::writeYear(folder, {
                                  ws::sheet("2", "10/01/2026", "ROSSI MARIO", "Vaillant ecoTEC",
                                            "85,50", "No", "VT-1", "333 111"),
                                  ws::sheet("10", "11/01/2026", "Bianchi Anna", "Ariston Clas",
                                            "120,00", "Sì", "AR-9", ""),
                                  ws::sheet("3", "12/01/2026", "Verdi Luca", "Baxi Duo", "0,00", "",
                                            "BX-3", "075 22"),
                                  ws::sheet("4", "13/01/2026", "Neri Sara", "Vaillant turboTEC",
                                            "40,00", "No", "VT-2", ""),
                              });
        sheet = ws::openSheet(folder);
    }
    // A list over the sheet's year, owned by the sheet; `target` takes the chosen sheet.
    template <class W> std::unique_ptr<W> open(ChosenRecordTarget *target)
    {
        // Target and owner are separate arguments, so a test can pass no target and still have the
        // sheet as owner. The returned pointer deletes the list at the end of the test body,
        // before the fixture lets go of the sheet.
        auto w = std::make_unique<W>(sheet->openArchive(), target, sheet.get());
        w->show();
        return w;
    }
    template <class W> std::unique_ptr<W> open() { return open<W>(sheet.get()); }
    static QStringList customersOf(ListWindow *w)
    {
        QStringList out;
        // The customer starts at character 36: "Scheda n. " takes 10, the number and date piece
        // 24, the gap 2. It is 30 wide, so trimming removes the padding, and a longer name would
        // come back cut.
        for (const QString &l : w->lines())
            out << l.mid(10 + 24 + 2, 30).trimmed();
        return out;
    }
    std::unique_ptr<TfrmTrovaLavoro> search(const QList<QPair<QString, QString>> &criteria)
    {
        // Criteria are typed before the button is pressed, since the click runs the search. An
        // empty list of criteria leaves the edits as they open.
        auto w = open<TfrmTrovaLavoro>();
        for (const auto &[edit, typed] : criteria)
            FormBinder::setNamedText(w.get(), edit, typed);
        click(w.get(), "btnCerca");
        return w;
    }

    TestFolder folder;
    FakeMessages messages;
    std::unique_ptr<TfrmLavoro> sheet;
};

} // namespace

TEST(WorkSheetListLine, PadsAndCutsEachPieceToItsWidth)
{
    // Each long value passes its width: 40 letters are cut to 30, and the phone is cut to 14
    // characters, "333 1234567 in". The 28 characters of the make are padded with 7 blanks to 35.
    Fields f = ws::sheet("12", "05/03/2026", QString(40, u'C'), "Vaillant ecoTEC plus VMW 246",
                         "85,50", "No", "", "333 1234567 int. 22");
    const Record rec = makeRecord(ws::layout(), f);
    const QString line = WorkSheetList::lineLayout().build(rec.bytes().constData());
    EXPECT_EQ(qPrintable(line), QStringLiteral("Scheda n. 12 del 05/03/2026") + QString(7, u' ') +
                                    QStringLiteral("  ") + QString(30, u'C') +
                                    QStringLiteral("  Tel. 333 1234567 in  Vaillant ecoTEC plus "
                                                   "VMW 246") +
                                    QString(7, u' ') + QStringLiteral("  Tot. € 85,50"));
    // With no values the fixed words remain and the padding grows. " del " fills 5 of the 24
    // characters, which leaves 19 blanks, then come the gap of 2 and the 30 of the customer. The
    // total is last and gets no padding.
    const Record empty = makeRecord(ws::layout(), {});
    EXPECT_EQ(qPrintable(WorkSheetList::lineLayout().build(empty.bytes().constData())),
              QStringLiteral("Scheda n.  del ") + QString(19 + 2 + 30, u' ') +
                  QStringLiteral("  Tel. ") + QString(14 + 2 + 35, u' ') +
                  QStringLiteral("  Tot. € "));
}

TEST_F(WorkSheetLists, SearchSelectsByEveryFilledCriterionAndSortsByText)
{
    // Criteria are combined: "vaillant" finds two sheets, and adding "VT-2" leaves one. Case is
    // ignored and a match may start inside the text. A criterion of blanks alone selects
    // everything, but a leading blank next to letters counts: " anna" is found in "Bianchi Anna",
    // while " bianchi" has no blank before it to match.
    const struct {
        QList<QPair<QString, QString>> criteria;
        QStringList customers; // in list order
    } cases[] = {
        {{}, {"ROSSI MARIO", "Bianchi Anna", "Verdi Luca", "Neri Sara"}},
        {{{"txtCliente", "rossi"}}, {"ROSSI MARIO"}},
        {{{"txtMarca", "vaillant"}}, {"ROSSI MARIO", "Neri Sara"}},
        {{{"txtMarca", "vaillant"}, {"txtMatricola", "VT-2"}}, {"Neri Sara"}},
        {{{"txtMarca", "vaillant"}, {"txtData", "12/01"}}, {}},
        {{{"txtCliente", "   "}}, {"ROSSI MARIO", "Bianchi Anna", "Verdi Luca", "Neri Sara"}},
        {{{"txtCliente", " anna"}}, {"Bianchi Anna"}},
        {{{"txtCliente", " bianchi"}}, {}},
    };
    for (const auto &c : cases) {
        auto w = search(c.criteria);
        QStringList expected = c.customers, shown = customersOf(w.get());
        // Both sides are sorted because this loop compares only which sheets are selected; the
        // order is checked on the full search below.
        expected.sort();
        shown.sort();
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(FormBinder::namedText(w.get(), "lblTrovate"),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(expected.size()));
    }
    auto all = search({});
    // The lines are ordered as text, so "10" comes before "2": the character 1 is less than 2.
    EXPECT_TRUE(all->lines().first().startsWith("Scheda n. 10 del"));
    EXPECT_TRUE(all->lines().at(1).startsWith("Scheda n. 2 del"));
    EXPECT_TRUE(find(all.get(), "panContainer")->isVisible());
    EXPECT_FALSE(find(all.get(), "panAvvio")->isVisible());
    // Even the searches that found nothing showed no message.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(WorkSheetLists, NotReturnedListsExactlyTheSheetsMarkedNoInFileOrder)
{
    auto w = open<TfrmDaRiconsegnare>();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Riepilogo impianti non riconsegnati"));
    // No button is pressed here: the list is filled once it is open. "Sì" and the empty value are
    // both left out, since only "No" counts.
    EXPECT_EQ(customersOf(w.get()), (QStringList{"ROSSI MARIO", "Neri Sara"}));
    // Rows count from 0 and records from 1. Row 1 is record 4 because the two sheets between are
    // skipped, so a row must never be used as a record number.
    EXPECT_EQ(w->recordNumberAt(0), 1);
    EXPECT_EQ(w->recordNumberAt(1), 4);
}

TEST_F(WorkSheetLists, ADoubleClickLoadsTheChosenSheetWholeIntoTheWindow)
{
    // The name has 40 letters but the list line holds 30. Getting all 40 into the window shows
    // that the sheet is loaded from its record and not from the line.
    Fields longName = ws::sheet("5", "14/01/2026", QString(40, u'Z'), "Baxi", "1,00", "No");
    longName.append({QStringLiteral("Lavori"), QStringLiteral("Pulizia bruciatore")});
    longName.append({QStringLiteral("File01"), QStringLiteral("/srv/foto.jpg")});
    // This replaces the fixture's four sheets. Both new ones are marked "No", so row 1 of the list
    // is record 2.
    ws::writeYear(folder, {ws::sheet("1", "01/01/2026", "A", "B", "1,00", "No"), longName});
    auto w = open<TfrmDaRiconsegnare>();
    ListTest::doubleClickRow(w.get(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(text(sheet.get(), "txtCliente"), QString(40, u'Z'));
    EXPECT_EQ(text(sheet.get(), "txtLavori"), QStringLiteral("Pulizia bruciatore"));
    EXPECT_EQ(text(sheet.get(), "lblFile01"), QStringLiteral("/srv/foto.jpg"));
    EXPECT_EQ(position(sheet.get()), QStringLiteral("2"));
}

TEST_F(WorkSheetLists, OfTwoSheetsWithTheSameLineTheChosenOneIsLoaded)
{
    Fields a = ws::sheet("7", "02/02/2026", "Gialli", "Ferroli", "10,00", "No");
    // The copy is made before "Lavori" is added. All that the line shows is therefore equal, and
    // only a field outside the line tells the two sheets apart.
    Fields b = a;
    a.append({QStringLiteral("Lavori"), QStringLiteral("primo")});
    b.append({QStringLiteral("Lavori"), QStringLiteral("secondo")});
    ws::writeYear(folder, {a, b});
    // Each turn opens a new search for its own double-click. Equal lines keep their file order, so
    // row 0 gives record 1 and row 1 gives record 2; a lookup by line text could not tell them
    // apart.
    for (int row : {0, 1}) {
        auto w = search({});
        ASSERT_EQ(w->lines().at(0), w->lines().at(1));
        const int number = w->recordNumberAt(row);
        EXPECT_EQ(number, row + 1);
        ListTest::doubleClickRow(w.get(), row);
        EXPECT_EQ(position(sheet.get()), QString::number(number));
        EXPECT_EQ(text(sheet.get(), "txtLavori"), row == 0 ? "primo" : "secondo");
    }
}

TEST_F(WorkSheetLists, TheSearchLoadsNothingIntoItsOwnerWhenHandedNoSheet)
{
    // The sheet is still the owner, so a list that fell back on its owner for want of a target
    // would fill these controls and fail the test.
    auto w = open<TfrmTrovaLavoro>(nullptr);
    click(w.get(), "btnCerca");
    ListTest::doubleClickRow(w.get(), 0);
    EXPECT_EQ(position(sheet.get()), QString());
    EXPECT_EQ(text(sheet.get(), "txtCliente"), QString());
}

TEST_F(WorkSheetLists, AListOnAYearWithoutFileCreatesItEmpty)
{
    openYearFile(sheet.get(), folder.file("2031.lav"));
    auto w = search({});
    EXPECT_TRUE(w->lines().isEmpty());
    EXPECT_EQ(FormBinder::namedText(w.get(), "lblTrovate"),
              QStringLiteral("Il presente elenco contiene 0 schede."));
    EXPECT_TRUE(QFile::exists(folder.file("2031.lav")));
    // The created file has no bytes at all, so an empty year has neither a header nor a blank
    // record.
    EXPECT_EQ(QFileInfo(folder.file("2031.lav")).size(), 0);
}

TEST_F(WorkSheetLists, PrintingTheListsUsesTheirTitles)
{
    // It has to exist before the clicks, because it collects the print jobs. They are kept in
    // click order: the search first, the not-returned list second.
    RecordingOutput output;
    auto found = search({});
    click(found.get(), "btnStampa");
    auto waiting = open<TfrmDaRiconsegnare>();
    click(waiting.get(), "btnStampa");
    ASSERT_EQ(output.printed.size(), 2);
    const PreparedItem *t1 = output.printed.at(0).pages.first().find("txtTitolo");
    const PreparedItem *t2 = output.printed.at(1).pages.first().find("txtTitolo");
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t1->text(), QStringLiteral("Riepilogo Schede di Lavoro emesse"));
    EXPECT_EQ(t2->text(), QStringLiteral("Riepilogo impianti non riconsegnati"));
}

TEST_F(WorkSheetLists, TheExportWritesTwentyFiveLeftAlignedColumns)
{
    RecordingDesktop desktop;
    // "Fattura" feeds the joined column 23, while "Ubicazione" is filled only to show that it
    // never reaches the file. The second sheet is blank, to test the same column without values.
    Fields full = ws::sheet("9", "20/02/2026", "Rossi & <Figli>", "Immergas", "15,00", "No");
    full.append({QStringLiteral("Fattura"), QStringLiteral("Ric. 3")});
    full.append({QStringLiteral("Ubicazione"), QStringLiteral("non esportata")});
    ws::writeYear(folder, {full, ws::sheet("", "", "", "", "", "")});
    auto w = std::make_unique<TfrmExpLavoro>(sheet->openArchive(), sheet.get());
    w->show();
    const QVector<QStringList> grid = w->gridRows();
    ASSERT_EQ(grid.size(), 2);
    EXPECT_EQ(grid.at(0).size(), 25);
    EXPECT_EQ(grid.at(0).at(0), QStringLiteral("9"));
    EXPECT_EQ(grid.at(0).at(9), QStringLiteral("Rossi & <Figli>"));
    // The column joins the document, " € " and the total. With both values empty the separator is
    // left with its blanks, and it comes back from the file as "€" alone.
    EXPECT_EQ(grid.at(0).at(23), QStringLiteral("Ric. 3 € 15,00"));
    EXPECT_EQ(grid.at(1).at(23), QStringLiteral(" € "));
    auto table = ListTest::grid(w.get());
    // The table on screen begins with a running row number, which gridRows leaves out. The second
    // sheet has no number of its own, so the "2" can only be its row.
    EXPECT_EQ(table->item(1, 0)->text(), QStringLiteral("2"));

    // The answers are queued before the click because the questions come while it runs.
    messages.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    click(w.get(), "cmdEsporta");
    const QByteArray bytes = folder.read("Schede_di_Lavoro.xls");
    EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo Schede di Lavoro</x:Name>"));
    EXPECT_TRUE(bytes.contains("Rossi &amp; &lt;Figli&gt;"));
    // No cell is aligned right, the amounts included.
    EXPECT_FALSE(bytes.contains("text-align: right"));
    EXPECT_FALSE(bytes.contains("non esportata"));
    const QList<QStringList> rows = ListTest::readSheet(bytes);
    // One heading row and two sheets.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).first(), QStringLiteral("Scheda n."));
    EXPECT_EQ(rows.at(0).at(10), QStringLiteral("Codice fiscale"));
    EXPECT_EQ(rows.at(0).last(), QStringLiteral("Data riconsegna impianto"));
    EXPECT_EQ(rows.at(1).at(23), QStringLiteral("Ric. 3 € 15,00"));
    EXPECT_EQ(rows.at(2).at(23), QStringLiteral("€"));
    const QList<QPair<QString, int>> widths{{"Scheda n.", 160},
                                            {"Anno costruzione", 200},
                                            {"Caratteristiche tecniche", 350},
                                            {"Anomalie segnalate dal Cliente", 400}};
    // The whole cell ending is compared, so each width is tied to its own heading and not merely
    // present somewhere in the file.
    for (const auto &[header, width] : widths)
        EXPECT_TRUE(bytes.contains(QStringLiteral("width=%1 sdnum=\"1040;0;@\">%2</td>")
                                       .arg(width)
                                       .arg(header)
                                       .toLatin1()))
            << qPrintable(header);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened.first().toLocalFile().endsWith("/Schede_di_Lavoro.xls"));
}

TEST_F(WorkSheetLists, TheExportOfAnEmptyYearWritesTenEmptyRows)
{
    openYearFile(sheet.get(), folder.file("2030.lav"));
    auto w = std::make_unique<TfrmExpLavoro>(sheet->openArchive(), sheet.get());
    w->show();
    messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
    click(w.get(), "cmdEsporta");
    const QList<QStringList> rows = ListTest::readSheet(folder.read("Schede_di_Lavoro.xls"));
    // One heading row and ten filler rows. Row 5 is taken as a sample and must still have all 25
    // cells, each empty.
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows.at(5), QStringList(25, QString()));
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral(" Esporta archivio Schede di Lavoro in Microsoft Excel"));
}
