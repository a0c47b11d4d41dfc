// The work-sheet window: the record as it lands in "<year>.lav", numbering, the save checks,
// browsing, the commands that open other windows, hints, help and the window's size.
#include "WorkSheetTestSupport.h"

#include "common/core/IniFile.h"
#include "common/core/Numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScreen>

using namespace cards;

namespace {

// Every field of a sheet as the user types it, at its offset in the record.
const QList<TypedField> kTyped = {
    {"txtNumScheda", 0, "  12 ", "12"},
    {"txtData", 31, "05/03/2026", "05/03/2026"},
    {"txtPagamento", 52, "Contanti alla consegna", "Contanti alla consegna"},
    {"txtTipoImpianto", 103, "Caldaia murale", "Caldaia murale"},
    {"txtMarca", 154, "Vaillant ecoTEC plus", "Vaillant ecoTEC plus"},
    {"txtMatricola", 205, "VT-2231-88A", "VT-2231-88A"},
    {"txtAlimentazione", 256, "Metano", "Metano"},
    {"txtAnnoCostruz", 307, "2019", "2019"},
    {"txtCaratteristiche", 338, "24 kW a condensazione", "24 kW a condensazione"},
    {"txtUbicazione", 589, "Locale caldaia al piano terra", "Locale caldaia al piano terra"},
    {"txtCliente", 710, "Rossi Mario", "Rossi Mario"},
    {"txtCodFiscCli", 761, "rssmra80a01h501u", "RSSMRA80A01H501U"},
    {"txtTelCli", 778, "333 1234567", "333 1234567"},
    {"txtIndirizzoCli", 809, "Via Roma 1 Perugia", "Via Roma 1 Perugia"},
    {"txtDataAccetta", 1060, "04/03/2026", "04/03/2026"},
    {"txtOraAccetta", 1081, "09:15", "09:15"},
    {"txtLuogo", 1087, "Domicilio Cliente", "Domicilio Cliente"},
    {"txtTecnico", 1138, "Bianchi Luca", "Bianchi Luca"},
    {"txtAnomalie", 1189, "Perdita d'acqua <b>forte</b>", "Perdita d'acqua <b>forte</b>"},
    {"txtControlli", 1440, "Pressione & tenuta", "Pressione & tenuta"},
    {"txtLavori", 1691, "Sostituita guarnizione", "Sostituita guarnizione"},
    {"txtRicambi", 1942, "Guarnizione 3/4", "Guarnizione 3/4"},
    {"txtRaccomandazioni", 2193, "Controllo annuale", "Controllo annuale"},
    {"txtStato", 2444, "Riparato", "Riparato"},
    {"txtAnnotazioni", 2495, "Cliente soddisfatto, così dice", "Cliente soddisfatto, così dice"},
    {"txtFattura", 2746, "Ricevuta 45 del 05/03/2026", "Ricevuta 45 del 05/03/2026"},
    {"txtTotFattura", 2797, "85,50", "85,50"},
    {"txtDataRiconsegna", 2808, "06/03/2026", "06/03/2026"},
    {"txtOraRiconsegna", 2829, "17:40", "17:40"},
};

// The window opens on the year before the file has any sheet. Tests that need sheets write the
// file afterwards, so the commands must read it afresh when clicked. folder and messages are
// declared before sheet and therefore outlive it.
class WorkSheetWindow : public ::testing::Test
{
protected:
    void SetUp() override { sheet = ws::openSheet(folder); }
    QByteArray archive() const { return folder.read(QStringLiteral("2026.lav")); }
    // Fills just the four fields Save insists on, so that a test can get past those checks and
    // look at something else.
    void fillRequired()
    {
        FormBinder::setNamedText(sheet.get(), QStringLiteral("txtMarca"),
                                 QStringLiteral("Ariston"));
        FormBinder::setNamedText(sheet.get(), QStringLiteral("txtCliente"),
                                 QStringLiteral("Verdi"));
        FormBinder::setNamedText(sheet.get(), QStringLiteral("txtNumScheda"), QStringLiteral("1"));
        FormBinder::setNamedText(sheet.get(), QStringLiteral("txtData"),
                                 QStringLiteral("01/02/2026"));
    }
    // New reads the settings when clicked, so a value written after the window opened still
    // counts. A failed ASSERT in here leaves just this helper; the test itself goes on.
    void setNumberingStart(const QString &start)
    {
        IniFile ini(folder.file(QStringLiteral("Quorvana.ini")));
        ini.setValue(QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Inizio"), start);
        ASSERT_TRUE(ini.save());
    }

    TestFolder folder;
    FakeMessages messages;
    std::unique_ptr<TfrmLavoro> sheet;
};

} // namespace

// Each field takes its capacity plus one byte in front for the length, so an offset is the
// previous offset + capacity + 1: 0 + 30 + 1 = 31, 31 + 20 + 1 = 52. The last field gives the
// record size, 4096 + 250 + 1 = 4347. Saved year files depend on these numbers: resizing one field
// shifts all those behind it.
TEST(WorkSheetRecord, FieldsSitAtTheirOffsetsWithTheirCapacities)
{
    const struct {
        const char *field;
        int offset, capacity;
    } fields[] = {
        {"NumScheda", 0, 30},
        {"Data", 31, 20},
        {"Pagamento", 52, 50},
        {"TipoImpianto", 103, 50},
        {"Marca", 154, 50},
        {"Matricola", 205, 50},
        {"Alimentazione", 256, 50},
        {"AnnoCostruz", 307, 30},
        {"Caratteristiche", 338, 250},
        {"Ubicazione", 589, 120},
        {"Cliente", 710, 50},
        {"CodFiscCli", 761, 16},
        {"TelCli", 778, 30},
        {"IndirizzoCli", 809, 250},
        {"DataAccetta", 1060, 20},
        {"OraAccetta", 1081, 5},
        {"Luogo", 1087, 50},
        {"Tecnico", 1138, 50},
        {"Anomalie", 1189, 250},
        {"Controlli", 1440, 250},
        {"Lavori", 1691, 250},
        {"Ricambi", 1942, 250},
        {"Raccomandazioni", 2193, 250},
        {"Stato", 2444, 50},
        {"Annotazioni", 2495, 250},
        {"Fattura", 2746, 50},
        {"TotFattura", 2797, 10},
        {"DataRiconsegna", 2808, 20},
        {"OraRiconsegna", 2829, 5},
        {"Garanzia", 2835, 2},
        {"Riconsegnato", 2838, 2},
        {"File01", 2841, 250},
        {"File02", 3092, 250},
        {"File03", 3343, 250},
        {"Desc01", 3594, 250},
        {"Desc02", 3845, 250},
        {"Desc03", 4096, 250},
    };
    const RecordLayout &l = ws::layout();
    EXPECT_EQ(l.size(), 4347);
    ASSERT_EQ(l.fieldCount(), 37);
    for (int i = 0; i < 37; ++i) {
        EXPECT_EQ(l.fields().at(i).name, QLatin1String(fields[i].field)) << i;
        EXPECT_EQ(l.offset(i), fields[i].offset) << fields[i].field;
        EXPECT_EQ(l.capacity(i), fields[i].capacity) << fields[i].field;
    }
}

TEST_F(WorkSheetWindow, ATypedSheetIsStoredAtItsOffsetsAndLoadsBackFieldForField)
{
    // kTyped holds what is typed and what must be kept, which differ twice: "  12 " loses its
    // blanks and the text of txtCodFiscCli turns to capitals.
    typeAll(sheet.get(), kTyped);
    find<QCheckBox>(sheet.get(), "chkGaranzia")->setChecked(true);
    // File and description alternate, matching the label names below by index. The last pair is
    // empty to show that an unused attachment loads back as empty.
    const QStringList attachments{
        "/srv/foto/caldaia.jpg", "Foto della caldaia", "/srv/doc/r.pdf", "Ricevuta", "", ""};
    const char *labels[] = {"lblFile01", "lblDesc01", "lblFile02",
                            "lblDesc02", "lblFile03", "lblDesc03"};
    for (int i = 0; i < 6; ++i)
        FormBinder::setNamedText(sheet.get(), QLatin1String(labels[i]), attachments.at(i));

    click(sheet.get(), "cmdSalva");
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(position(sheet.get()), QStringLiteral("1"));
    const QByteArray file = archive();
    ASSERT_EQ(file.size(), 4347);
    expectStored(file, kTyped);
    // Length 2, then S and ì as one byte each. In UTF-8 the ì takes two bytes, and the text would
    // no longer fit the field's capacity of 2.
    EXPECT_EQ(file.mid(2835, 3), QByteArray("\x02\x53\xEC", 3)); // "Sì"
    // A box left unchecked is stored as "No", not as an empty field.
    EXPECT_EQ(file.mid(2838, 3), QByteArray("\x02No", 3));
    EXPECT_EQ(fieldBytes(file, ws::layout(), 1, "File01"), shortString(attachments.at(0)));
    EXPECT_EQ(fieldBytes(file, ws::layout(), 1, "Desc02"), shortString(attachments.at(3)));

    // New empties the window first; without it the texts shown after cmdPrimo could be those still
    // there from typing.
    click(sheet.get(), "cmdNuovo");
    EXPECT_EQ(text(sheet.get(), "txtCliente"), QString());
    click(sheet.get(), "cmdPrimo");
    expectShown(sheet.get(), kTyped);
    EXPECT_TRUE(find<QCheckBox>(sheet.get(), "chkGaranzia")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(sheet.get(), "chkRiconsegnato")->isChecked());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(sheet.get(), labels[i]), attachments.at(i)) << labels[i];
    EXPECT_EQ(position(sheet.get()), QStringLiteral("1"));
}

