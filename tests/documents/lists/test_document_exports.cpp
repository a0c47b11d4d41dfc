// The exports of the invoice, quote and transport-document year archives: the file read back
// (columns, alignment, one row per record, escaping, Windows-1252), the questions, the
// failure message, an empty archive, documents numbered as free text, and the editor's command
// that opens the window.
#include "../common/test_list_support.h"
#include "../common/test_report_tools.h"
#include "../editor/test_quote_support.h"

#include "common/core/Cp1252.h"
#include "common/core/SpreadsheetExport.h"
#include "common/kit/FormBinder.h"
#include "common/windows/ExportWindow.h"
#include "documents/lists/TfrmExpDDT.h"
#include "documents/lists/TfrmExpFatture.h"
#include "documents/lists/TfrmExpPreventivi.h"

#include <QDir>
#include <QPushButton>
#include <QTextDocument>
#include <QTextTable>
#include <memory>

namespace {

// Runs one set of export tests over three kinds of year archive, with the values that differ
// between kinds held in a parameter that kinds() supplies. SetUp opens the editor of the kind,
// writeYear replaces the year file behind it, and openExport builds the window on that same
// archive. The tests put the archive in its wanted state before they open the window, because the
// grid is expected to be filled by the time it is shown. A click on cmdEsporta then writes the
// file, which is read back from the test folder and compared with markup built by
// expectedHeaderRow and expectedRow.
struct ExportKind {
    const char *name;
    EditorKind editor;
    // Takes the editor as a plain widget; the function behind it casts that widget back, so the
    // parent passed in must be a DocumentEditor.
    std::function<QDialog *(QWidget *)> make;
    const char *className;
    QString caption;
    QString file;
    QString sheet;
    // Grid and file have separate total headings because transport documents show "TOTALE NDC" in
    // the window and "TOTALE DDT" in the file. The flag likewise has a stored field name and a
    // heading: quotes keep it in "Saldata" but show it as "In sospeso".
    QString numberHeader, totalGrid, totalFile, flagField, flagHeader;
};

// Opened as the editor opens it: with the year archive the editor has open.
template <class W> std::function<QDialog *(QWidget *)> make()
{
    // The cast is to a reference, so a parent that is no DocumentEditor throws std::bad_cast here
    // instead of passing a null pointer on to the window.
    return [](QWidget *parent) {
        return new W(dynamic_cast<DocumentEditor &>(*parent).openArchive(), parent);
    };
}

std::vector<ExportKind> kinds()
{
    // The initialisers follow the member order of ExportKind. Its last members are neighbouring
    // QStrings, so two swapped values would still compile and show up just as failing
    // expectations.
    return {{"fatture", invoiceKind(), make<TfrmExpFatture>(), "TfrmExpFatture",
             QStringLiteral(" Esporta archivio fatture in Microsoft Excel"),
             QStringLiteral("Fatture.xls"), QStringLiteral("Riepilogo annuale fatture"),
             QStringLiteral("Fattura n."), QStringLiteral("TOTALE FATTURA"),
             QStringLiteral("TOTALE FATTURA"), QStringLiteral("Saldata"),
             QStringLiteral("Saldata")},
            {"preventivi", quoteKind(), make<TfrmExpPreventivi>(), "TfrmExpPreventivi",
             QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"),
             QStringLiteral("Preventivi.xls"), QStringLiteral("Riepilogo annuale preventivi"),
             QStringLiteral("Preventivo n."), QStringLiteral("TOTALE PREVENTIVO"),
             QStringLiteral("TOTALE PREVENTIVO"), QStringLiteral("Saldata"),
             QStringLiteral("In sospeso")},
            {"ddt", transportKind(), make<TfrmExpDDT>(), "TfrmExpDDT",
             QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel"),
             QStringLiteral("DDT.xls"), QStringLiteral("Riepilogo DDT"), QStringLiteral("DDT n."),
             QStringLiteral("TOTALE NDC"), QStringLiteral("TOTALE DDT"),
             QStringLiteral("Consegnato"), QStringLiteral("Consegnato")}};
}

// GoogleTest finds this through the type's namespace and uses it to print the parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const ExportKind &k, std::ostream *os) { *os << k.name; }

// The 25 record fields in the order of the file's columns; "?flag" is the kind's flag.
const QStringList kFields = {
    "NumFatt",      "Data",       "Ditta",          "CittaDitta",  "IvaDitta",
    "CodFiscDitta", "Cliente",    "ViaCliente",     "CapCliente",  "CittaCliente",
    "ProvCliente",  "IvaCliente", "CodFiscCliente", "Riferimenti", "Pagamento",
    "Banca",        "Iban",       "TotImponibile",  "PercIva",     "TotImposta",
    "TotIva",       "TotEsente",  "TotFattura",     "Note",        "?flag"};

// A document with every exported field filled with a text of its own.
QStringList document(const QString &number, const QString &date, const QString &note,
                     const QString &flag)
{
    QStringList values;
    // Eight characters of the field name are enough to keep the fields apart: for document "1",
    // CodFiscDitta gives "CodFiscD1" and CodFiscCliente gives "CodFiscC1". A value that lands in
    // the wrong column is therefore noticed.
    for (const QString &f : kFields)
        values << f.left(8) + number;
    // From here on the indexes are positions in kFields, so a change of order there has to be
    // followed here, in writeYear and in expectedRow.
    values[0] = number;
    values[1] = date;
    values[8] = QStringLiteral("80100");
    values[10] = QStringLiteral("NA");
    // Only 17, 18 and 22 of the right-aligned columns get figures. Columns 19 to 21 keep texts
    // such as "TotImpos1", so the alignment is expected to depend on the column and not on what
    // the cell holds.
    values[17] = QStringLiteral("1.234,50");
    values[18] = QStringLiteral("22");
    values[22] = QStringLiteral("1.506,09");
    values[23] = note;
    values[24] = flag;
    return values;
}

class DocumentExportTest : public EditorTest, public ::testing::WithParamInterface<ExportKind>
{
protected:
    // The editor has to be open first, since openExport hands it to the window as parent and as
    // the source of the archive.
    void SetUp() override { open(GetParam().editor); }

