// Contract search and export: the ten criteria, the contract line, loading the chosen
// contract into the card that opened the search, and "Contratti.xls" with its 25 columns.
#include "../common/test_list_support.h"
#include "../common/test_report_tools.h"

#include "common/core/Layouts.h"
#include "common/kit/FormBinder.h"
#include "common/kit/ListLineView.h"
#include "contracts/TfrmContratto.h"
#include "contracts/TfrmExpContratti.h"
#include "contracts/TfrmTrovaContratti.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using ListTest::doubleClickRow;
using ListTest::readSheet;

namespace {

// Builds the fields of one contract. Telephone, town and make are the same in every one, so the
// tests tell contracts apart by customer, date, number or what is passed in more.
Fields contract(const QString &customer, const QString &date, const QString &number,
                Fields more = {})
{
    Fields f = F({{"Cliente", customer},
                  {"Data", date},
                  {"NumContratto", number},
                  {"TelCli", "0547 1"},
                  {"ComuneCli", "Cesena"},
                  {"Marca", "Ferroli"}});
    return f + more;
}

// The common ground of the search and export tests: an archive of five contracts chosen so that
// each rule has a record that meets it and one that nearly does.
class Contracts : public ::testing::Test
{
protected:
    // "Pulizia" is the first operation of one contract and the second of another, which shows
    // whether a criterion looks at its own field. "ROSSINI" tests capitals. The last two have the
    // same customer, date and number, so their lines are equal and the firm alone tells them
    // apart.
    void SetUp() override
    {
        writeArchive(folder, Layouts::contract(),
                     {contract("Rossi Mario", "05/03/2015", "1",
                               F({{"OpInc01", "Pulizia"}, {"OpInc02", "Analisi fumi"}})),
                      contract("Bianchi Anna", "10/10/2016", "2",
                               F({{"OpInc02", "Pulizia"}, {"Matricola", "X-9"}})),
                      contract("ROSSINI Carlo", "01/01/2015", "3", F({{"Ditta", "Altra"}})),
                      contract("Verdi Luca", "02/02/2017", "4", F({{"Ditta", "Prima"}})),
                      contract("Verdi Luca", "02/02/2017", "4", F({{"Ditta", "Seconda"}}))});
    }
    // Runs a search with the given criteria and returns its lines.
    QStringList search(TfrmTrovaContratti &w, const Fields &criteria)
    {
        for (const auto &[edit, text] : criteria)
            FormBinder::setNamedText(&w, edit, text);
        // The search runs through the real button. Edits not named in the criteria keep what they
        // held, so a test that needs a clean start opens a new window.
        QTest::mouseClick(w.findChild<QPushButton *>("btnCerca"), Qt::LeftButton);
        return w.lines();
    }
    // The customer fills the first 30 columns, padded with blanks, which are cut off here.
    static QString customerOf(const QString &line) { return line.left(30).trimmed(); }

    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
};

} // namespace

TEST_F(Contracts, TheLineHasItsColumnsAndTheCounterItsWords)
{
    TfrmTrovaContratti w;
    w.show();
    EXPECT_EQ(w.windowTitle(), " Trova contratti in archivio");
    const QStringList lines = search(w, {});
    ASSERT_EQ(lines.size(), 5);
    // Sorted by text, so by customer first.
    EXPECT_EQ(customerOf(lines.at(0)), "Bianchi Anna");
    // The order ignores capitals: ROSSINI comes after Rossi, while a comparison by character code
    // would put its capital O first.
    EXPECT_EQ(customerOf(lines.at(1)), "Rossi Mario");
    const QString line = lines.at(1);
    // Each column starts where the padding before it ends: 30 + 2 + 5 for "  Tel. " gives 37, then
    // 37 + 20 + 2 = 59, 59 + 25 + 2 = 86, and 86 + 25 + 2 + 13 for "Contratto n. " gives 126. The
    // positions checked below are these sums.
    EXPECT_EQ(line, QString("Rossi Mario").leftJustified(30) + "  Tel. " +
                        QString("0547 1").leftJustified(20) + "  " +
                        QString("Cesena").leftJustified(25) + "  " +
                        QString("Ferroli").leftJustified(25) + "  Contratto n. 1 del 05/03/2015");
    EXPECT_EQ(line.indexOf("0547"), 37);
    EXPECT_EQ(line.indexOf("Cesena"), 59);
    EXPECT_EQ(line.indexOf("Ferroli"), 86);
    EXPECT_EQ(line.indexOf("1 del"), 126);
    EXPECT_EQ(FormBinder::namedText(&w, "lblTrovate"), "Il presente riepilogo contiene 5 schede.");

    // The printed list: its title and the lines in list order.
    RecordingOutput output;
    QTest::mouseClick(w.findChild<QPushButton *>("btnStampa"), Qt::LeftButton);
    ASSERT_EQ(output.printed.size(), 1);
    const PreparedPage &page = output.printed.first().pages.first();
    EXPECT_EQ(page.find("txtTitolo")->text(), "Riepilogo contratti di manutenzione");
    // The list is compared without its outer blanks, so the padding of the line does not matter on
    // paper.
    EXPECT_TRUE(page.find("txtRiepilogo")->text().startsWith(lines.at(0).trimmed()));
}