TEST_F(WorkSheetWindow, ASecondSaveOverwritesTheShownSheet)
{
    // The first save gives the sheet its position, and from then on Save writes to that record:
    // the file stays at one record of 4347 bytes and the message speaks of changes.
    fillRequired();
    click(sheet.get(), "cmdSalva");
    FormBinder::setNamedText(sheet.get(), QStringLiteral("txtCliente"), QStringLiteral("Neri"));
    click(sheet.get(), "cmdSalva");
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in "
                             "archivio."));
    const QByteArray file = archive();
    ASSERT_EQ(file.size(), 4347);
    EXPECT_EQ(fieldBytes(file, ws::layout(), 1, "Cliente"), shortString("Neri"));
}

TEST_F(WorkSheetWindow, ATextLongerThanItsFieldIsStoredCut)
{
    fillRequired();
    // 300 characters meet a capacity of 250. Save doesn't refuse: the first 250 are kept with a
    // length byte of 250, and the rest is lost.
    FormBinder::setNamedText(sheet.get(), QStringLiteral("txtIndirizzoCli"), QString(300, u'x'));
    click(sheet.get(), "cmdSalva");
    EXPECT_EQ(fieldBytes(archive(), ws::layout(), 1, "IndirizzoCli"),
              shortString(QString(250, u'x')));
}