    // Replaces the whole year file with the given documents in list order. Each one needs a value
    // for all 25 fields, because the values are fetched with at(), which does not allow an index
    // past the end.
    void writeYear(const QList<QStringList> &docs)
    {
        QByteArray bytes;
        for (const QStringList &d : docs) {
            // A fresh record for each document, so nothing of the one before can remain in it.
            // Index 24 is the placeholder "?flag" and is stored under the real field name of the
            // kind, for example "Consegnato" for transport documents.
            Record rec(layout());
            for (int i = 0; i < kFields.size(); ++i)
                rec.setText(i == 24 ? GetParam().flagField : kFields.at(i), d.at(i));
            bytes += rec.bytes();
        }
        folder.write(QFileInfo(archive()).fileName(), bytes);
    }
    // The caller owns the window although the editor is its Qt parent. This works because a
    // QObject that is deleted first takes itself off its parent's list; the pointer must just not
    // outlive the editor.
    std::unique_ptr<QDialog> openExport()
    {
        std::unique_ptr<QDialog> w(GetParam().make(ed));
        w->show();
        return w;
    }
    static ListTest::Grid grid(QDialog *w) { return ListTest::grid(w); }
    // The name must belong to an existing push button of the window, as the search result is used
    // without a check.
    static void press(QDialog *w, const char *name)
    {
        w->findChild<QPushButton *>(QString::fromLatin1(name))->click();
    }
    QString output() const { return folder.file(GetParam().file); }

