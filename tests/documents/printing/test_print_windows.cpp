// The six print, preview and PDF windows of invoices and quotes, driven through their buttons
// with the editor's global window showing a document.
#include "../../common/test_report_tools.h"
#include "DocumentFixture.h"
#include "TestSupport.h"

#include "common/report/ReportLogo.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"
#include "documents/printing/TfrmAnteprimaFat.h"
#include "documents/printing/TfrmAnteprimaPrev.h"
#include "documents/printing/TfrmCrea_PDF_Fat.h"
#include "documents/printing/TfrmCrea_PDF_Prev.h"
#include "documents/printing/TfrmStampaFat.h"
#include "documents/printing/TfrmStampaPrev.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A program folder, message and opener fakes, and both editors showing a document.
class PrintWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_invoiceEditor = std::make_unique<TfrmFatture>();
        m_quoteEditor = std::make_unique<TfrmPreventivi>();
        frmFatture = m_invoiceEditor.get();
        frmPreventivi = m_quoteEditor.get();
        showOnEditor(frmFatture, sampleDocument());
        showOnEditor(frmPreventivi, sampleDocument());
    }
    void TearDown() override
    {
        frmFatture = nullptr;
        frmPreventivi = nullptr;
    }

    static void click(QWidget *dialog, const char *button) { clickButton(dialog, button); }

    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    std::unique_ptr<TfrmFatture> m_invoiceEditor;
    std::unique_ptr<TfrmPreventivi> m_quoteEditor;
    // The editors that open the print windows (nullptr: a window opened by no editor).
    TfrmFatture *frmFatture = nullptr;
    TfrmPreventivi *frmPreventivi = nullptr;
};

} // namespace

TEST_F(PrintWindows, InvoicePdfHoldsTheWholeDocumentAndNoOpensNothing)
{
    QImage logo(297, 184, QImage::Format_RGB32);
    logo.fill(QColor(0x20, 0x80, 0x20));
    ASSERT_TRUE(logo.save(folder.file("Logo.bmp"), "BMP"));
    TfrmCrea_PDF_Fat dialog(frmFatture);
    dialog.show();
    messages.answers = {MsgAnswer::No};
    click(&dialog, "btnStampa");

    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Question);
    EXPECT_EQ(messages.lastText(), ReportMessages::kPdfDone);
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(dialog.isVisible()) << "the window stays open after No";

    const QString path = folder.file("Fattura.pdf");
    const QString text = pdfText(path);
    const QMap<QString, QString> v = sampleDocument();
    for (const QString expected :
         {"Fattura n. 12", "Data emissione: 05/12/2026", "Idraulica Bianchi S.r.l.",
          "20100 Milano MI", "Verdi Giuseppe", "10121 Torino TO", "P.IVA: 09876543210",
          "C.F. VRDGPP60B02L219Y", "Pagamento: Bonifico 30 gg", "IBAN: IT60X0542811101000000123456",
          "Note: Consegna al piano terra", "TOT. FATTURA", "10695,00", "2352,90", "13047,90",
          "Destinazione merce: Sede del cliente", "Numero colli: 3", "CONTRIBUTI CONAI"})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
    for (int r = 1; r <= DocumentReport::kRows; ++r) {
        const QString n = QStringLiteral("%1").arg(r, 2, 10, QChar(u'0'));
        const QRegularExpression line(QStringLiteral("\\b%1\\s+%2\\s+%3\\s+%4\\s+%5\\s+%6\\n")
                                          .arg(v["txtQuant" + n], v["txtCodice" + n],
                                               QRegularExpression::escape(v["txtDesc" + n]),
                                               v["txtPrezzo" + n], v["txtPercSconto" + n],
                                               v["txtImporto" + n]));
        EXPECT_TRUE(text.contains(line)) << "row " << r;
    }
    const QString info = pdfInfo(path);
    EXPECT_TRUE(info.contains("Title:           Fattura\n")) << info.toStdString();
    EXPECT_TRUE(info.contains("Subject:         Fattura\n")) << info.toStdString();
    EXPECT_TRUE(info.contains("Creator:         Ostravel Software")) << info.toStdString();
    EXPECT_TRUE(info.contains("Pages:           1"));

    // Pressing again writes again and asks again; Yes opens the file and closes the window.
    showOnEditor(frmFatture, {{"txtNumFatt", "13"}});
    messages.answers = {MsgAnswer::Yes};
    click(&dialog, "btnStampa");
    EXPECT_EQ(messages.count(), 2);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.at(0), QUrl::fromLocalFile(path));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(pdfText(path).contains("Fattura n. 13"));
    EXPECT_FALSE(pdfText(path).contains("Fattura n. 12"));
}

TEST_F(PrintWindows, QuotePdfReadsTheQuoteEditor)
{
    showOnEditor(frmPreventivi, {{"txtNumFatt", "7/2026"}, {"txtCliente", "Neri Anna"}});
    TfrmCrea_PDF_Prev dialog(frmPreventivi);
    dialog.show();
    messages.answers = {MsgAnswer::No};
    click(&dialog, "btnStampa");
    const QString text = pdfText(folder.file("Preventivo.pdf"));
    EXPECT_TRUE(text.contains("Preventivo n. 7/2026"));
    EXPECT_TRUE(text.contains("Neri Anna"));
    EXPECT_TRUE(text.contains("TOT. PREVENTIVO"));
    EXPECT_FALSE(QFile::exists(folder.file("Fattura.pdf")));
    EXPECT_TRUE(pdfInfo(folder.file("Preventivo.pdf")).contains("Title:           Preventivo\n"));
    EXPECT_EQ(pdfInfoEntry(folder.file("Preventivo.pdf"), "Subject"), "Preventivo");
}

