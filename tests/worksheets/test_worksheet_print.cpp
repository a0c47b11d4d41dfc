// Printing the work sheet: the report filled from what the window shows, the three output
// windows, and "Scheda_di_Lavoro.pdf" read back with the logo and the user's text as typed.
#include "WorkSheetTestSupport.h"

#include "../common/test_report_tools.h"

#include "common/report/ReportLogo.h"
#include "worksheets/WorkSheetPrintDialog.h"

using namespace cards;

namespace {

// The fixture fills the sheet window's controls and then hands the record made from them to one of
// three output windows. The preview is caught as a prepared page, with texts and boxes that can be
// compared directly; the PDF is written to the test folder and read back as text; the print
// window's job is caught by the recording output. Since a dialog receives the record when it is
// built, a test must change the controls before that.
class WorkSheetPrinting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sheet = ws::openSheet(folder);
        // Some values are there to cause trouble: tags and an entity that must print as typed, 250
        // letters that overflow their box, and an empty phone and document. The two check boxes
        // are not set here, so they print "No".
        const QList<QPair<const char *, QString>> shown = {
            {"txtNumScheda", "12"},
            {"txtData", "05/03/2026"},
            {"txtPagamento", "Contanti"},
            {"txtTipoImpianto", "Caldaia murale"},
            {"txtMarca", "Vaillant ecoTEC"},
            {"txtAnnoCostruz", "2019"},
            {"txtMatricola", "VT-2231"},
            {"txtAlimentazione", "Metano"},
            {"txtCaratteristiche", "24 kW"},
            {"txtUbicazione", "Cantina"},
            {"txtCliente", "Rossi <b>Mario</b> & figli"},
            {"txtCodFiscCli", "RSSMRA80A01H501U"},
            {"txtTelCli", ""},
            {"txtIndirizzoCli", "Via Roma 1 Perugia"},
            {"txtDataAccetta", "04/03/2026"},
            {"txtOraAccetta", "09:15"},
            {"txtLuogo", "Domicilio Cliente"},
            {"txtTecnico", "Bianchi Luca"},
            {"txtAnomalie", "Perdita &lt;acqua&gt;"},
            {"txtControlli", "Pressione"},
            {"txtLavori", QString(250, u'L')},
            {"txtRicambi", "Guarnizione"},
            {"txtRaccomandazioni", "Controllo annuale"},
            {"txtStato", "Riparato"},
            {"txtAnnotazioni", "Nessuna"},
            {"txtFattura", ""},
            {"txtTotFattura", "0,00"},
            {"txtDataRiconsegna", "06/03/2026"},
            {"txtOraRiconsegna", "17:40"},
        };
        for (const auto &[name, value] : shown)
            FormBinder::setNamedText(sheet.get(), QLatin1String(name), value);
    }
    // Returns the page by value, because the recording output that holds it ends with this call.
    // The output is created before the click so that it receives the preview.
    PreparedPage previewPage()
    {
        RecordingOutput output;
        TfrmAnteprimaLav dialog(sheet->currentRecord(), sheet.get());
        dialog.show();
        click(&dialog, "btnStampa");
        EXPECT_EQ(output.previewed.size(), 1);
        return output.previewed.first().pages.first();
    }
    // Exports with "No" as the answer, so the PDF is written but not opened, then returns its
    // text. The file stays in the folder for the caller to examine further.
    QString exportPdf()
    {
        TfrmCrea_PDF_Lav dialog(sheet->currentRecord(), sheet.get());
        dialog.show();
        messages.answers = {MsgAnswer::No};
        click(&dialog, "btnStampa");
        EXPECT_TRUE(dialog.isVisible()); // No keeps the window open
        return pdfText(folder.file("Scheda_di_Lavoro.pdf"));
    }

    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    std::unique_ptr<TfrmLavoro> sheet;
};

} // namespace

