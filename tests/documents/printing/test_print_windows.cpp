// The print, preview and PDF windows of invoices, quotes and transport documents, driven through
// their buttons with the kind's editor showing a document: what every kind does alike, then what
// only one kind prints.
#include "../../common/test_report_tools.h"
#include "DocumentFixture.h"
#include "TestSupport.h"
#include "test_ddt_fixture.h"

#include "common/core/Layouts.h"
#include "common/report/ReportLogo.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"
#include "documents/printing/TfrmAnteprimaDDT.h"
#include "documents/printing/TfrmAnteprimaFat.h"
#include "documents/printing/TfrmAnteprimaPrev.h"
#include "documents/printing/TfrmCrea_PDF_DDT.h"
#include "documents/printing/TfrmCrea_PDF_Fat.h"
#include "documents/printing/TfrmCrea_PDF_Prev.h"
#include "documents/printing/TfrmStampaDDT.h"
#include "documents/printing/TfrmStampaFat.h"
#include "documents/printing/TfrmStampaPrev.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Window = std::function<std::unique_ptr<QDialog>(DocumentEditor *editor)>;

// A print window as the editor opens it: handed the document the editor shows; opened by no
// editor, handed an empty document of `layout`.
template <class W> Window window(const RecordLayout &layout)
{
    // The layout is captured by reference and read when the factory is called, long after window()
    // has returned. It must therefore refer to an object that lives as long as the tests, not to a
    // temporary.
    return [&layout](DocumentEditor *editor) {
        // The editor is also passed on as the owner; with no editor that argument is null and the
        // record is an empty one.
        return std::make_unique<W>(editor ? editor->currentRecord() : Record(layout), editor);
    };
}

// One kind of document: its editor, a document to show on it, its three windows and what its
// page calls itself.
struct Kind {
    const char *name;
    std::function<std::unique_ptr<DocumentEditor>()> editor;
    std::function<QMap<QString, QString>()> sample;
    // These three have the same type, so swapping two of them in the table compiles and shows up
    // only as failing tests.
    Window pdf, preview, print;
    QString pdfFile; // written into the program folder
    QString title;   // the report's name: the PDF's Title and Subject, the print job's name
    // Keeps its closing blank, so that number + "12" gives the line as printed.
    QString number;  // the page's number line before the number
    QString total;   // the total's caption
};

// Shows the kind's name in GoogleTest's output; without it the struct would appear as raw bytes.
void PrintTo(const Kind &k, std::ostream *os) { *os << k.name; }

template <class E> std::function<std::unique_ptr<DocumentEditor>()> editorOf()
{
    // The std::function's return type converts the unique_ptr to the base class, so the three
    // editors can share one field.
    return [] { return std::make_unique<E>(); };
}

// The list is built on the first call and then shared. It stores factories only, so building it
// creates no widgets; editors and windows come into being when a test calls them.
const QList<Kind> &kinds()
{
    static const QList<Kind> list{
        {"invoice", editorOf<TfrmFatture>(), sampleDocument,
         window<TfrmCrea_PDF_Fat>(Layouts::document()),
         window<TfrmAnteprimaFat>(Layouts::document()), window<TfrmStampaFat>(Layouts::document()),
         "Fattura.pdf", "Fattura", "Fattura n. ", "TOT. FATTURA"},
        {"quote", editorOf<TfrmPreventivi>(), sampleDocument,
         window<TfrmCrea_PDF_Prev>(Layouts::document()),
         window<TfrmAnteprimaPrev>(Layouts::document()),
         window<TfrmStampaPrev>(Layouts::document()), "Preventivo.pdf", "Preventivo",
         "Preventivo n. ", "TOT. PREVENTIVO"},
        {"transport", editorOf<TfrmDDT>(), sampleTransportDocument,
         window<TfrmCrea_PDF_DDT>(Layouts::ddt()), window<TfrmAnteprimaDDT>(Layouts::ddt()),
         window<TfrmStampaDDT>(Layouts::ddt()), "DDT.pdf", "Documento di Trasporto",
         "Documento di Trasporto n. ", "TOT. DDT"},
    };
    return list;
}

// Clicks the window's button that prints, previews or writes the PDF.
void run(QDialog *dialog)
{
    // Showing first makes isVisible() meaningful afterwards: it then tells whether the click
    // closed the window.
    dialog->show();
    clickButton(dialog, "btnStampa");
}

