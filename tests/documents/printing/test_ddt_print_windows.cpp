// The transport-document print, preview and PDF windows, driven through their buttons with
// the transport-document editor's global window showing a document.
#include "../../common/test_report_tools.h"
#include "TestSupport.h"
#include "test_ddt_fixture.h"

#include "documents/editor/TfrmDDT.h"
#include "documents/printing/TfrmAnteprimaDDT.h"
#include "documents/printing/TfrmCrea_PDF_DDT.h"
#include "documents/printing/TfrmStampaDDT.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fills a transport-document editor with sample texts, opens the PDF, preview and print windows on
// it and checks what comes out. PDF tests read the exported file back as text, while preview and
// print tests examine the prepared pages caught by a recording output. Messages and the opening of
// files go to fakes, so an answer must be queued before the click that asks the question. Each
// window is given the editor through frmDDT, which a test may point at another editor or at
// nothing.
class DdtPrintWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture owns the editor through m_editor; frmDDT merely refers to it, so changing
        // frmDDT in a test does not lose or free the editor.
        m_editor = std::make_unique<TfrmDDT>();
        frmDDT = m_editor.get();
        showOnEditor(frmDDT, sampleTransportDocument());
    }
    // Cleared before the members are destroyed, so the pointer does not outlast the editor it
    // refers to.
    void TearDown() override { frmDDT = nullptr; }

    static void click(QWidget *dialog, const char *button) { clickButton(dialog, button); }
    // Exports through the PDF window, answering No, and returns the file's text.
    QString exportedText()
    {
        TfrmCrea_PDF_DDT dialog(frmDDT);
        dialog.show();
        // Queued before the click, because the question is asked while the click is being handled.
        // No leaves the exported file unopened.
        messages.answers = {MsgAnswer::No};
        click(&dialog, "btnStampa");
        return pdfText(folder.file("DDT.pdf"));
    }

    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    // Declared after the fakes and therefore destroyed before them, so they still exist while the
    // editor closes.
    std::unique_ptr<TfrmDDT> m_editor;
    TfrmDDT *frmDDT = nullptr; // the editor that opens the print windows
};

} // namespace

TEST_F(DdtPrintWindows, PdfHoldsRowsTotalsAndTheTransportBoxInPlace)
{
    const QString text = exportedText();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Question);
    EXPECT_EQ(messages.lastText(), ReportMessages::kPdfDone);
    EXPECT_TRUE(desktop.opened.isEmpty());

    for (const QString expected :
         {"Documento di Trasporto n. 12", "Data emissione: 05/12/2026", "Idraulica Bianchi S.r.l.",
          "Verdi Giuseppe", "Pagamento: Bonifico 30 gg", "TOT. DDT", "13047,90"})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
    const QMap<QString, QString> v = sampleTransportDocument();
    for (int r = 1; r <= DocumentReport::kRows; ++r) {
        const QString n = QStringLiteral("%1").arg(r, 2, 10, QChar(u'0'));
        // Row 1, for example, must read 1, ART01, its description, 11,50, 5 and 11,10. The word
        // boundary keeps quantity 1 from matching the end of 11, and the final line break makes
        // the amount the last thing on the line. The description is escaped because it contains a
        // dot.
        const QRegularExpression line(QStringLiteral("\\b%1\\s+%2\\s+%3\\s+%4\\s+%5\\s+%6\\n")
                                          .arg(v["txtQuant" + n], v["txtCodice" + n],
                                               QRegularExpression::escape(v["txtDesc" + n]),
                                               v["txtPrezzo" + n], v["txtPercSconto" + n],
                                               v["txtImporto" + n]));
        EXPECT_TRUE(text.contains(line)) << "row " << r;
    }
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
    // The search starts at the totals caption, so text higher on the page cannot satisfy the
    // patterns for the box.
    qsizetype at = text.indexOf("TOT. DDT");
    ASSERT_GE(at, 0);
    for (const QString &pattern : boxLines) {
        // The patterns allow only spaces between a caption and its value, so a pair split over two
        // lines does not match.
        const QRegularExpressionMatch m = QRegularExpression(pattern).match(text, at);
        ASSERT_TRUE(m.hasMatch()) << pattern.toStdString() << "\n" << text.toStdString();
        // At least one line break must lie between the end of the last match and this one, or two
        // rows of the box have run together.
        EXPECT_TRUE(text.mid(at, m.capturedStart() - at).contains(u'\n'))
            << "on a line of its own: " << pattern.toStdString();
        // Moving on past each match enforces the order of the rows, not just their presence.
        at = m.capturedEnd();
    }
    for (const QString caption : {"FIRMA VETTORE O CONDUCENTE:", "FIRMA DI CHI RITIRA LA MERCE:"})
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
    EXPECT_FALSE(text.contains("Numero colli"));
    // The text beside the carriage terms must be the page's single copy.
    EXPECT_EQ(text.count("CONTRIBUTI CONAI"), 1);

    const QString info = pdfInfo(folder.file("DDT.pdf"));
    // The padding matches the column layout of the PDF information listing, and the line break
    // shows that nothing follows the title.
    EXPECT_TRUE(info.contains("Title:           Documento di Trasporto\n")) << info.toStdString();
    EXPECT_TRUE(info.contains("Subject:         Documento di Trasporto\n")) << info.toStdString();
    EXPECT_TRUE(info.contains("Creator:         Ostravel Software")) << info.toStdString();
    EXPECT_TRUE(info.contains("Pages:           1"));
    // The export must not use the invoice's file name, where it could overwrite an exported
    // invoice.
    EXPECT_FALSE(QFile::exists(folder.file("Fattura.pdf")));
}