TEST_F(WorkSheetPrinting, TheReportCarriesEveryFieldInItsBox)
{
    const PreparedPage page = previewPage();
    const struct {
        const char *object;
        QString text;
        QRectF rect;
    } cases[] = {
        {"txtNumScheda", "Scheda di Lavoro n. 12", {86.0, 3.5, 101.0, 4.0}},
        {"txtData", "Data emissione:  05/03/2026", {86.0, 9.0, 101.0, 4.0}},
        {"txtPagamento", "Contanti", {91.0, 25.0, 96.0, 4.0}},
        {"txtFattura", " - Importo totale: € 0,00", {91.0, 34.5, 96.0, 4.0}},
        {"txtCliente", "Cognome e nome:  Rossi <b>Mario</b> & figli", {2.0, 50.0, 113.0, 4.0}},
        {"txtCodFiscCli", "Codice Fiscale:  RSSMRA80A01H501U", {118.5, 50.0, 69.0, 4.0}},
        {"txtTelCli", "Tel.  ", {118.5, 56.0, 69.0, 4.0}},
        {"txtIndirizzoCli", "Indirizzo:  Via Roma 1 Perugia", {2.0, 56.0, 113.0, 4.0}},
        {"txtTipoImpianto", "Tipo:  Caldaia murale", {2.0, 71.0, 89.0, 4.0}},
        {"txtAnnoCostruz", "Anno costruzione:  2019", {94.5, 71.0, 93.0, 4.0}},
        {"txtMarca", "Marca e modello:  Vaillant ecoTEC", {2.0, 77.0, 154.0, 4.0}},
        {"txtGaranzia", "Garanzia:  No", {158.5, 77.0, 29.0, 4.0}},
        {"txtMatricola", "Matricola n.  VT-2231", {2.0, 82.4, 89.0, 4.0}},
        {"txtAlimentazione", "Alimentazione:  Metano", {94.5, 82.4, 93.0, 4.0}},
        {"txtUbicazione", "Ubicazione:  Cantina", {2.0, 90.0, 185.4, 4.0}},
        {"txtCaratteristiche", "Caratteristiche tecniche:  24 kW", {2.0, 96.0, 185.4, 4.0}},
        {"txtDataAccetta", "Data inizio:  04/03/2026", {2.0, 111.0, 61.0, 4.0}},
        {"txtOraAccetta", "Ora inizio:  09:15", {66.0, 111.0, 41.0, 4.0}},
        {"txtLuogo", "Luogo intervento:  Domicilio Cliente", {110.0, 111.0, 77.5, 4.0}},
        {"txtDataRiconsegna", "Data riconsegna:  06/03/2026", {2.0, 117.4, 61.0, 4.0}},
        {"txtOraRiconsegna", "Ora riconsegna:  17:40", {66.0, 117.4, 41.0, 4.0}},
        {"txtTecnico", "Tecnico esecutore:  Bianchi Luca", {110.0, 117.4, 77.5, 4.0}},
        {"txtAnomalie", "Perdita &lt;acqua&gt;", {2.0, 132.0, 185.9, 4.0}},
        {"txtControlli", "Pressione", {2.0, 147.0, 185.9, 4.0}},
        {"txtRicambi", "Guarnizione", {2.0, 177.0, 185.9, 4.0}},
        {"txtRaccomandazioni", "Controllo annuale", {2.0, 192.0, 185.9, 4.0}},
        {"txtAnnotazioni", "Nessuna", {2.0, 257.0, 185.9, 4.0}},
        {"txtStato", "Riparato", {2.0, 210.0, 87.9, 4.0}},
        {"txtRiconsegnato", "No", {100.0, 210.0, 87.9, 4.0}},
        {"txtCalce",
         "Stampa eseguita in data 12/12/2026 alle ore 10:30:00",
         {2.0, 271.0, 185.8, 4.2}},
        {"titCliente", "DATI CLIENTE", {2.0, 44.0, 185.8, 4.2}},
        {"titRiconsegnato", "IMPIANTO RICONSEGNATO AL CLIENTE", {100.0, 204.0, 88.0, 4.2}},
    };
    for (const auto &c : cases) {
        const PreparedItem *item = page.find(QLatin1String(c.object));
        ASSERT_NE(item, nullptr) << c.object;
        // This is the full text given to the object, before any cutting to the box; the markup
        // flag beside it must be off, or "<b>Mario</b>" would be taken as formatting.
        EXPECT_EQ(item->object.text, c.text) << c.object;
        EXPECT_FALSE(item->object.markup) << c.object;
        EXPECT_EQ(item->rect(), c.rect) << c.object;
    }
    // A text longer than its box stays on one line, cut at its edge.
    const PreparedItem *lavori = page.find("txtLavori");
    ASSERT_EQ(lavori->lines.size(), 1);
    // The item's own text is what fits on the line, so it has to be shorter than the 250 letters
    // typed.
    EXPECT_LT(lavori->text().size(), 250);
    const PreparedItem *logo = page.find("imgLogo");
    EXPECT_EQ(logo->rect(), QRectF(1.0, 1.0, 79.0, 39.0));
    // The fixture puts no "Logo.bmp" in the folder, so the built-in picture is used.
    EXPECT_EQ(logo->object.picture, ReportLogo::defaultPicture());
}