// A program folder, message, opener and output fakes, and the kind's editor showing a document.
class PrintWindows : public ::testing::TestWithParam<Kind>
{
protected:
    void SetUp() override
    {
        // Ownership stays in m_editor while tests use the plain pointer. One of them sets that
        // pointer to null to act as if no editor had opened the window, and the real editor is
        // still released normally.
        m_editor = GetParam().editor();
        editor = m_editor.get();
        showOnEditor(editor, GetParam().sample());
    }

    // Writes the PDF answering `answer`, leaving the window in `dialog`; returns the file's text.
    QString writePdf(MsgAnswer answer = MsgAnswer::No)
    {
        // The window is kept in the fixture so that the test can go on checking it, or press its
        // button again, after this returns.
        dialog = GetParam().pdf(editor);
        // The answer has to be set before the click, because the question comes up while the click
        // is being handled.
        messages.answers = {answer};
        run(dialog.get());
        return pdfText(pdfPath());
    }
    QString pdfPath() const { return folder.file(GetParam().pdfFile); }
    // First page of the latest preview. It needs at least one preview to have been recorded, and
    // returns a reference into the recorder's list, so use it before another preview is made.
    const PreparedPage &previewed() const { return output.previewed.last().pages.at(0); }

    // Members are destroyed in reverse order, so the folder and the fakes outlive the editor and
    // the window that use them.
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    RecordingOutput output;
    std::unique_ptr<DocumentEditor> m_editor;
    DocumentEditor *editor = nullptr; // the editor that opens the windows (nullptr: opened by none)
    // Declared after m_editor so that it is destroyed before it. The other way round, the editor
    // would delete its child window and this pointer would then delete it a second time.
    std::unique_ptr<QDialog> dialog;
};

} // namespace

TEST_P(PrintWindows, PdfHoldsTheRowsAndTotalsNoKeepsTheWindowYesOpensTheFileAndCloses)
{
    const Kind &k = GetParam();
    // The No branch comes first because it leaves the window open, which lets the second half
    // press the same button again for Yes.
    const QString text = writePdf(MsgAnswer::No);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Question);
    EXPECT_EQ(messages.lastText(), ReportMessages::kPdfDone);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(dialog->isVisible()) << "the window stays open after No";

    const QMap<QString, QString> v = k.sample();
    // Captions have a single blank before the value here, although the prepared page holds two,
    // because these strings are matched against text read back from the PDF.
    for (const QString expected : {k.number + "12", QString("Data emissione: 05/12/2026"),
                                   QString("Idraulica Bianchi S.r.l."), QString("Verdi Giuseppe"),
                                   QString("Pagamento: Bonifico 30 gg"), k.total,
                                   QString("10695,00"), QString("2352,90"), QString("13047,90")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
    for (int r = 1; r <= DocumentReport::kRows; ++r) {
        const QString n = QStringLiteral("%1").arg(r, 2, 10, QChar(u'0'));
        // Requires the six cells of a row in column order, with the amount ending the line. The
        // description is escaped because it contains a dot, as in "Articolo di prova n. 30". The
        // many-argument form of arg() fills all places in one pass, so a value containing a
        // percent sign could not be taken for a placeholder.
        const QRegularExpression line(QStringLiteral("\\b%1\\s+%2\\s+%3\\s+%4\\s+%5\\s+%6\\n")
                                          .arg(v["txtQuant" + n], v["txtCodice" + n],
                                               QRegularExpression::escape(v["txtDesc" + n]),
                                               v["txtPrezzo" + n], v["txtPercSconto" + n],
                                               v["txtImporto" + n]));
        EXPECT_TRUE(text.contains(line)) << "row " << r;
    }
    EXPECT_EQ(pdfInfoEntry(pdfPath(), "Title"), k.title);
    EXPECT_EQ(pdfInfoEntry(pdfPath(), "Subject"), k.title);
    EXPECT_TRUE(pdfInfoEntry(pdfPath(), "Creator").startsWith("Ostravel Software"));
    EXPECT_EQ(pdfInfoEntry(pdfPath(), "Pages"), "1");
    // Compares the whole folder listing, so a file written under another kind's name fails here as
    // well.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.pdf"}), QStringList{k.pdfFile})
        << "no other kind's file";

    // Pressing again writes again and asks again; Yes opens the file and closes the window.
    ASSERT_TRUE(QFile::remove(pdfPath()));
    // The first file was deleted just before, so everything read from now on comes from the second
    // press.
    messages.answers = {MsgAnswer::Yes};
    clickButton(dialog.get(), "btnStampa");
    // The count includes the question from the first press, hence 2.
    EXPECT_EQ(messages.count(), 2);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.at(0), QUrl::fromLocalFile(pdfPath()));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Writing the same document again must give the same text, which also shows that the first run
    // left nothing behind in the window.
    EXPECT_EQ(pdfText(pdfPath()), text);
}