TEST_F(DdtPrintWindows, PdfAgainReplacesTheFileAndYesOpensItAndCloses)
{
    exportedText();
    // Changes two texts and leaves the rest of the sample in place, so the second export differs
    // from the first in known spots.
    showOnEditor(frmDDT, {{"txtNumFatt", "13"}, {"memVettore", "Corriere Espresso"}});
    TfrmCrea_PDF_DDT dialog(frmDDT);
    dialog.show();
    messages.answers = {MsgAnswer::Yes};
    click(&dialog, "btnStampa");
    const QString path = folder.file("DDT.pdf");
    // Exactly one opening, since the first export was answered with No.
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.at(0), QUrl::fromLocalFile(path));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains("Documento di Trasporto n. 13"));
    EXPECT_TRUE(text.contains("Corriere Espresso"));
    // The old carrier's absence shows that the file was replaced and not added to.
    EXPECT_FALSE(text.contains("Trasporti Rapidi"));
}

TEST_F(DdtPrintWindows, PreviewAndPrintSendTheTransportPage)
{
    RecordingOutput output;
    TfrmAnteprimaDDT preview(frmDDT);
    preview.show();
    click(&preview, "btnStampa");
    ASSERT_EQ(output.previewed.size(), 1);
    EXPECT_EQ(output.previewParent, &preview);
    const PreparedPage &page = output.previewed.at(0).pages.at(0);
    EXPECT_EQ(page.find("txtNumFatt")->text(), "Documento di Trasporto n. 12");
    // Two spaces separate caption and value in the transport box.
    EXPECT_EQ(page.find("txtPorto")->text(), "Porto:  Assegnato");
    EXPECT_EQ(page.find("shpNumFatt")->object.fill, QColor(0xE6, 0xE6, 0xFA));
    EXPECT_FALSE(preview.isVisible());

    TfrmStampaDDT print(frmDDT);
    print.show();
    click(&print, "btnStampa");
    ASSERT_EQ(output.printed.size(), 1);
    EXPECT_EQ(output.printed.at(0).name, "Documento di Trasporto");
    // The sample carrier has a blank at each end, so this also checks that the value is trimmed
    // before it joins the caption.
    EXPECT_EQ(output.printed.at(0).pages.at(0).find("txtVettore")->text(),
              "Vettore:  Trasporti Rapidi S.p.A.");
    EXPECT_FALSE(print.isVisible());
    EXPECT_EQ(messages.count(), 0);

    // Changed after the successful print, so the same button now meets a failure.
    output.printResult = ReportOutput::PrintResult::Failed;
    TfrmStampaDDT failing(frmDDT);
    failing.show();
    click(&failing, "btnStampa");
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
    EXPECT_EQ(messages.lastText(), ReportMessages::kPrintFailed);
    // A failed print keeps the window open, while a successful one closes it.
    EXPECT_TRUE(failing.isVisible());
}

TEST_F(DdtPrintWindows, EditorWithoutTransportLabelsOrNoEditorPrintsEmptyCaptions)
{
    RecordingOutput output;
    // Builds a new preview on each call, from whatever frmDDT points to at that moment. The page
    // is returned as a copy, so it stays valid after the window is gone and further previews are
    // recorded.
    auto page = [&] {
        TfrmAnteprimaDDT preview(frmDDT);
        preview.show();
        click(&preview, "btnStampa");
        return output.previewed.last().pages.at(0);
    };
    // This editor has not been given the sample texts, so the carrier caption must stand alone
    // with its two trailing spaces.
    TfrmDDT bare;
    frmDDT = &bare;
    EXPECT_EQ(page().find("txtVettore")->text(), "Vettore:  ");
    // No editor at all is accepted as well: the report is still produced, with captions and no
    // values, and no message appears.
    frmDDT = nullptr;
    const PreparedPage empty = page();
    EXPECT_EQ(empty.find("txtNumFatt")->text(), "Documento di Trasporto n. ");
    EXPECT_EQ(empty.find("txtOraConsegna")->text(), "Consegna:  ");
    EXPECT_EQ(messages.count(), 0);
}
