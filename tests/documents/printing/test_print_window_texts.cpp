// The nine print, preview and PDF windows of invoices, quotes and transport documents: what
// each one says, its size, and Annulla closing it with nothing sent anywhere; and the three
// PDF windows when the file cannot be written.
#include "../../common/test_report_tools.h"
#include "DocumentFixture.h"
#include "TestSupport.h"

#include "common/core/Layouts.h"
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
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What one window is expected to show. `make` is a factory so that the window is created inside
// the test body, when the fixture's fakes already exist; the caller owns the dialog it returns.
struct WindowTexts {
    const char *name;
    std::function<QDialog *()> make;
    // caption is the title bar, title the heading inside the window. They are separate because the
    // transport print window words them differently.
    QString caption, title, button, firstInfo;
    QStringList instructions;
    QSize size;
};

// Lets GoogleTest report the window's name in place of the raw bytes of the struct.
void PrintTo(const WindowTexts &w, std::ostream *os) { *os << w.name; }

// Entry i is compared with the label named "Label" plus i + 1, so both the order and the number of
// lines matter.
const QStringList kPrintInstructions = {"Premere il pulsante Stampa per",
                                        "dare avvio alla stampa su carta",
                                        "oppure premere Annulla per", "annullare l'operazione."};
const QStringList kPreviewInstructions = {"Fare clic su Mostra anteprima",
                                          "per visualizzare il documento",
                                          "sullo schermo prima di eseguire", "la stampa su carta."};
// Five lines, against four in the other two lists, so for the PDF windows the test expects Label5
// to exist and Label6 not to.
const QStringList kPdfInstructions = {
    "Premere il pulsante Crea PDF", "per esportare il documento in",
    "un file PDF oppure fare clic su", "Annulla se si desidera annullare", "l'operazione."};

// Expected texts shared by the three preview windows, which differ only in their factory and name.
// The initialiser is positional and must follow the order of the fields in WindowTexts.
WindowTexts preview(const char *name, std::function<QDialog *()> make)
{
    return {name,
            std::move(make),
            "Anteprima di stampa",
            "Anteprima di stampa",
            "Mostra anteprima",
            "Questa operazione consente di",
            kPreviewInstructions,
            {364, 287}};
}

// The same for the three PDF windows, which have their own size to go with the longer
// instructions.
WindowTexts pdf(const char *name, std::function<QDialog *()> make)
{
    return {name,
            std::move(make),
            "Esporta in PDF",
            "Esporta in PDF",
            "Crea PDF",
            "Questa operazione provvederà a",
            kPdfInstructions,
            {363, 299}};
}

// The fakes are members, so they are in place before the test body creates a window and outlive
// it. The recorder for printed and previewed pages is local to the test.
class PrintWindowTexts : public ::testing::TestWithParam<WindowTexts>
{
protected:
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
};

TEST_P(PrintWindowTexts, ExplainsItsOperationAndAnnullaClosesIt)
{
    const WindowTexts &c = GetParam();
    RecordingOutput output;
    std::unique_ptr<QDialog> d(c.make());
    EXPECT_EQ(d->windowTitle(), c.caption);
    EXPECT_EQ(labelText(d.get(), "lblTitolo"), c.title);
    EXPECT_EQ(d->findChild<QPushButton *>("btnStampa")->text(), c.button);
    EXPECT_EQ(d->findChild<QPushButton *>("btnAnnulla")->text(), "Annulla");
    EXPECT_EQ(labelText(d.get(), "lblInfo01"), c.firstInfo);
    // After the loop, the next label in sequence is looked up and must be absent: with four
    // instructions that is Label5. Without that check, an additional line in a window would go
    // unnoticed.
    for (qsizetype i = 0; i < c.instructions.size(); ++i)
        EXPECT_EQ(labelText(d.get(), QStringLiteral("Label%1").arg(i + 1)), c.instructions.at(i));
    EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("Label%1").arg(c.instructions.size() + 1)),
              nullptr);
    EXPECT_EQ(d->size(), c.size);
    // The title bar must offer no close button, so that flag has to be off.
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    // The window must be visible before the click; otherwise the isVisible() check after it would
    // hold without Annulla doing anything.
    d->show();
    clickButton(d.get(), "btnAnnulla");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Rejected);
    // Cancelling must leave no trace in any channel: nothing printed, nothing previewed, no
    // message, and no PDF in the program folder.
    EXPECT_TRUE(output.printed.isEmpty());
    EXPECT_TRUE(output.previewed.isEmpty());
    EXPECT_EQ(messages.count(), 0);
    EXPECT_TRUE(QDir(folder.path()).entryList({"*.pdf"}).isEmpty());
}