    // The header row the file must start its table with.
    QString expectedHeaderRow() const
    {
        // Pairs of heading and width in file order. The headings go into the markup unescaped, so
        // the apostrophe of "Banca d'appoggio" is expected as it stands, and they are left-aligned
        // text even above the amounts.
        const ExportKind &k = GetParam();
        const QList<QPair<QString, int>> headers = {{k.numberHeader, 160},
                                                    {"Data emissione", 120},
                                                    {"Ditta emittente", 250},
                                                    {"Città", 250},
                                                    {"Partita IVA", 150},
                                                    {"Codice fiscale", 150},
                                                    {"Cognome e nome Cliente", 250},
                                                    {"Via e numero civico", 250},
                                                    {"CAP", 70},
                                                    {"Città", 250},
                                                    {"Prov.", 50},
                                                    {"Partita IVA Cliente", 150},
                                                    {"Codice fiscale Cliente", 150},
                                                    {"Riferimenti", 250},
                                                    {"Pagamento", 250},
                                                    {"Banca d'appoggio", 250},
                                                    {"IBAN", 250},
                                                    {"Totale imponibile", 150},
                                                    {"% IVA", 100},
                                                    {"Totale imposta", 150},
                                                    {"Totale IVA inclusa", 150},
                                                    {"Totale esente", 150},
                                                    {k.totalFile, 150},
                                                    {"Note", 350},
                                                    {k.flagHeader, 100}};
        QString row = QStringLiteral("<tr>");
        for (const auto &h : headers)
            row += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=") +
                   QString::number(h.second) + QStringLiteral(" sdnum=\"1040;0;@\">") + h.first +
                   QStringLiteral("</td>");
        return row + QStringLiteral("</tr>");
    }
    // The data row of a document as the file must hold it (texts already escaped): the
    // amounts align right and stay numbers, every other cell is text.
    static QString expectedRow(const QStringList &cells)
    {
        QString row = QStringLiteral("<tr>");
        // The loop runs over 25 columns whatever the length of the list, and value() gives an
        // empty text past its end. An empty list thus yields a complete row of empty cells, which
        // the test of the empty year relies on.
        for (int c = 0; c < 25; ++c)
            row += (c >= 17 && c <= 22
                        ? QStringLiteral("<td style=\"text-align: right;\">")
                        : QStringLiteral("<td style=\"text-align: left;\" sdnum=\"1040;0;@\">")) +
                   SpreadsheetExport::escape(cells.value(c)) + QStringLiteral("</td>");
        return row + QStringLiteral("</tr>");
    }
    // The table body as written: everything between "<table x:str>" and "</table>".
    QString table() const
    {
        const QString text = Cp1252::decode(folder.read(GetParam().file));
        const int from = text.indexOf(QStringLiteral("<table x:str>"));
        const int to = text.indexOf(QStringLiteral("</table>"));
        // 13 is the length of "<table x:str>", so the result starts right behind the tag. If
        // either tag is missing the result is a null string, and the comparison with the expected
        // rows fails.
        return from < 0 || to < 0 ? QString() : text.mid(from + 13, to - from - 13);
    }
};

TEST_P(DocumentExportTest, WritesEveryDocumentWithTheKindsColumnsAndAlignment)
{
    // Holds markup characters that must be escaped, plus the euro sign and an accented letter,
    // which are one byte each in Windows-1252 but several in UTF-8.
    const QString note = QStringLiteral("<b>caldaia</b> & tubi € è");
    const QList<QStringList> docs = {
        document("1", "02/01/2026", QStringLiteral("prima"), QStringLiteral("Sì")),
        document("2", "15/02/2026", note, QStringLiteral("No")),
        document("3", "31/12/2026", QString(), QStringLiteral("Sì"))};
    writeYear(docs);
    // Exists before the export runs, so that a file opened at the end of it is recorded in
    // desktop.opened.
    RecordingDesktop desktop;
    auto w = openExport();
    EXPECT_EQ(w->windowTitle(), GetParam().caption);

    auto g = grid(w.get());
    ASSERT_EQ(g->rowCount(), 3);
    // 25 exported fields plus the running number in column 0. A field at index c of kFields
    // therefore stands in grid column c + 1, and column 23 is the document total at index 22.
    ASSERT_EQ(g->columnCount(), 26);
    EXPECT_EQ(g->horizontalHeaderItem(1)->text(), GetParam().numberHeader);
    // The grid uses a longer heading than the file, where the same column is called "Cognome e
    // nome Cliente".
    EXPECT_EQ(g->horizontalHeaderItem(7)->text(),
              QStringLiteral("Cognome e nome o ragione sociale Cliente"));
    EXPECT_EQ(g->horizontalHeaderItem(23)->text(), GetParam().totalGrid);
    EXPECT_EQ(g->horizontalHeaderItem(25)->text(), GetParam().flagHeader);
    // wider in the grid than in the file: 100 px at the design font
    EXPECT_EQ(g->columnWidth(9), static_cast<ExportWindow *>(w.get())->gridColumnWidth(100));
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(g->item(r, 0)->text(), QString::number(r + 1));
        for (int c = 0; c < 25; ++c)
            EXPECT_EQ(g->item(r, c + 1)->text(), docs.at(r).at(c)) << r << " " << c;
    }

