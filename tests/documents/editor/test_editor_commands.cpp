// The windows each document editor's commands open and what the editor hands them, run over
// the three kinds as one table per kind.
#include "test_quote_support.h"

namespace {

// A command, the window it opens and one of its controls with the text it gets there. An
// empty text: the window gets nothing there or has no such control; "<none>": no such control.
struct Opens {
    const char *command, *className, *control, *value;
};

// After the table: a command clicked again and what the window it opened shows.
struct Shows {
    const char *command, *control, *value; // control "caption": the window's caption
};

struct CommandKind {
    EditorKind editor;
    QList<QPair<const char *, const char *>> shown; // what the editor shows first
    QList<Opens> opens;
    QList<Shows> shows;
};

// GoogleTest finds this by argument-dependent lookup and prints the kind's name for a parameter
// instead of the raw bytes of the struct.
void PrintTo(const CommandKind &k, std::ostream *os) { *os << k.editor.name; }

CommandKind invoiceCommands()
{
    // Texts reach the windows trimmed: " Cantiere " arrives as "Cantiere". impMag07 hands over row
    // 7's quantity, 2, and impMag08 a 0 for the quantity not set in row 8. The button's name does
    // not settle the window: btnCodFiscCliente, with eleven digits in its field, opens
    // TfrmPartitaIva, while btnCodFiscDitta, whose field is not set here, opens TfrmCodFisc.
    return {invoiceKind(),
            {{"memVeicolo", " Cantiere "},
             {"memTarga", "4"},
             {"txtQuant07", "2"},
             {"txtCodFiscCliente", " 01234567890 "}},
            {{"cmdTrova", "TfrmTrovaFatture", "lblMemory", ""},
             {"cmdSospese", "TfrmSospese", "lblMemory", ""},
             {"cmdImporta", "TfrmImportaPreventivi", "lblMemory", ""},
             {"cmdAnteprima", "TfrmAnteprimaFat", "lblMemory", ""},
             {"cmdStampa", "TfrmStampaFat", "lblMemory", ""},
             {"cmdPDF", "TfrmCrea_PDF_Fat", "lblMemory", ""},
             {"cmdNumerazione", "TfrmNumerazione", "lblMemory", "fatture"},
             {"cmdEsporta", "TfrmExpFatture", "lblMemory", ""},
             {"cmdRiepMensile", "TfrmRiepMensile", "lblAnno", "2026"},
             {"cmdRiepTrimestrale", "TfrmRiepTrimestrale", "lblAnno", "2026"},
             {"cmdRiepAnnuale", "TfrmRiepAnnuale", "lblMemory", ""},
             {"cmdDatiComputer", "TfrmDatiVeicolo", "txtVeicolo", "Cantiere"},
             {"impCliente", "TfrmTrovaClienti", "lblMemory", ""},
             {"impMag07", "TfrmImportaMagazzino", "txtQuant", "2"},
             {"impMag08", "TfrmImportaMagazzino", "txtQuant", "0"},
             {"btnCodFiscCliente", "TfrmPartitaIva", "txtPartitaIva", "01234567890"},
             {"btnCodFiscDitta", "TfrmCodFisc", "txtCodFisc", ""},
             {"btnIvaCliente", "TfrmPartitaIva", "txtPartitaIva", ""},
             {"cmdGuida", "TfrmGuida", "", ""},
             {"btnLogo", "TfrmLogo", "", ""}},
            {{"cmdNumerazione", "caption", "Impostazione inizio numerazione fatture"},
             {"cmdDatiComputer", "txtTarga", "4"}}};
}

CommandKind quoteCommands()
{
    return {
        quoteKind(),
        {{"memVeicolo", "  Cantiere Nord "}, {"memTarga", "4"}, {"txtQuant12", " 6 "}},
        {{"cmdTrova", "TfrmTrovaPreventivi", "lblMemory", ""},
         {"cmdSospese", "TfrmSospesi", "lblMemory", ""},
         {"cmdAnteprima", "TfrmAnteprimaPrev", "lblMemory", "<none>"},
         {"cmdStampa", "TfrmStampaPrev", "lblMemory", "<none>"},
         {"cmdPDF", "TfrmCrea_PDF_Prev", "lblMemory", "<none>"},
         {"cmdNumerazione", "TfrmNumerazione", "lblMemory", "preventivi"},
         {"cmdEsporta", "TfrmExpPreventivi", "lblMemory", "<none>"},
         {"cmdDatiComputer", "TfrmDatiVeicolo", "lblMemory", "<none>"},
         {"impCliente", "TfrmTrovaClienti", "lblMemory", ""},
         {"impMag12", "TfrmImportaMagazzino", "lblMemory", ""},
         {"impMag30", "TfrmImportaMagazzino", "lblMemory", ""},
         {"btnLogo", "TfrmLogo", "lblMemory", "<none>"},
         {"cmdGuida", "TfrmGuida", "lblMemory", "<none>"}},
        {{"cmdSospese", "caption", " Riepilogo preventivi in sospeso"},
         {"cmdNumerazione", "caption", "Impostazione inizio numerazione preventivi"},
         {"impMag12", "txtQuant", "6"},
         {"cmdDatiComputer", "txtVeicolo", "Cantiere Nord"},
         {"cmdDatiComputer", "txtTarga", "4"},
         {"cmdDatiComputer", "txtMarca", ""},
         {"cmdGuida", "lblTitolo", "Compilazione, archiviazione e stampa dei documenti fiscali."}}};
}

CommandKind transportCommands()
{
    // TfrmNumerazione gets the short key "ddt" in lblMemory but shows the kind written out in its
    // caption. txtVettore and txtPorto take the editor's values, the first one trimmed, while
    // txtCausale is expected empty, as nothing is set for it here.
    return {
        transportKind(),
        {{"memVettore", "  Corriere Rossi "},
         {"memPorto", "Franco"},
         {"txtQuant12", " 3 "},
         {"txtIvaDitta", " 01234567890 "}},
        {{"cmdTrova", "TfrmTrovaDDT", "lblMemory", ""},
         {"cmdSospese", "TfrmSospesiDDT", "lblMemory", ""},
         {"cmdAnteprima", "TfrmAnteprimaDDT", "", ""},
         {"cmdStampa", "TfrmStampaDDT", "", ""},
         {"cmdPDF", "TfrmCrea_PDF_DDT", "", ""},
         {"cmdNumerazione", "TfrmNumerazione", "lblMemory", "ddt"},
         {"cmdEsporta", "TfrmExpDDT", "lblMemory", ""},
         {"cmdDatiTrasporto", "TfrmDatiTrasporto", "lblMemory", "<none>"},
         {"impCliente", "TfrmTrovaClienti", "lblMemory", ""},
         {"impMag12", "TfrmImportaMagazzino", "lblMemory", ""},
         {"impMag01", "TfrmImportaMagazzino", "lblMemory", ""},
         {"btnIvaDitta", "TfrmPartitaIva", "txtPartitaIva", "01234567890"},
         {"btnCodFiscDitta", "TfrmCodFisc", "txtCodFisc", ""},
         {"btnLogo", "TfrmLogo", "", ""},
         {"cmdGuida", "TfrmGuida", "", ""}},
        {{"cmdNumerazione", "caption", "Impostazione inizio numerazione Documenti di Trasporto"},
         {"cmdDatiTrasporto", "txtVettore", "Corriere Rossi"},
         {"cmdDatiTrasporto", "txtPorto", "Franco"},
         {"cmdDatiTrasporto", "txtCausale", ""}}};
}

class EditorCommands : public EditorTest, public ::testing::WithParamInterface<CommandKind>
{
protected:
    void SetUp() override { open(GetParam().editor); }
};

} // namespace