// The invoice print window is written out in full because its button and its first two instruction
// lines differ from kPrintInstructions. Invoices and quotes start from an empty record of the
// document layout, transport documents from one of the ddt layout.
INSTANTIATE_TEST_SUITE_P(
    EachWindow, PrintWindowTexts,
    ::testing::Values(
        WindowTexts{"StampaFat",
                    [] { return new TfrmStampaFat(Record(Layouts::document())); },
                    "Stampa fattura",
                    "Stampa fattura",
                    "Stampa fattura",
                    "Questa operazione provvederà a",
                    {"Premere il pulsante Stampa fattura", "per dare avvio alla stampa su carta",
                     "oppure premere Annulla per", "annullare l'operazione."},
                    {364, 283}},
        WindowTexts{"StampaPrev",
                    [] { return new TfrmStampaPrev(Record(Layouts::document())); },
                    "Stampa preventivo",
                    "Stampa preventivo",
                    "Stampa",
                    "Questa operazione provvederà a",
                    kPrintInstructions,
                    {364, 287}},
        WindowTexts{"StampaDDT",
                    [] { return new TfrmStampaDDT(Record(Layouts::ddt())); },
                    "Stampa Documento di Trasporto",
                    "Stampa DDT",
                    "Stampa",
                    "Questa operazione provvederà a",
                    kPrintInstructions,
                    {364, 287}},
        preview("AnteprimaFat", [] { return new TfrmAnteprimaFat(Record(Layouts::document())); }),
        preview("AnteprimaPrev", [] { return new TfrmAnteprimaPrev(Record(Layouts::document())); }),
        preview("AnteprimaDDT", [] { return new TfrmAnteprimaDDT(Record(Layouts::ddt())); }),
        pdf("PdfFat", [] { return new TfrmCrea_PDF_Fat(Record(Layouts::document())); }),
        pdf("PdfPrev", [] { return new TfrmCrea_PDF_Prev(Record(Layouts::document())); }),
        pdf("PdfDDT", [] { return new TfrmCrea_PDF_DDT(Record(Layouts::ddt())); })),
    [](const ::testing::TestParamInfo<WindowTexts> &info) { return std::string(info.param.name); });

// One PDF window together with the editor that opens it. `make` takes the editor because the
// dialog needs both the record it shows and the editor itself as owner.
struct PdfWindow {
    const char *name;
    std::function<DocumentEditor *()> editor; // the window that opens the PDF window
    std::function<QDialog *(DocumentEditor *)> make;
    QString fileName;
};

void PrintTo(const PdfWindow &w, std::ostream *os) { *os << w.name; }

// Holds the folder and the message and desktop fakes for the test; the target file name comes from
// the parameter.
class UnwritablePdf : public ::testing::TestWithParam<PdfWindow>
{
protected:
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
};

TEST_P(UnwritablePdf, ShowsTheErrorNotTheQuestionAndKeepsTheWindow)
{
    const PdfWindow &c = GetParam();
    // Declared before the dialog so that it is destroyed after it. The dialog belongs to the
    // editor, and an editor destroyed first would delete a dialog that the unique_ptr still holds.
    std::unique_ptr<DocumentEditor> editor(c.editor());
    // The invoice sample serves all three kinds here, as only the failed write matters and not
    // what the page says.
    showOnEditor(editor.get(), sampleDocument());
    // A directory under the target name makes the write fail without touching permissions: for an
    // invoice, "Fattura.pdf" already exists but cannot be opened as a file.
    QDir().mkpath(folder.file(c.fileName));
    std::unique_ptr<QDialog> dialog(c.make(editor.get()));
    dialog->show();
    clickButton(dialog.get(), "btnStampa");
    // Exactly one message: the error takes the place of the question about opening the file and
    // does not come in addition to it. The ASSERT also guards the lookups of the last message
    // below.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Error);
    // The line breaks are compared literally, in the order "\n\r" twice.
    EXPECT_EQ(messages.lastText(),
              "Attenzione: il sistema non permette di creare il file PDF.\n\r\n\r"
              "Accertarsi che il file non sia aperto in un altro programma.");
    EXPECT_TRUE(desktop.opened.isEmpty());
    // The window stays open after the failure, so the user can close the other program and press
    // the button again.
    EXPECT_TRUE(dialog->isVisible());
    // The failed attempt must not remove or replace what was already at that path.
    EXPECT_TRUE(QFileInfo(folder.file(c.fileName)).isDir());
}

// The file names are fixed per kind and have to match what the windows write; with a wrong name
// the blocking directory would sit elsewhere and the write would succeed.
INSTANTIATE_TEST_SUITE_P(
    EachKind, UnwritablePdf,
    ::testing::Values(
        PdfWindow{"Fattura", [] { return new TfrmFatture; },
                  [](DocumentEditor *e) { return new TfrmCrea_PDF_Fat(e->currentRecord(), e); },
                  "Fattura.pdf"},
        PdfWindow{"Preventivo", [] { return new TfrmPreventivi; },
                  [](DocumentEditor *e) { return new TfrmCrea_PDF_Prev(e->currentRecord(), e); },
                  "Preventivo.pdf"},
        PdfWindow{"DDT", [] { return new TfrmDDT; },
                  [](DocumentEditor *e) { return new TfrmCrea_PDF_DDT(e->currentRecord(), e); },
                  "DDT.pdf"}),
    [](const ::testing::TestParamInfo<PdfWindow> &info) { return std::string(info.param.name); });

} // namespace