TEST_F(WorkSheetWindow, NewNumbersFromTheSettingsPlusTheSheetsOfTheYear)
{
    // The number is the start plus the count of sheets in the file: 100 + 7 = 107, 1 + 4 = 5.
    // Without a setting, or with a blank one, the start is 1, so two sheets give 3.
    const struct {
        QString start; // empty: no setting
        int sheets;
        QString number;
    } cases[] = {{{}, 0, "1"}, {"100", 7, "107"}, {"1", 4, "5"}, {"  ", 2, "3"}};
    for (const auto &c : cases) {
        // The case without a setting must come first: the value one case writes stays in the
        // settings file for the next ones.
        if (!c.start.isNull())
            setNumberingStart(c.start);
        QList<Fields> sheets;
        for (int i = 0; i < c.sheets; ++i)
            sheets << ws::sheet(QString::number(i + 1), "01/01/2026", "C", "M", "0,00", "No");
        // Written for every case, even with no sheets, as the previous case's year file would
        // otherwise be counted.
        ws::writeYear(folder, sheets);
        FormBinder::setNamedText(sheet.get(), QStringLiteral("txtCliente"), QStringLiteral("x"));
        click(sheet.get(), "cmdNuovo");
        EXPECT_EQ(text(sheet.get(), "txtNumScheda"), c.number) << qPrintable(c.start);
        EXPECT_EQ(text(sheet.get(), "txtData"), QStringLiteral("12/12/2026"));
        EXPECT_EQ(text(sheet.get(), "txtCliente"), QString());
        EXPECT_EQ(text(sheet.get(), "txtTotFattura"), QStringLiteral("0,00"));
        // An empty position means that the sheet shown isn't in the archive yet.
        EXPECT_EQ(position(sheet.get()), QString());
    }
    EXPECT_EQ(messages.count(), 0);
}

// The settings value is what is wrong: the warning names it, not the write permissions.
TEST_F(WorkSheetWindow, NewWithAStartThatIsNoNumberNamesTheSettingsValue)
{
    // A blank start is taken as 1, but a text that isn't a whole number stops New with a warning.
    setNumberingStart("abc");
    click(sheet.get(), "cmdNuovo");
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Attenzione: l'inizio della numerazione indicato nelle impostazioni "
                             "non è un numero intero.\n\r\n\rCorreggere il valore \"Inizio\" "
                             "della sezione \"Numerazione Schede Lavoro\" del file Quorvana.ini."));
}