TEST_F(WorkSheetPrinting, CheckedBoxesPrintYes)
{
    // Both boxes are set before previewPage, which takes the record as the window stands at that
    // moment.
    find<QCheckBox>(sheet.get(), "chkGaranzia")->setChecked(true);
    find<QCheckBox>(sheet.get(), "chkRiconsegnato")->setChecked(true);
    const PreparedPage page = previewPage();
    EXPECT_EQ(page.find("txtGaranzia")->object.text, QStringLiteral("Garanzia:  Sì"));
    EXPECT_EQ(page.find("txtRiconsegnato")->object.text, QStringLiteral("Sì"));
}

TEST_F(WorkSheetPrinting, ThePdfHoldsTheSheetWithTheLogoAndTheTextAsTyped)
{
    // The logo must be in the folder before the export. Its size of 60 by 30 is how the picture is
    // recognised later in the list of the PDF's images.
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(folder.file("Logo.bmp"), "BMP"));
    const QString text = exportPdf();
    EXPECT_EQ(messages.lastText(), ReportMessages::kPdfDone);
    // Follows from the "No" given in exportPdf: the success message appears, but the file is not
    // opened.
    EXPECT_TRUE(desktop.opened.isEmpty());
    // The report puts two blanks after the colon, but the text read from the PDF has one, so the
    // strings here differ from those in the preview test.
    EXPECT_TRUE(text.contains("Cognome e nome: Rossi <b>Mario</b> & figli")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Perdita &lt;acqua&gt;"));
    // Checks that the sections follow each other down the page, which looking for each text alone
    // would not show.
    EXPECT_TRUE(ReportTest::inOrder(
        text, {"Scheda di Lavoro n. 12", "Data emissione: 05/03/2026", "DATI CLIENTE",
               "Codice Fiscale: RSSMRA80A01H501U", "Indirizzo: Via Roma 1 Perugia", "DATI IMPIANTO",
               "Tipo: Caldaia murale", "Marca e modello: Vaillant ecoTEC", "Garanzia: No",
               "Ubicazione: Cantina", "INIZIO LAVORI E RICONSEGNA",
               "Luogo intervento: Domicilio Cliente", "ANOMALIE SEGNALATE DAL CLIENTE",
               "STATO DEI LAVORI", "Riparato", "FIRMA DEL TECNICO ESECUTORE", "ANNOTAZIONI",
               "Nessuna", "Stampa eseguita in data 12/12/2026"}))
        << qPrintable(text);
    // The label has its line to itself, and the total with its leading dash is looked for
    // separately.
    EXPECT_EQ(ReportTest::lineOf(text, "Documento fiscale:"), QStringLiteral("Documento fiscale:"));
    EXPECT_TRUE(text.contains("- Importo totale: € 0,00"));
    const QString images = pdfTool("pdfimages", {"-list", folder.file("Scheda_di_Lavoro.pdf")});
    EXPECT_TRUE(images.contains(" 60    30 ")) << qPrintable(images);
    for (const char *entry : {"Title", "Subject"})
        EXPECT_EQ(pdfInfoEntry(folder.file("Scheda_di_Lavoro.pdf"), entry), "Scheda di Lavoro")
            << entry;
    // With QV_SHOTS set to a folder, the PDF is kept for viewing. QFile::copy does not overwrite,
    // so an earlier copy there has to be removed to get a new one.
    if (qEnvironmentVariableIsSet("QV_SHOTS"))
        QFile::copy(folder.file("Scheda_di_Lavoro.pdf"),
                    QString::fromLocal8Bit(qgetenv("QV_SHOTS")) + "/Scheda_di_Lavoro.pdf");
}