TEST_P(PrintWindows, TypedMarkupPrintsAsTypedInThePdf)
{
    // Uses characters that a rich-text step would swallow or change: a tag pair, and "<", "&" and
    // ">" inside a note.
    showOnEditor(editor, {{"txtCliente", "<b>Rossi</b>"}, {"txtNote", "a<5 & b>2"}});
    const QString text = writePdf();
    EXPECT_TRUE(text.contains("<b>Rossi</b>")) << text.toStdString();
    EXPECT_TRUE(text.contains("a<5 & b>2")) << text.toStdString();
}

TEST_P(PrintWindows, PreviewShowsThePreparedPageModallyThenCloses)
{
    // Local to the test, so the window is gone before the fixture releases the editor that owns
    // it.
    std::unique_ptr<QDialog> preview = GetParam().preview(editor);
    run(preview.get());
    ASSERT_EQ(output.previewed.size(), 1);
    // The preview has to be opened on top of this window, not on the editor or without a parent.
    EXPECT_EQ(output.previewParent, preview.get());
    ASSERT_EQ(output.previewed.at(0).pages.size(), 1);
    EXPECT_EQ(previewed().find("txtNumFatt")->text(), GetParam().number + "12");
    // The preview uses the paper version of the page: the number box has its lavender ground,
    // which the PDF version leaves out.
    EXPECT_EQ(previewed().find("shpNumFatt")->object.fill, QColor(0xE6, 0xE6, 0xFA));
    EXPECT_EQ(previewed().find("txtDesc30")->text(), "Articolo di prova n. 30");
    EXPECT_EQ(previewed().find("titTotFattura")->text(), GetParam().total);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(output.printed.isEmpty());
}

TEST_P(PrintWindows, PrintSendsThePageClosesOnCancelAndWarnsAndStaysWhenItCannot)
{
    struct Case {
        ReportOutput::PrintResult result;
        bool staysOpen;
        QString warning; // empty: nothing said
    };
    // Cancelling in the printer dialog counts as done and closes the window silently, just like a
    // successful print. The two results where printing was impossible warn the user and keep the
    // window open.
    const Case cases[] = {
        {ReportOutput::PrintResult::Printed, false, {}},
        {ReportOutput::PrintResult::Cancelled, false, {}},
        {ReportOutput::PrintResult::Failed, true, ReportMessages::kPrintFailed},
        {ReportOutput::PrintResult::NoPrinter, true, ReportMessages::kNoPrinter},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.result));
        // Messages and the fake's result are reset on each pass because the fakes are shared by
        // all four cases.
        messages.clear();
        output.printResult = c.result;
        std::unique_ptr<QDialog> print = GetParam().print(editor);
        // The recorder keeps adding to one list, so the test compares with the size before the
        // click. The page reaches the output in all four cases, including the failing ones, since
        // the result is only known after it has been handed over.
        const qsizetype before = output.printed.size();
        run(print.get());
        ASSERT_EQ(output.printed.size(), before + 1);
        EXPECT_EQ(output.printed.last().name, GetParam().title);
        EXPECT_EQ(output.printed.last().pages.at(0).find("txtNumFatt")->text(),
                  GetParam().number + "12");
        EXPECT_EQ(print->isVisible(), c.staysOpen);
        if (c.warning.isEmpty()) {
            EXPECT_EQ(messages.count(), 0);
        } else {
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
            EXPECT_EQ(messages.lastText(), c.warning);
        }
    }
    EXPECT_TRUE(output.previewed.isEmpty());
}