    press(w.get(), "cmdEsporta");
    // No answers were queued, and the export still went through both questions, so the recorder's
    // default lets it proceed.
    EXPECT_EQ(msgs.texts(),
              QStringList({SpreadsheetExport::kFirstQuestion, SpreadsheetExport::kDoneQuestion}));
    const QByteArray bytes = folder.read(GetParam().file);
    EXPECT_FALSE(bytes.contains('\n'));
    // In UTF-8 the "è" of the note would be the bytes C3 A8, so a C3 would give the wrong encoding
    // away. The next check looks for the Windows-1252 bytes: 80 for the euro sign and E8 for "è".
    EXPECT_FALSE(bytes.contains("\xC3")); // no UTF-8
    EXPECT_TRUE(bytes.contains("tubi \x80 \xE8"));
    EXPECT_TRUE(bytes.contains(QByteArray("<x:Name>") + GetParam().sheet.toLatin1() + "</x:Name>"));
    // Compares the complete table at once, which also proves that there is nothing before the
    // heading row, between the rows or after the last one.
    EXPECT_EQ(table(), expectedHeaderRow() + expectedRow(docs.at(0)) + expectedRow(docs.at(1)) +
                           expectedRow(docs.at(2)));

    // Read back as a spreadsheet program reads it, the note comes back as typed.
    QTextDocument doc;
    doc.setHtml(Cp1252::decode(bytes));
    QTextTable *t = nullptr;
    // The table is a direct child of the root frame once the HTML is loaded; the cast gives null
    // for frames that are no table, and the loop stops at the first that is.
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if ((t = qobject_cast<QTextTable *>(f)))
            break;
    ASSERT_NE(t, nullptr);
    // One heading row and three documents. Row 2 is therefore the second document, the one with
    // the special note, and column 23 is "Note".
    EXPECT_EQ(t->rows(), 4);
    EXPECT_EQ(t->columns(), 25);
    EXPECT_EQ(t->cellAt(2, 23).firstCursorPosition().block().text(), note);

    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first().toLocalFile(), output());
}

TEST_P(DocumentExportTest, AnEmptyYearWritesTenEmptyRows)
{
    // Removed before the window opens, so that reading the archive meets a missing file.
    QFile::remove(archive());
    auto w = openExport();
    EXPECT_EQ(grid(w.get())->rowCount(), 10);
    EXPECT_TRUE(QFileInfo::exists(archive())); // the missing year file is created empty
    EXPECT_EQ(QFileInfo(archive()).size(), 0);
    press(w.get(), "cmdEsporta");
    QString rows;
    for (int r = 0; r < 10; ++r)
        rows += expectedRow({});
    EXPECT_EQ(table(), expectedHeaderRow() + rows);
}

TEST_P(DocumentExportTest, EveryDocumentOfTheYearIsExportedWhateverItsNumberOrDate)
{
    // A document number is free text: "5/2031" is what New writes with the solar year shown.
    const QList<QStringList> docs = {document("5/2031", "02/01/2031", {}, QStringLiteral("No")),
                                     document("2a", "03/01/2031", {}, QStringLiteral("Sì")),
                                     document("3", "31/02/2031", {}, QStringLiteral("No")),
                                     document("", "04/01/2031", {}, QStringLiteral("No")),
                                     document("6/2031", "", {}, QStringLiteral("No"))};
    writeYear(docs);
    auto w = openExport();
    auto g = grid(w.get());
    ASSERT_EQ(g->rowCount(), docs.size());
    for (int r = 0; r < docs.size(); ++r) {
        EXPECT_EQ(g->item(r, 0)->text(), QString::number(r + 1));
        EXPECT_EQ(g->item(r, 1)->text(), docs.at(r).at(0));
        EXPECT_EQ(g->item(r, 2)->text(), docs.at(r).at(1));
    }
    press(w.get(), "cmdEsporta");
    const QList<QStringList> sheet = ListTest::readSheet(folder.read(GetParam().file));
    // The sheet has the heading row on top, so document r is found in row r + 1.
    ASSERT_EQ(sheet.size(), docs.size() + 1);
    for (int r = 0; r < docs.size(); ++r) {
        EXPECT_EQ(sheet.at(r + 1).value(0), docs.at(r).at(0));
        EXPECT_EQ(sheet.at(r + 1).value(1), docs.at(r).at(1));
        EXPECT_EQ(sheet.at(r + 1).value(24), docs.at(r).at(24));
    }
}

