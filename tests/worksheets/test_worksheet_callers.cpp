// The shared dialogs and the customer picker write to the work-sheet windows that open them:
// the picker fills the sheet's customer and installation (word "lavoro") and the summary's
// filters (word "riepilogo"); the attachment dialog's files are stored with the sheet.
#include "WorkSheetTestSupport.h"

#include "worksheets/TfrmMenuRiepCosti.h"

using namespace cards;

namespace {

// The fixture writes a customer archive with one record into a test folder, opens a sheet window
// over that folder and lets a test act inside a dialog while a command holds it open. Values
// travel from the archive through the picker, or from the attachment dialog, into controls of the
// window that gave the command. The attachment test follows them one step further, into the year's
// file.
class WorkSheetCallers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // "Note" is filled on purpose: the first test expects txtAnnotazioni to stay empty, which
        // proves little unless the customer has a note that could have been copied.
        writeArchive(folder, Layouts::customer(),
                     {F({{"Cliente", "Rossi Mario"},
                         {"IndirizzoRes", "Via Roma 1"},
                         {"ComuneRes", "Perugia"},
                         {"Recapito", "333 1234567"},
                         {"CodFisc", "RSSMRA80A01H501U"},
                         {"Estremi", "Bonifico a 30 giorni"},
                         {"TipoImpianto", "Caldaia murale"},
                         {"Marca", "Vaillant ecoTEC"},
                         {"AnnoCostruz", "2019"},
                         {"Matricola", "VT-2231"},
                         {"Alimentazione", "Metano"},
                         {"Ubicazione", "Cantina"},
                         {"Caratteristiche", "24 kW"},
                         {"Note", "non copiata"}})});
        sheet = ws::openSheet(folder);
    }
    // The runner is set through a static call and so outlives a single test. Clearing it here also
    // covers a test that leaves whileOpen by an exception.
    void TearDown() override { CardDialogs::setRunner({}); }
    // The dialog a command opens is driven by `drive` while it is open.
    void whileOpen(QWidget *window, const char *command, std::function<void(QDialog &)> drive)
    {
        // The runner has to be in place before the click, because the dialog opens and is driven
        // while that click is still running.
        CardDialogs::setRunner([&](QDialog &d, const CardDialogs::Texts &) {
            d.show();
            drive(d);
        });
        click(window, command);
        // The lambda refers to `drive`, a parameter that ends with this call, so the runner must
        // not stay installed afterwards.
        CardDialogs::setRunner({});
    }
    // The search runs with no criterion typed, so row 0 is the archive's single customer. The
    // double-click is what hands it to the window behind.
    static void pickFirstCustomer(QDialog &picker)
    {
        click(&picker, "btnCerca");
        ListTest::doubleClickRow(&picker, 0);
    }

    TestFolder folder;
    FakeMessages messages;
    // Declared last and therefore destroyed first, while the folder and the message fake still
    // exist.
    std::unique_ptr<TfrmLavoro> sheet;
};

} // namespace

TEST_F(WorkSheetCallers, ThePickerFillsTheSheetsCustomerAndInstallation)
{
    // Typed before the import to show that a control with no counterpart in the customer record
    // keeps its text.
    FormBinder::setNamedText(sheet.get(), "txtLavori", "resta");
    whileOpen(sheet.get(), "cmdImporta", pickFirstCustomer);
    // The address is built from two fields: "Via Roma 1" and "Perugia" give "Via Roma 1 Perugia".
    // The last two rows are the controls that the picker must leave alone.
    const struct {
        const char *control, *value;
    } expected[] = {{"txtCliente", "Rossi Mario"},
                    {"txtIndirizzoCli", "Via Roma 1 Perugia"},
                    {"txtTelCli", "333 1234567"},
                    {"txtCodFiscCli", "RSSMRA80A01H501U"},
                    {"txtPagamento", "Bonifico a 30 giorni"},
                    {"txtTipoImpianto", "Caldaia murale"},
                    {"txtMarca", "Vaillant ecoTEC"},
                    {"txtAnnoCostruz", "2019"},
                    {"txtMatricola", "VT-2231"},
                    {"txtAlimentazione", "Metano"},
                    {"txtUbicazione", "Cantina"},
                    {"txtCaratteristiche", "24 kW"},
                    {"txtLavori", "resta"},
                    {"txtAnnotazioni", ""}};
    for (const auto &e : expected)
        EXPECT_EQ(text(sheet.get(), e.control), QString::fromUtf8(e.value)) << e.control;
    // The import fills controls but loads no stored sheet, so the window still shows no record
    // position.
    EXPECT_EQ(position(sheet.get()), QString());
}