TEST_F(WorkSheetPrinting, AnotherExportReplacesTheFileAndYesOpensIt)
{
    // The first export leaves a file with number 12. The number is changed before the next dialog
    // is built, since that dialog works on the record it is given.
    exportPdf();
    FormBinder::setNamedText(sheet.get(), "txtNumScheda", "13");
    TfrmCrea_PDF_Lav dialog(sheet->currentRecord(), sheet.get());
    dialog.show();
    messages.answers = {MsgAnswer::Yes};
    click(&dialog, "btnStampa");
    // "Yes" closes the window and opens the file, whereas exportPdf shows that "No" leaves it
    // open.
    EXPECT_FALSE(dialog.isVisible());
    const QString text = pdfText(folder.file("Scheda_di_Lavoro.pdf"));
    EXPECT_TRUE(text.contains("Scheda di Lavoro n. 13"));
    EXPECT_FALSE(text.contains("Scheda di Lavoro n. 12"));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened.first().toLocalFile().endsWith("/Scheda_di_Lavoro.pdf"));
}

TEST_F(WorkSheetPrinting, APdfThatCannotBeWrittenIsAnErrorNeverASuccess)
{
    // A folder takes the PDF's name, and the subfolder inside keeps it from being removed as an
    // empty one. This blocks the write without relying on file permissions, which a privileged
    // user could bypass.
    QDir().mkpath(folder.file("Scheda_di_Lavoro.pdf/blocked"));
    TfrmCrea_PDF_Lav dialog(sheet->currentRecord(), sheet.get());
    dialog.show();
    click(&dialog, "btnStampa");
    EXPECT_EQ(messages.lastKind(), MsgKind::Error);
    // The last message must be the failure, so no success text may follow it.
    EXPECT_EQ(messages.lastText(), ReportMessages::kPdfFailed);
}

TEST_F(WorkSheetPrinting, ThePrintWindowExplainsItselfAndPrints)
{
    // Catches the job so that nothing reaches a real printer; it must exist before the click.
    RecordingOutput output;
    TfrmStampaLav dialog(sheet->currentRecord(), sheet.get());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Stampa Scheda di Lavoro"));
    EXPECT_EQ(text(&dialog, "lblTitolo"), QStringLiteral("Stampa Scheda di Lavoro"));
    EXPECT_EQ(find<QLabel>(&dialog, "lblTitolo")->font().pointSize(), 16);
    EXPECT_EQ(find<QAbstractButton>(&dialog, "btnStampa")->text(), QStringLiteral("Stampa"));
    EXPECT_EQ(text(&dialog, "Label1"), QStringLiteral("Premere il pulsante Stampa per"));
    EXPECT_EQ(text(&dialog, "Label4"), QStringLiteral("annullare l'operazione."));
    click(&dialog, "btnStampa");
    ASSERT_EQ(output.printed.size(), 1);
    // The job is named after the document, without the "Stampa" that the window title begins with.
    EXPECT_EQ(output.printed.first().name, QStringLiteral("Scheda di Lavoro"));
    // Printing closes the window without any answer being queued, unlike the PDF export.
    EXPECT_FALSE(dialog.isVisible());
}