TEST_F(Contracts, CriteriaMatchTheirOwnFieldIgnoringCaseAndAllMustMatch)
{
    struct Case {
        Fields criteria;
        QStringList customers;
    };
    // A criterion may be any part of its field: "2015" finds two dates, "03/2015" one of them.
    // Several criteria narrow the result together, and one made of blanks is treated as not given,
    // so the town does not exclude Bianchi.
    const Case cases[] = {
        {F({{"txtData", "2015"}}), {"Rossi Mario", "ROSSINI Carlo"}},
        {F({{"txtCliente", "rossi"}}), {"Rossi Mario", "ROSSINI Carlo"}},
        {F({{"txtCliente", "rossi"}, {"txtData", "2015"}}), {"Rossi Mario", "ROSSINI Carlo"}},
        {F({{"txtCliente", "rossi"}, {"txtData", "03/2015"}}), {"Rossi Mario"}},
        {F({{"txtOpInc01", "pulizia"}}), {"Rossi Mario"}}, // OpInc02 is not looked at
        {F({{"txtOpInc02", "PULIZIA"}}), {"Bianchi Anna"}},
        {F({{"txtMatricola", "x-9"}, {"txtComuneCli", "   "}}), {"Bianchi Anna"}},
        {F({{"txtCliente", "nessuno"}}), {}},
    };
    for (const Case &c : cases) {
        // A new window for each row, so that no criterion is left from the row before.
        TfrmTrovaContratti w;
        w.show();
        QStringList customers;
        for (const QString &l : search(w, c.criteria))
            customers << customerOf(l);
        EXPECT_EQ(customers, c.customers) << qPrintable(c.criteria.first().second);
    }
    TfrmTrovaContratti w;
    for (const char *edit :
         {"txtCliente", "txtComuneCli", "txtPartitaIvaCli", "txtCodFiscCli", "txtData", "txtMarca",
          "txtMatricola", "txtCaratteristiche", "txtOpInc01", "txtOpInc02"})
        EXPECT_NE(w.findChild<QWidget *>(edit), nullptr) << edit;
}