TEST_F(WorkSheetCallers, ThePickerFillsTheSummarysCustomerAndSerial)
{
    TfrmMenuRiepCosti entry;
    entry.show();
    whileOpen(&entry, "impCodTariffa", pickFirstCustomer);
    EXPECT_EQ(text(&entry, "txtCliente"), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(text(&entry, "txtMatricola"), QStringLiteral("VT-2231"));
}

TEST_F(WorkSheetCallers, TheAttachmentDialogsFilesAreSavedWithTheSheet)
{
    // The first path is typed with blanks around it and is expected back without them. Slot 2
    // stays empty, so a file in slot 3 must keep its place instead of moving up.
    whileOpen(sheet.get(), "cmdAllega", [](QDialog &d) {
        FormBinder::setNamedText(&d, "txtFile01", " /srv/foto/caldaia.jpg ");
        FormBinder::setNamedText(&d, "txtDesc01", "Foto della caldaia");
        FormBinder::setNamedText(&d, "txtFile03", "/srv/doc/ricevuta.pdf");
        click(&d, "btnApplica");
    });
    EXPECT_EQ(text(sheet.get(), "lblFile01"), QStringLiteral("/srv/foto/caldaia.jpg"));
    EXPECT_EQ(text(sheet.get(), "lblFile03"), QStringLiteral("/srv/doc/ricevuta.pdf"));
    FormBinder::setNamedText(sheet.get(), "txtMarca", "M");
    FormBinder::setNamedText(sheet.get(), "txtCliente", "C");
    FormBinder::setNamedText(sheet.get(), "txtNumScheda", "1");
    FormBinder::setNamedText(sheet.get(), "txtData", "01/01/2026");
    click(sheet.get(), "cmdSalva");
    const QByteArray file = folder.read("2026.lav");
    // The labels above only show what the window holds; these lines read record 1 of the stored
    // file, where the empty second slot is checked too.
    EXPECT_EQ(fieldBytes(file, ws::layout(), 1, "File01"), shortString("/srv/foto/caldaia.jpg"));
    EXPECT_EQ(fieldBytes(file, ws::layout(), 1, "Desc01"), shortString("Foto della caldaia"));
    EXPECT_EQ(fieldBytes(file, ws::layout(), 1, "File02"), shortString(""));
    EXPECT_EQ(fieldBytes(file, ws::layout(), 1, "File03"), shortString("/srv/doc/ricevuta.pdf"));

    // The dialog opens again on what the sheet keeps; Annulla changes nothing.
    QString shown;
    whileOpen(sheet.get(), "cmdAllega", [&](QDialog &d) {
        // The text is read before it is overwritten, and it is compared after the dialog has gone.
        // "altro" must then be missing from the sheet's label.
        shown = FormBinder::namedText(&d, "txtFile01");
        FormBinder::setNamedText(&d, "txtFile01", "altro");
        click(&d, "btnAnnulla");
    });
    EXPECT_EQ(shown, QStringLiteral("/srv/foto/caldaia.jpg"));
    EXPECT_EQ(text(sheet.get(), "lblFile01"), QStringLiteral("/srv/foto/caldaia.jpg"));
}