// The kind's name becomes the end of the test's name, so it has to be unique among the three and
// made of letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Editors, EditorCommands,
                         ::testing::Values(invoiceCommands(), quoteCommands(), transportCommands()),
                         [](const auto &info) { return std::string(info.param.editor.name); });

TEST_P(EditorCommands, EachCommandOpensItsWindowWithWhatItNeeds)
{
    // The summaries get the year trimmed.
    ed->openYear({ed->archivePath(), QStringLiteral(" 2026 ")});
    // The windows are handed these texts when a command is clicked, so they have to be in place
    // before the first click.
    for (const auto &[control, value] : GetParam().shown)
        set(QString::fromLatin1(control), QString::fromUtf8(value));
    for (const Opens &c : GetParam().opens) {
        // Emptied for each command, so that a single entry means this click opened one window and
        // none is left from the click before.
        dialogs.opened.clear();
        click(QString::fromLatin1(c.command));
        ASSERT_EQ(dialogs.opened.size(), 1) << c.command;
        const OpenedDialog &o = dialogs.opened.first();
        EXPECT_EQ(o.className, QString::fromLatin1(c.className)) << c.command;
        const QString expected = QString::fromUtf8(c.value);
        const QString absent = expected == QStringLiteral("<none>") ? expected : QString();
        EXPECT_EQ(o.texts.value(QString::fromLatin1(c.control), absent), expected) << c.command;
    }
    for (const Shows &s : GetParam().shows) {
        click(QString::fromLatin1(s.command));
        // The list is not emptied in this pass, so the window the click has just opened is the
        // last one.
        const OpenedDialog &o = dialogs.opened.last();
        const QString control = QString::fromLatin1(s.control);
        EXPECT_EQ(control == QStringLiteral("caption") ? o.caption : o.texts.value(control),
                  QString::fromUtf8(s.value))
            << s.command << " " << s.control;
    }
    // Opening the windows neither moves the editor to a record of the archive nor brings up a
    // message.
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    EXPECT_EQ(msgs.count(), 0);
}

// The quote editor's help is the invoice editor's, word for word.
TEST(EditorHelp, TheQuoteEditorShowsTheInvoiceEditorsHelp)
{
    // Locals are destroyed in reverse order: declared first, the folder, the messages and the
    // recorder are there while the editors are built and outlive them.
    TestFolder folder;
    FakeMessages msgs;
    DialogRecorder dialogs;
    TfrmPreventivi quotes;
    TfrmFatture invoices;
    // The casts give both list items one pointer type, without which the type of the loop's list
    // could not be deduced. The quote editor is clicked first, so opened.first() is its help and
    // opened.last() the invoice editor's.
    for (DocumentEditor *ed :
         {static_cast<DocumentEditor *>(&quotes), static_cast<DocumentEditor *>(&invoices)})
        qobject_cast<QAbstractButton *>(ed->control(QStringLiteral("cmdGuida")))->click();
    ASSERT_EQ(dialogs.opened.size(), 2);
    const QString help = dialogs.opened.first().texts.value(QStringLiteral("txtGuida"));
    // Without a known word to look for, two missing or empty texts would compare equal and the
    // test would pass with no help shown.
    EXPECT_TRUE(help.contains(QStringLiteral("Saldata")));
    EXPECT_EQ(dialogs.opened.last().texts.value(QStringLiteral("txtGuida")), help);
}