TEST_F(Contracts, ADoubleClickLoadsTheContractIntoTheCardTheSearchWasHanded)
{
    // Two cards, so that the one handed to the search can be told from the one that owns its
    // window.
    TfrmContratto card, owner;
    card.show();
    struct Case {
        bool handed;
        int row;
        QString customer, firm, position;
    };
    // Two equal lines: the later record in the file wins. A search handed no card loads
    // nothing, not even into the window that owns it.
    for (const Case &c :
         {Case{true, 4, "Verdi Luca", "Seconda", "5"}, Case{true, 2, "ROSSINI Carlo", "Altra", "3"},
          Case{false, 1, "", "", ""}}) {
        // Emptied before each row. In the last one nothing may be loaded, and without this the
        // values of the row before would still be showing.
        card.setFieldText("txtCliente", QString());
        card.setFieldText("txtDitta", QString());
        card.setFieldText("lblPosizione", QString());
        TfrmTrovaContratti w(&owner, c.handed ? &card : nullptr);
        w.show();
        search(w, {});
        // The row counts in the sorted list, the position in the file: row 2 is ROSSINI, the third
        // record, and row 4 is the second Verdi, the fifth. The window closes in all three cases,
        // even with no card to load.
        doubleClickRow(&w, c.row);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(owner.fieldText("lblPosizione"), QString());
        EXPECT_EQ(card.fieldText("txtCliente"), c.customer) << c.row;
        EXPECT_EQ(card.fieldText("txtDitta"), c.firm);
        EXPECT_EQ(card.fieldText("lblPosizione"), c.position);
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Contracts, ExportWritesTheTwentyFiveColumnsLeftAligned)
{
    // Replaces the five contracts of SetUp. The first has markup characters in its name and fields
    // that are not exported; the second has no province.
    writeArchive(folder, Layouts::contract(),
                 {contract("Rossi <b>& figli</b>", "05/03/2015", "1",
                           F({{"ProvCli", "FC"},
                              {"Totale", "1250,00"},
                              {"OpInc03", "terza"},
                              {"OpInc04", "quarta"},
                              {"OpEsc01", "esclusa"},
                              {"Sede", "Forlì"},
                              {"QualitaCli", "Proprietario"},
                              {"Luogo", "Forlì"}})),
                  contract("Bianchi", "10/10/2016", "2")});
    TfrmExpContratti w;
    w.show();
    EXPECT_EQ(w.windowTitle(), " Esporta archivio contratti in Microsoft Excel");
    auto grid = ListTest::grid(&w);
    ASSERT_EQ(grid->rowCount(), 2);
    // One column more than the file. The grid's first column is not exported, so a column of the
    // file has the grid's number less one: the customer is 4 in the grid and 3 in the file.
    ASSERT_EQ(grid->columnCount(), 26);
    EXPECT_EQ(grid->horizontalHeaderItem(4)->text(), "Cognome e nome Utente");
    EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), "Telefono");
    EXPECT_EQ(grid->item(0, 5)->text(), "Cesena FC");
    EXPECT_EQ(grid->item(1, 5)->text(), "Cesena ");           // no province: a trailing blank
    EXPECT_EQ(grid->columnWidth(16), w.gridColumnWidth(350)); // 350 px at the design font

    // The answers are laid ready before the click, because the questions come up while it is being
    // handled.
    messages.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    QTest::mouseClick(w.findChild<QAbstractButton *>("cmdEsporta"), Qt::LeftButton);
    const QByteArray bytes = folder.read("Contratti.xls");
    EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo Contratti</x:Name>"));
    // The headings of the file are not always those of the grid: "Telefono" on the screen is
    // "Recapito telefonico" here.
    EXPECT_TRUE(bytes.contains("width=250 sdnum=\"1040;0;@\">Cognone e nome Utente</td>"));
    EXPECT_TRUE(bytes.contains("width=250 sdnum=\"1040;0;@\">Recapito telefonico</td>"));
    // The name is escaped in the raw bytes, or its tags would become part of the page. Read back
    // as a sheet it is the original text again.
    EXPECT_TRUE(bytes.contains("Rossi &lt;b&gt;&amp; figli&lt;/b&gt;"));
    EXPECT_FALSE(bytes.contains("text-align: right"));
    const QList<QStringList> sheet = readSheet(bytes);
    ASSERT_EQ(sheet.size(), 3);
    EXPECT_EQ(sheet.at(0).size(), 25);
    EXPECT_EQ(sheet.at(0).first(), "Contratto n.");
    EXPECT_EQ(sheet.at(0).last(), "Operazione 3 inclusa in contratto");
    const QStringList first = sheet.at(1);
    EXPECT_EQ(first.at(0), "1");
    EXPECT_EQ(first.at(2), "Forlì");
    EXPECT_EQ(first.at(3), "Rossi <b>& figli</b>");
    EXPECT_EQ(first.at(4), "Cesena FC");
    EXPECT_EQ(first.at(9), "Proprietario");
    EXPECT_EQ(first.at(18), "1250,00");
    EXPECT_EQ(first.at(24), "terza");
    // The columns stop at the third included operation; the fourth and the excluded ones are
    // filled in the archive but left out of the file.
    EXPECT_FALSE(first.contains("quarta"));
    EXPECT_FALSE(first.contains("esclusa"));
    EXPECT_EQ(sheet.at(2).at(4), "Cesena"); // trimmed in the file
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), QUrl::fromLocalFile(folder.file("Contratti.xls")));
}

TEST_F(Contracts, AnEmptyArchiveExportsTenEmptyRows)
{
    // The search tests' archive is removed, so the export starts with no file at all and must
    // still write its own.
    QFile::remove(folder.file("Contratti.pro"));
    TfrmExpContratti w;
    w.show();
    QTest::mouseClick(w.findChild<QAbstractButton *>("cmdEsporta"), Qt::LeftButton);
    const QList<QStringList> sheet = readSheet(folder.read("Contratti.xls"));
    // The heading and ten rows, each with 25 empty cells, so the sheet keeps its shape without
    // data.
    ASSERT_EQ(sheet.size(), 11);
    EXPECT_EQ(sheet.at(10), QStringList(25, QString()));
    EXPECT_EQ(TfrmExpContratti::exportSpec().helpText.split("\r\n\r\n").size(), 3);
    EXPECT_EQ(TfrmExpContratti::exportSpec().helpTitle,
              "Esportazione archivio contratti in Microsoft Excel.");
}

// The general clauses come with the program: made at build time beside the executable.
TEST(Clausole, ThePdfBesideTheProgramHoldsTheClausesAsText)
{
    // Found from the folder of the test program, so it does not matter from which folder the tests
    // are started.
    const QString path = QCoreApplication::applicationDirPath() + "/../src/app/Clausole.pdf";
    ASSERT_TRUE(QFile::exists(path)) << qPrintable(path);
    QString text = pdfTool("pdftotext", {path, "-"});
    // Turns line breaks and repeated blanks into single blanks, so a heading that the PDF splits
    // over two lines is still found as one piece.
    text = text.simplified();
    for (const char *piece :
         {"Condizioni generali del contratto di manutenzione programmata", "Art. 1 - Oggetto",
          "Art. 2 - Operazioni escluse", "Art. 5 - Durata e rinnovo",
          "Art. 6 - Corrispettivo e pagamento", "Art. 7 - Recesso", "Art. 8 - Responsabilità",
          "Art. 9 - Trattamento dei dati personali", "Art. 10"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;
}