TEST_F(WorkSheetWindow, SaveChecksInOrderAndWritesNothingOnAFailure)
{
    const QString need = "Attenzione: per salvare la scheda è necessario indicare ";
    // Each kind of failure lets the earlier checks pass, so message and focus show the order in
    // which the fields are looked at. Blanks alone count as empty. The date must exist, which
    // 31/02 doesn't, and must have a two-digit day and month: 1/2/2026 is a real day but is
    // refused.
    const struct {
        QString make, customer, number, date;
        QString message;
        const char *focus;
    } cases[] = {
        {"", "", "", "", need + "la marca e il modello di impianto.", "txtMarca"},
        {"  ", "C", "1", "01/01/2026", need + "la marca e il modello di impianto.", "txtMarca"},
        {"M", "", "", "", need + "il nome o la ragione sociale del Cliente.", "txtCliente"},
        {"M", "C", "", "", need + "il numero della Scheda di Lavoro.", "txtNumScheda"},
        {"M", "C", "1", "", need + "la data della Scheda di Lavoro.", "txtData"},
        {"M", "C", "1", "31/02/2026",
         "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
         "necessario indicare una data valida nel formato gg/mm/anno.",
         "txtData"},
        {"M", "C", "1", "1/2/2026",
         "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
         "necessario indicare una data valida nel formato gg/mm/anno.",
         "txtData"},
    };
    showActive(sheet.get());
    for (const auto &c : cases) {
        messages.clear();
        FormBinder::setNamedText(sheet.get(), "txtMarca", c.make);
        FormBinder::setNamedText(sheet.get(), "txtCliente", c.customer);
        FormBinder::setNamedText(sheet.get(), "txtNumScheda", c.number);
        FormBinder::setNamedText(sheet.get(), "txtData", c.date);
        click(sheet.get(), "cmdSalva");
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
        EXPECT_EQ(messages.lastText(), c.message);
        EXPECT_EQ(focusName(), QLatin1String(c.focus));
        // The file must stay empty through all cases; a check that came after the write would
        // leave a record here.
        EXPECT_EQ(archive().size(), 0);
    }
}

TEST_F(WorkSheetWindow, BrowsingAnEmptyYearSaysSoAndKeepsTheSheetNew)
{
    // All four commands answer alike, and the empty position shows that no sheet was taken as the
    // current one.
    for (const char *command : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
        messages.clear();
        click(sheet.get(), command);
        EXPECT_EQ(messages.lastText(), QStringLiteral("L'archivio non contiene nessuna scheda."))
            << command;
        EXPECT_EQ(position(sheet.get()), QString()) << command;
    }
}