TEST_P(PrintWindows, LogoIsReadWhenTheWindowIsShownOrFallsBackToTheBuiltInPicture)
{
    // Opens a new window per call, so a change of Logo.bmp between calls is seen. The picture is
    // returned by value and stays valid after that window is gone.
    auto logoOnPage = [&] {
        std::unique_ptr<QDialog> preview = GetParam().preview(editor);
        run(preview.get());
        return previewed().find("imgLogo")->object.picture;
    };
    // Three states of the file in turn: absent, present but unreadable, and a real picture. The
    // first two must both give the built-in logo without stopping the preview.
    EXPECT_EQ(logoOnPage(), ReportLogo::defaultPicture());
    folder.write("Logo.bmp", "not a picture");
    EXPECT_EQ(logoOnPage(), ReportLogo::defaultPicture());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(folder.file("Logo.bmp"), "BMP"));
    const QImage printed = logoOnPage();
    // Size and one pixel are enough to recognise the saved picture, and they do not depend on the
    // pixel format the BMP comes back in.
    EXPECT_EQ(printed.size(), QSize(40, 20));
    EXPECT_EQ(printed.pixelColor(5, 5), QColor(Qt::red));
}

TEST_P(PrintWindows, WindowOpenedByNoEditorPrintsAnEmptyDocumentWithoutFailing)
{
    // writePdf() passes this pointer on, so the window takes the branch that starts from an empty
    // record.
    editor = nullptr;
    const QString text = writePdf();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Question);
    // Trimmed because the closing blank of "Fattura n. " cannot be relied on in text read back
    // from a PDF. The preview check below reads the prepared page, where that blank is kept.
    EXPECT_TRUE(text.contains(GetParam().number.trimmed())) << text.toStdString();
    EXPECT_FALSE(text.contains("Verdi Giuseppe"));
    EXPECT_FALSE(text.contains("Articolo di prova"));

    std::unique_ptr<QDialog> preview = GetParam().preview(nullptr);
    run(preview.get());
    EXPECT_EQ(previewed().find("txtNumFatt")->text(), GetParam().number);
}

// ValuesIn copies the shared list, and the names in it become the suffixes of the test names, so
// they must stay unique and made of plain letters or digits.
INSTANTIATE_TEST_SUITE_P(Kinds, PrintWindows, ::testing::ValuesIn(kinds()),
                         [](const auto &info) { return std::string(info.param.name); });