TEST_F(PrintWindows, TypedMarkupPrintsAsTypedInThePdf)
{
    showOnEditor(frmFatture, {{"txtCliente", "<b>Rossi</b>"}, {"txtNote", "a<5"}});
    TfrmCrea_PDF_Fat dialog(frmFatture);
    dialog.show();
    messages.answers = {MsgAnswer::No};
    click(&dialog, "btnStampa");
    const QString text = pdfText(folder.file("Fattura.pdf"));
    EXPECT_TRUE(text.contains("<b>Rossi</b>")) << text.toStdString();
    EXPECT_TRUE(text.contains("Note: a<5")) << text.toStdString();
}

TEST_F(PrintWindows, PreviewShowsThePreparedPageModallyThenCloses)
{
    RecordingOutput output;
    TfrmAnteprimaFat dialog(frmFatture);
    dialog.show();
    click(&dialog, "btnStampa");
    ASSERT_EQ(output.previewed.size(), 1);
    EXPECT_EQ(output.previewParent, &dialog);
    const PreparedReport &r = output.previewed.at(0);
    ASSERT_EQ(r.pages.size(), 1);
    EXPECT_EQ(r.pages.at(0).find("txtNumFatt")->text(), "Fattura n. 12");
    EXPECT_EQ(r.pages.at(0).find("shpNumFatt")->object.fill, QColor(0xE6, 0xE6, 0xFA));
    EXPECT_EQ(r.pages.at(0).find("txtDesc30")->text(), "Articolo di prova n. 30");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(messages.count(), 0);

    TfrmAnteprimaPrev quote(frmPreventivi);
    quote.show();
    click(&quote, "btnStampa");
    ASSERT_EQ(output.previewed.size(), 2);
    EXPECT_EQ(output.previewed.at(1).pages.at(0).find("titTotFattura")->text(), "TOT. PREVENTIVO");
}

TEST_F(PrintWindows, PrintSendsThePageOrWarnsWhenItCannot)
{
    {
        RecordingOutput output;
        TfrmStampaPrev dialog(frmPreventivi);
        dialog.show();
        click(&dialog, "btnStampa");
        ASSERT_EQ(output.printed.size(), 1);
        EXPECT_EQ(output.printed.at(0).name, "Preventivo");
        EXPECT_EQ(output.printed.at(0).pages.at(0).find("txtNumFatt")->text(), "Preventivo n. 12");
        EXPECT_FALSE(dialog.isVisible());

        output.printResult = ReportOutput::PrintResult::Cancelled;
        TfrmStampaFat cancelled(frmFatture);
        cancelled.show();
        click(&cancelled, "btnStampa");
        EXPECT_FALSE(cancelled.isVisible());
        EXPECT_EQ(messages.count(), 0);

        output.printResult = ReportOutput::PrintResult::Failed;
        TfrmStampaFat failing(frmFatture);
        failing.show();
        click(&failing, "btnStampa");
        EXPECT_EQ(messages.lastText(), ReportMessages::kPrintFailed);
        EXPECT_TRUE(failing.isVisible());

        // No printer on the machine: the window says so and stays.
        output.printResult = ReportOutput::PrintResult::NoPrinter;
        messages.clear();
        TfrmStampaFat noPrinter(frmFatture);
        noPrinter.show();
        click(&noPrinter, "btnStampa");
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
        EXPECT_EQ(messages.lastText(), ReportMessages::kNoPrinter);
        EXPECT_TRUE(noPrinter.isVisible());
        EXPECT_EQ(output.printed.size(), 4);
    }
}

TEST_F(PrintWindows, LogoIsReadWhenTheWindowIsShownOrFallsBackToTheBuiltInPicture)
{
    RecordingOutput output;
    auto logoOnPage = [&] {
        TfrmAnteprimaFat dialog(frmFatture);
        dialog.show();
        click(&dialog, "btnStampa");
        return output.previewed.last().pages.at(0).find("imgLogo")->object.picture;
    };
    EXPECT_EQ(logoOnPage(), ReportLogo::defaultPicture());
    folder.write("Logo.bmp", "not a picture");
    EXPECT_EQ(logoOnPage(), ReportLogo::defaultPicture());
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(folder.file("Logo.bmp"), "BMP"));
    const QImage printed = logoOnPage();
    EXPECT_EQ(printed.size(), QSize(40, 20));
    EXPECT_EQ(printed.pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(PrintWindows, MissingEditorPrintsAnEmptyDocumentWithoutFailing)
{
    frmFatture = nullptr;
    TfrmCrea_PDF_Fat dialog(frmFatture);
    dialog.show();
    messages.answers = {MsgAnswer::No};
    click(&dialog, "btnStampa");
    EXPECT_EQ(messages.lastKind(), MsgKind::Question);
    const QString text = pdfText(folder.file("Fattura.pdf"));
    EXPECT_TRUE(text.contains("Fattura n."));
    EXPECT_FALSE(text.contains("Verdi Giuseppe"));
}