TEST_F(WorkSheetWindow, BrowsingMovesThroughTheSheetsAndStopsAtBothEnds)
{
    ws::writeYear(folder, {ws::sheet("1", "01/01/2026", "Primo", "A", "1,00", "No"),
                           ws::sheet("2", "02/01/2026", "Secondo", "B", "2,00", "Sì"),
                           ws::sheet("3", "03/01/2026", "Terzo", "C", "3,00", "No")});
    // The steps are one chain, each starting where the last one ended. From the new sheet Next
    // goes to 1; Previous at 1 and Next at 3 stay put and show the same sheet.
    const struct {
        const char *command;
        const char *position, *customer;
    } steps[] = {{"cmdAvanti", "1", "Primo"},     {"cmdIndietro", "1", "Primo"},
                 {"cmdUltimo", "3", "Terzo"},     {"cmdAvanti", "3", "Terzo"},
                 {"cmdIndietro", "2", "Secondo"}, {"cmdPrimo", "1", "Primo"}};
    for (const auto &s : steps) {
        click(sheet.get(), s.command);
        EXPECT_EQ(position(sheet.get()), QLatin1String(s.position)) << s.command;
        EXPECT_EQ(text(sheet.get(), "txtCliente"), QLatin1String(s.customer)) << s.command;
    }
    // Previous at 1 stays, Next then moves to 2, the one sheet marked "Sì", so the box has to
    // follow the record.
    click(sheet.get(), "cmdIndietro");
    click(sheet.get(), "cmdAvanti");
    EXPECT_TRUE(find<QCheckBox>(sheet.get(), "chkRiconsegnato")->isChecked());
    // Reaching an end is silent, unlike browsing an empty year.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(WorkSheetWindow, AFlagThatIsNeitherYesNorNoLeavesItsBox)
{
    Fields odd = ws::sheet("1", "01/01/2026", "C", "M", "0,00", "No");
    // What counts is that the field holds neither "Sì" nor "No"; its capacity of 2 couldn't take
    // "Forse" whole.
    odd.append({QStringLiteral("Garanzia"), QStringLiteral("Forse")});
    ws::writeYear(folder, {odd});
    // Checked before loading, because an unchecked box would look the same whether it was left
    // alone or cleared.
    find<QCheckBox>(sheet.get(), "chkGaranzia")->setChecked(true);
    click(sheet.get(), "cmdPrimo");
    EXPECT_TRUE(find<QCheckBox>(sheet.get(), "chkGaranzia")->isChecked());
}

TEST_F(WorkSheetWindow, AnArchiveThatCannotBeOpenedIsAWarningOnSaveAndFirstAndAnErrorElsewhere)
{
    // The folder "missing" doesn't exist, so the file can be neither read nor created.
    sheet->openYear({folder.file(QStringLiteral("missing/2026.lav")), QStringLiteral("2026")});
    // Without the required fields Save would stop at its own checks and never reach the file.
    fillRequired();
    const struct {
        const char *command;
        MsgKind kind;
    } cases[] = {{"cmdSalva", MsgKind::Warning}, {"cmdPrimo", MsgKind::Warning},
                 {"cmdNuovo", MsgKind::Error},   {"cmdIndietro", MsgKind::Error},
                 {"cmdAvanti", MsgKind::Error},  {"cmdUltimo", MsgKind::Error}};
    for (const auto &c : cases) {
        messages.clear();
        click(sheet.get(), c.command);
        ASSERT_EQ(messages.count(), 1) << c.command;
        EXPECT_EQ(messages.lastKind(), c.kind) << c.command;
        EXPECT_EQ(messages.lastText(), kArchiveMessage) << c.command;
    }
}

TEST_F(WorkSheetWindow, TheDateAndTimeButtonsWriteTodayAndNow)
{
    // Day and time are the tests' own constant ones, 12/12/2026 and 10:30, so exact texts can be
    // expected; New writes the same day.
    const struct {
        const char *button, *edit, *value;
    } cases[] = {{"impData", "txtData", "12/12/2026"},
                 {"impDataAccetta", "txtDataAccetta", "12/12/2026"},
                 {"impDataRiconsegna", "txtDataRiconsegna", "12/12/2026"},
                 {"impOraAccetta", "txtOraAccetta", "10:30"},
                 {"impOraRiconsegna", "txtOraRiconsegna", "10:30"}};
    for (const auto &c : cases) {
        click(sheet.get(), c.button);
        EXPECT_EQ(text(sheet.get(), c.edit), QLatin1String(c.value)) << c.button;
    }
}

TEST_F(WorkSheetWindow, CommandsOpenTheirWindowsWithTheirWords)
{
    // The recorder takes the place of the dialogs and keeps their class and control texts, so
    // nothing waits for a user.
    Recorder recorder;
    // The blanks are there to be removed: txtFile01 of the attachment window receives "a.pdf".
    FormBinder::setNamedText(sheet.get(), QStringLiteral("lblFile01"), QStringLiteral(" a.pdf "));
    FormBinder::setNamedText(sheet.get(), QStringLiteral("lblDesc01"), QStringLiteral("Foto"));
    // A case without a control checks only which window opens. cmdAllega comes three times because
    // each case looks at one control. lblMemory carries the word "lavoro" to the windows opened by
    // cmdAllega and cmdNumerazione.
    const struct {
        const char *command, *dialog, *control, *value;
    } cases[] = {
        {"cmdTrova", "TfrmTrovaLavoro", nullptr, nullptr},
        {"cmdImporta", "TfrmTrovaClienti", nullptr, nullptr},
        {"cmdAllega", "TfrmAllegaCartella", "lblMemory", "lavoro"},
        {"cmdAllega", "TfrmAllegaCartella", "txtFile01", "a.pdf"},
        {"cmdAllega", "TfrmAllegaCartella", "txtDesc01", "Foto"},
        {"cmdNumerazione", "TfrmNumerazione", "lblMemory", "lavoro"},
        {"cmdRiconsegnati", "TfrmDaRiconsegnare", nullptr, nullptr},
        {"cmdEsporta", "TfrmExpLavoro", nullptr, nullptr},
        {"cmdStampa", "TfrmStampaLav", nullptr, nullptr},
        {"cmdAnteprima", "TfrmAnteprimaLav", nullptr, nullptr},
        {"cmdPDF", "TfrmCrea_PDF_Lav", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        recorder.dialogs.clear();
        click(sheet.get(), c.command);
        ASSERT_EQ(recorder.dialogs.size(), 1) << c.command;
        EXPECT_EQ(recorder.dialogs.first().className, QLatin1String(c.dialog));
        if (c.control)
            EXPECT_EQ(recorder.dialogs.first().value(c.control), QLatin1String(c.value))
                << c.command;
    }
}

TEST_F(WorkSheetWindow, TheNumberingDialogSetsTheWorkSheetSection)
{
    QString caption, section;
    // The runner acts as the user inside the numbering dialog: 40 is entered and applied while the
    // click on cmdNumerazione is still running.
    CardDialogs::setRunner([&](QDialog &d, const CardDialogs::Texts &) {
        caption = d.windowTitle();
        FormBinder::setNamedText(&d, QStringLiteral("txtInizio"), QStringLiteral("40"));
        click(&d, QStringLiteral("btnApplica"));
    });
    click(sheet.get(), "cmdNumerazione");
    // The runner refers to locals of this test, so it has to be removed before they go.
    CardDialogs::setRunner({});
    EXPECT_EQ(caption, QStringLiteral("Impostazione inizio numerazione Schede di Lavoro"));
    // The value is checked by its effect: with no sheets in the year, New gives 40 + 0. A dialog
    // writing to another section would leave the default of 1.
    click(sheet.get(), "cmdNuovo");
    EXPECT_EQ(text(sheet.get(), "txtNumScheda"), QStringLiteral("40"));
}

TEST_F(WorkSheetWindow, TheTaxCodeCheckTakesElevenDigitsForAVatNumber)
{
    Recorder recorder;
    // The content decides which window opens: eleven digits go to the VAT number check, the tax
    // code and the empty text to the tax code check. Letters typed small arrive there as capitals.
    const struct {
        const char *typed, *dialog, *control, *value;
    } cases[] = {{"", "TfrmCodFisc", "txtCodFisc", ""},
                 {"rssmra80a01h501u", "TfrmCodFisc", "txtCodFisc", "RSSMRA80A01H501U"},
                 {"01234567890", "TfrmPartitaIva", "txtPartitaIva", "01234567890"}};
    for (const auto &c : cases) {
        recorder.dialogs.clear();
        clearAndType(sheet.get(), "txtCodFiscCli", c.typed);
        click(sheet.get(), "btnCodFiscCli");
        ASSERT_EQ(recorder.dialogs.size(), 1);
        EXPECT_EQ(recorder.dialogs.first().className, QLatin1String(c.dialog));
        EXPECT_EQ(recorder.dialogs.first().value(c.control), QLatin1String(c.value));
    }
}

TEST_F(WorkSheetWindow, HelpShowsTheAreaTextInElevenParagraphs)
{
    Recorder recorder;
    click(sheet.get(), "cmdGuida");
    ASSERT_EQ(recorder.dialogs.size(), 1);
    EXPECT_EQ(recorder.dialogs.first().value("lblTitolo"),
              QStringLiteral("Emissione Schede di Lavoro."));
    EXPECT_EQ(recorder.dialogs.first().value("txtGuida").split("\r\n\r\n").size(), 11);
}

TEST_F(WorkSheetWindow, TheHintLineDescribesTheControlUnderThePointer)
{
    const struct {
        const char *control, *hint;
    } cases[] = {
        {"cmdNuovo",
         "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro. (Ctrl+N)"},
        {"cmdSalva", "Salva o aggiorna la Scheda di Lavoro corrente. (Ctrl+S)"},
        {"cmdRiconsegnati", "Visualizza il riepilogo degli impianti non riconsegnati ai Clienti."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle Schede di Lavoro."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio. (Alt+Home)"},
        {"cmdIndietro", "Visualizza la Scheda di Lavoro precedente in archivio. (Alt+Left)"},
        {"cmdAvanti", "Visualizza la Scheda di Lavoro successiva in archivio. (Alt+Right)"},
        {"cmdUltimo", "Visualizza l'ultima Scheda di Lavoro in archivio. (Alt+End)"},
        {"btnCodFiscCli", "Controlla il codice fiscale."},
        {"impDataAccetta", "Inserisci la data corrente."},
        {"impOraRiconsegna", "Indica l'ora corrente."},
        {"chkGaranzia", "Indica che l'impianto è in garanzia."},
        {"chkRiconsegnato", "Indica che l'impianto è stato riconsegnato al Cliente."},
    };
    QLabel *info = find<QLabel>(sheet.get(), "panInfo");
    for (const auto &c : cases) {
        // The event is sent by hand, so no real pointer is needed, and sendEvent returns after the
        // handlers have run; the label can be read at once.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(find(sheet.get(), c.control), &enter);
        // fromUtf8 is needed for the accented hints; read as Latin-1, the "è" would come out as
        // two characters.
        EXPECT_EQ(info->text(), QString::fromUtf8(c.hint)) << c.control;
    }
}

// The place and state of the work are free text with suggestions: at the window's smallest
// each shows its longest suggestion whole and a typed place of the same length.
TEST_F(WorkSheetWindow, ThePlaceAndStateShowTheirSuggestionsWhole)
{
    // The window is taken out of any maximised state before it gets its smallest size;
    // processEvents then lets the layout settle before anything is measured.
    sheet->setWindowState(Qt::WindowNoState);
    sheet->resize(sheet->minimumSizeHint());
    QApplication::processEvents();
    for (const char *name : {"txtLuogo", "txtStato"}) {
        auto *combo = find<QComboBox>(sheet.get(), QString::fromLatin1(name));
        QLineEdit *line = combo->lineEdit();
        for (int i = 0; i < combo->count(); ++i) {
            // Choosing the item puts its text in the edit, and the cursor at its end makes the
            // edit scroll if the text is too wide.
            combo->setCurrentIndex(i);
            line->end(false);
            line->grab(); // the edit scrolls its text when it paints
            // Near the left edge sits the first visible character. Position 0 there means the text
            // hasn't scrolled, so it fits whole; a higher one would mean its start was pushed out.
            EXPECT_EQ(line->cursorPositionAt(QPoint(4, line->height() / 2)), 0)
                << name << " " << qPrintable(combo->itemText(i));
        }
    }
}

TEST(WorkSheetCaption, TheProgramNameIsWrittenOnce)
{
    TfrmLavoro sheet;
    EXPECT_EQ(sheet.windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Schede di Lavoro"));
}

TEST_F(WorkSheetWindow, FitsTheSmallScreenWithItsTitleBar)
{
    sheet->setWindowState(Qt::WindowNoState);
    const QSize need = sheet->minimumSizeHint();
    EXPECT_LE(need.width(), 1024);
    // 40 of the 768 pixels are kept for the title bar, which a widget's own size doesn't include;
    // the resize below uses the same 768 - 40 = 728.
    EXPECT_LE(need.height(), 768 - 40);
    sheet->resize(1024, 728);
    sheet->grab().save(folder.file("sheet.png"));
    // With QV_SHOTS set to a folder, a second picture is kept outside the test's own folder.
    if (qEnvironmentVariableIsSet("QV_SHOTS"))
        sheet->grab().save(QString::fromLocal8Bit(qgetenv("QV_SHOTS")) + "/lavoro.png");
}

// A text that is no number stays as typed, for Save and the prints to refuse.
TEST_F(WorkSheetWindow, TheAmountIsWrittenWithTwoDecimalsWhenLeft)
{
    // Two decimals are the least, not the most: "3,14159" keeps four as "3,1416". A missing part
    // is filled in, ",5" to "0,50" and "7," to "7,00", and the empty field becomes zero. A lone
    // comma or two in a row make no number and stay.
    const struct {
        const char *typed, *shown;
    } cases[] = {{"", "0,00"},          {",", ","},       {",5", "0,50"},
                 {"7,", "7,00"},        {"12", "12,00"},  {"12,5", "12,50"},
                 {"3,14159", "3,1416"}, {"1,,2", "1,,2"}, {"85,50", "85,50"}};
    showActive(sheet.get());
    for (const auto &c : cases) {
        find(sheet.get(), "txtTotFattura")->setFocus();
        clearAndType(sheet.get(), "txtTotFattura", c.typed);
        // The amount is rewritten when its field loses the focus, so another field has to take it.
        find(sheet.get(), "txtDataRiconsegna")->setFocus();
        EXPECT_EQ(text(sheet.get(), "txtTotFattura"), QLatin1String(c.shown)) << c.typed;
    }
    find(sheet.get(), "txtTotFattura")->setFocus();
    // While typing, the letter, the minus and the point are dropped, which leaves 15. The focus is
    // still in the field, so no decimals have been added yet.
    clearAndType(sheet.get(), "txtTotFattura", "a-1.5");
    EXPECT_EQ(text(sheet.get(), "txtTotFattura"), QStringLiteral("15"));
}

TEST_F(WorkSheetWindow, PlaceAndStateOfferTheirItemsAndTakeAnyText)
{
    const struct {
        const char *combo;
        QStringList items;
    } cases[] = {{"txtLuogo", {"Laboratorio tecnico", "Domicilio Cliente"}},
                 {"txtStato", {"Non pronto", "Non riparabile", "Riparato", "Revisionato"}}};
    for (const auto &c : cases) {
        auto *combo = find<QComboBox>(sheet.get(), c.combo);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, c.items);
        EXPECT_TRUE(combo->isEditable());
        clearAndType(sheet.get(), c.combo, "In attesa ricambi");
        EXPECT_EQ(text(sheet.get(), c.combo), QStringLiteral("In attesa ricambi"));
    }
}

TEST_F(WorkSheetWindow, EnterRunsThroughTheFieldsInTheSheetsRing)
{
    // The ring has 29 fields; the 30th entry repeats the first to check that Enter on the last
    // field goes round to it.
    const QStringList ring{
        "txtTipoImpianto",  "txtMarca",        "txtAnnoCostruz",     "txtMatricola",
        "txtAlimentazione", "txtUbicazione",   "txtCaratteristiche", "txtNumScheda",
        "txtData",          "txtPagamento",    "txtCliente",         "txtCodFiscCli",
        "txtTelCli",        "txtIndirizzoCli", "txtDataAccetta",     "txtOraAccetta",
        "txtLuogo",         "txtTecnico",      "txtAnomalie",        "txtControlli",
        "txtLavori",        "txtRicambi",      "txtRaccomandazioni", "txtStato",
        "txtAnnotazioni",   "txtFattura",      "txtTotFattura",      "txtDataRiconsegna",
        "txtOraRiconsegna", "txtTipoImpianto"};
    showActive(sheet.get());
    EXPECT_EQ(focusName(), QStringLiteral("txtTipoImpianto"));
    for (int i = 1; i < ring.size(); ++i) {
        // The key goes to whatever has the focus, so one wrong step can put the later ones out of
        // place as well; the first failure is the one to look at.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), ring.at(i)) << "after " << qPrintable(ring.at(i - 1));
    }
}

TEST_F(WorkSheetWindow, ShowingTheWindowAgainEmptiesItWithoutANumber)
{
    ws::writeYear(folder, {ws::sheet("1", "01/01/2026", "Primo", "A", "1,00", "Sì")});
    // A loaded sheet with a checked box and an attachment gives the checks below something that
    // must be gone after the window is shown again.
    click(sheet.get(), "cmdPrimo");
    FormBinder::setNamedText(sheet.get(), "lblFile01", "x.pdf");
    sheet->hide();
    showActive(sheet.get());
    // Unlike New, showing fills in neither number nor date. The archive chosen before stays, as
    // the last check shows.
    for (const char *name : {"txtNumScheda", "txtData", "txtCliente", "lblFile01", "lblPosizione"})
        EXPECT_EQ(text(sheet.get(), name), QString()) << name;
    EXPECT_EQ(text(sheet.get(), "txtTotFattura"), QStringLiteral("0,00"));
    EXPECT_FALSE(find<QCheckBox>(sheet.get(), "chkRiconsegnato")->isChecked());
    EXPECT_EQ(focusName(), QStringLiteral("txtTipoImpianto"));
    EXPECT_EQ(sheet->archivePath(), ws::yearFile(folder));
}

TEST_F(WorkSheetWindow, TheFieldWithTheFocusShowsItsFrame)
{
    // A child counts as visible only if its window is, so the window is shown before the frames
    // are looked at.
    showActive(sheet.get());
    find(sheet.get(), "txtMarca")->setFocus();
    EXPECT_TRUE(find(sheet.get(), "effMarca")->isVisible());
    find(sheet.get(), "txtMatricola")->setFocus();
    EXPECT_FALSE(find(sheet.get(), "effMarca")->isVisible());
    EXPECT_TRUE(find(sheet.get(), "effMatricola")->isVisible());
}

// An amount too large to keep ("1e308" or "2e15" loaded) stops Save with the
// warning every card gives, the focus on it; nothing is written.
TEST_F(WorkSheetWindow, AnAmountTooLargeToKeepIsRefusedAndNothingIsWritten)
{
    showActive(sheet.get());
    for (const char *value : {"1e308", "2e15"}) {
        messages.clear();
        fillRequired();
        // Set directly, since typing drops letters and the "e" couldn't be entered.
        FormBinder::setNamedText(sheet.get(), "txtTotFattura", value);
        click(sheet.get(), "cmdSalva");
        EXPECT_EQ(messages.texts(), QStringList{Numbers::kTooLargeMessage});
        EXPECT_EQ(focusName(), QStringLiteral("txtTotFattura"));
        EXPECT_EQ(archive().size(), 0);
    }
}