// What only an invoice prints: the goods' transport data, the bank and the notes.
TEST(InvoicePrintWindow, PdfHoldsTheGoodsTransportDataBankAndNotes)
{
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    QImage logo(297, 184, QImage::Format_RGB32);
    logo.fill(QColor(0x20, 0x80, 0x20));
    ASSERT_TRUE(logo.save(folder.file("Logo.bmp"), "BMP"));
    // Created before the dialog, which takes it as owner, so that the dialog is destroyed first.
    TfrmFatture editor;
    showOnEditor(&editor, sampleDocument());
    TfrmCrea_PDF_Fat dialog(editor.currentRecord(), &editor);
    messages.answers = {MsgAnswer::No};
    run(&dialog);
    const QString text = pdfText(folder.file("Fattura.pdf"));
    // Fields that the test common to all kinds leaves out. As there, captions are matched with one
    // blank before the value.
    for (const QString expected :
         {"20100 Milano MI", "10121 Torino TO", "P.IVA: 09876543210", "C.F. VRDGPP60B02L219Y",
          "IBAN: IT60X0542811101000000123456", "Note: Consegna al piano terra",
          "Destinazione merce: Sede del cliente", "Numero colli: 3", "CONTRIBUTI CONAI"})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

// What only a transport document prints: the transport box under the totals and the two
// signatures, in place of the goods' data.
class TransportPrintWindow : public ::testing::Test
{
protected:
    // Gives the tests a filled transport document to start from; a test that needs other values
    // shows them on the editor itself.
    void SetUp() override { showOnEditor(&editor, sampleTransportDocument()); }

    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    TfrmDDT editor;
};

TEST_F(TransportPrintWindow, PdfHoldsTheTransportBoxInPlace)
{
    TfrmCrea_PDF_DDT dialog(editor.currentRecord(), &editor);
    messages.answers = {MsgAnswer::No};
    run(&dialog);
    const QString text = pdfText(folder.file("DDT.pdf"));
    // The transport box, line by line under the totals: carrier beside destination, reason
    // beside appearance, start and delivery, then the carriage terms beside the CONAI text;
    // the privacy note closes the page.
    const QStringList boxLines = {
        "Vettore: +Trasporti Rapidi S\\.p\\.A\\. +Destinazione merce: +Cantiere di Via Po",
        "Causale del trasporto: +Vendita +Aspetto esteriore dei beni: +Pallet",
        "Inizio trasporto: +Ore 08:15 del 05/12/2026 +Consegna: +Ore 11:40 del 05/12/2026",
        "Porto: +Assegnato +CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO\\.",
        "I dati personali del Cliente saranno trattati",
    };
    // Position from which the next line is searched. It starts at the total's caption and moves to
    // the end of each match, so the patterns must occur in the order of the list and below the
    // total.
    qsizetype at = text.indexOf("TOT. DDT");
    ASSERT_GE(at, 0);
    for (const QString &pattern : boxLines) {
        // " +" allows for the varying gaps between the left and right halves of a line, and the
        // dots of the text are escaped.
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(text, at);
        ASSERT_TRUE(m.hasMatch()) << pattern.toStdString() << "\n" << text.toStdString();
        // A newline between the previous match and this one proves that the two do not share a
        // line; the order alone would not show that.
        EXPECT_TRUE(text.mid(at, m.capturedStart() - at).contains(u'\n'))
            << "on a line of its own: " << pattern.toStdString();
        at = m.capturedEnd();
    }
    for (const QString caption : {"FIRMA VETTORE O CONDUCENTE:", "FIRMA DI CHI RITIRA LA MERCE:"})
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    EXPECT_FALSE(text.contains("Numero colli"));
    // The CONAI text belongs inside the transport box here, so a second copy would mean that the
    // invoice's separate line was printed too.
    EXPECT_EQ(text.count("CONTRIBUTI CONAI"), 1);
}

TEST_F(TransportPrintWindow, PreviewAndPrintCarryTheTransportLabels)
{
    RecordingOutput output;
    TfrmAnteprimaDDT preview(editor.currentRecord(), &editor);
    run(&preview);
    EXPECT_EQ(output.previewed.last().pages.at(0).find("txtPorto")->text(), "Porto:  Assegnato");
    TfrmStampaDDT print(editor.currentRecord(), &editor);
    run(&print);
    EXPECT_EQ(output.printed.last().pages.at(0).find("txtVettore")->text(),
              "Vettore:  Trasporti Rapidi S.p.A.");
    showOnEditor(&editor, {{"memVettore", "Corriere Espresso"}});
    // A new window is needed after the editor has changed, because a window keeps the record it
    // was given when it was created.
    TfrmStampaDDT again(editor.currentRecord(), &editor);
    run(&again);
    EXPECT_EQ(output.printed.last().pages.at(0).find("txtVettore")->text(),
              "Vettore:  Corriere Espresso");
}

// The window prints the document it was handed when it was opened: neither the window that owns
// it nor a later change on the editor reaches the page.
TEST_F(TransportPrintWindow, PrintsTheDocumentItWasHandedWhateverItsOwnerShows)
{
    RecordingOutput output;
    TfrmDDT owner;
    showOnEditor(&owner, {{"memVettore", "Altro Vettore"}});
    // Record and owner come from different editors on purpose. If the window read its owner, the
    // page would say "Altro Vettore"; if it went back to the source editor, it would say "Corriere
    // Espresso".
    TfrmStampaDDT print(editor.currentRecord(), &owner);
    showOnEditor(&editor, {{"memVettore", "Corriere Espresso"}});
    run(&print);
    EXPECT_EQ(output.printed.last().pages.at(0).find("txtVettore")->text(),
              "Vettore:  Trasporti Rapidi S.p.A.");
}

TEST_F(TransportPrintWindow, EditorWithoutTransportLabelsOrNoEditorPrintsEmptyCaptions)
{
    RecordingOutput output;
    // Returns the page by value, so the copy stays valid when a later preview makes the recorder's
    // list grow. A null editor selects an empty record of the ddt layout.
    auto page = [&](DocumentEditor *from) {
        TfrmAnteprimaDDT preview(from ? from->currentRecord() : Record(Layouts::ddt()), from);
        run(&preview);
        return output.previewed.last().pages.at(0);
    };
    // An editor on which no document has been shown: its transport labels are empty, and the
    // captions must still print.
    TfrmDDT bare;
    EXPECT_EQ(page(&bare).find("txtVettore")->text(), "Vettore:  ");
    // Kept in a variable because find() returns a pointer into the page, and two lookups follow.
    const PreparedPage empty = page(nullptr);
    EXPECT_EQ(empty.find("txtNumFatt")->text(), "Documento di Trasporto n. ");
    EXPECT_EQ(empty.find("txtOraConsegna")->text(), "Consegna:  ");
    EXPECT_EQ(messages.count(), 0);
}