TEST_P(DocumentExportTest, AnswersNoWriteOrOpenNothing)
{
    writeYear({document("1", "02/01/2026", {}, QStringLiteral("No"))});
    // A recognisable earlier content shows whether the first "No" really leaves the existing file
    // alone.
    folder.write(GetParam().file, "earlier");
    RecordingDesktop desktop;
    auto w = openExport();
    msgs.answers = {MsgAnswer::No};
    press(w.get(), "cmdEsporta");
    // Just one message: after "No" to the first question the closing one must not appear.
    EXPECT_EQ(msgs.count(), 1);
    EXPECT_EQ(folder.read(GetParam().file), QByteArray("earlier"));

    // Second round in the same window: "Yes" writes over the earlier file, "No" to the closing
    // question keeps it from being opened.
    msgs.clear();
    msgs.answers = {MsgAnswer::Yes, MsgAnswer::No};
    press(w.get(), "cmdEsporta");
    EXPECT_EQ(msgs.count(), 2);
    EXPECT_TRUE(folder.read(GetParam().file).startsWith("<html"));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_P(DocumentExportTest, AFileThatCannotBeWrittenShowsTheFailureOnly)
{
    writeYear({document("1", "02/01/2026", {}, QStringLiteral("No"))});
    QDir(folder.path()).mkdir(GetParam().file); // a folder in the file's place
    RecordingDesktop desktop;
    auto w = openExport();
    press(w.get(), "cmdEsporta");
    // The failure message takes the place of the closing question, so the user is not offered a
    // file that was not written.
    EXPECT_EQ(msgs.texts(),
              QStringList({SpreadsheetExport::kFirstQuestion, SpreadsheetExport::kFailureMessage}));
    EXPECT_EQ(SpreadsheetExport::kFailureMessage,
              QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                             "Accertarsi che il file di Excel non sia già aperto."));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_P(DocumentExportTest, HelpShowsTheKindsTitleAndText)
{
    auto w = openExport();
    // Counted first because opening the export window may itself have been recorded; the click
    // must add exactly one dialog.
    const qsizetype before = dialogs.opened.size();
    press(w.get(), "cmdGuida");
    ASSERT_EQ(dialogs.opened.size(), before + 1);
    EXPECT_EQ(dialogs.opened.last().className, QStringLiteral("TfrmGuida"));
    const QString title = dialogs.opened.last().texts.value(QStringLiteral("lblTitolo"));
    const QString text = dialogs.opened.last().texts.value(QStringLiteral("txtGuida"));
    // Cuts the kind's words out of the caption, so " Esporta archivio fatture in Microsoft Excel"
    // leaves "fatture". The explicit QString makes a copy, since remove() works in place and the
    // parameter is const.
    const QString kindWords = QString(GetParam().caption)
                                  .remove(QStringLiteral(" Esporta archivio "))
                                  .remove(QStringLiteral(" in Microsoft Excel"));
    EXPECT_EQ(title, QStringLiteral("Esportazione archivio ") + kindWords +
                         QStringLiteral(" in Microsoft Excel."));
    EXPECT_TRUE(text.contains(kindWords)) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral(".XLS")), 2);
}

TEST_P(DocumentExportTest, TheEditorsCommandOpensTheExportOfItsYear)
{
    click(QStringLiteral("cmdEsporta"));
    // The export window is the first dialog recorded, so opening the editor in SetUp has added
    // none.
    ASSERT_EQ(dialogs.opened.size(), 1);
    EXPECT_EQ(dialogs.opened.first().className, QString::fromLatin1(GetParam().className));
    EXPECT_EQ(dialogs.opened.first().caption, GetParam().caption);
}

// The third argument puts the kind's name at the end of the test name, as in ".../ddt", instead of
// an index. GoogleTest needs these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentExportTest, ::testing::ValuesIn(kinds()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
