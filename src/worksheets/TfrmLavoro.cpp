/*
 * Declares the work-sheet card as data and wires its buttons to the lists, dialogs and imports
 * that act on it. The base window receives the specification and calls back through the overrides
 * for the archive path, for a new sheet and for the check before saving. openYear has to supply
 * the archive first, since the path, the numbering, the lists and the export all read m_archive.
 * For a new sheet, prepareNew works out a number and keeps it in m_newNumber, and newRecord writes
 * it once the card is empty. Controls are reached by object name, so the names in the
 * specification and in the handlers must agree.
 */
#include "worksheets/TfrmLavoro.h"

#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/core/Text.h"
#include "common/dialogs/TfrmNumerazione.h"
#include "common/kit/CardInput.h"
#include "common/kit/SettingsBlock.h"
#include "common/seams/Clock.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "contacts/TfrmTrovaClienti.h"
#include "worksheets/TfrmExpLavoro.h"
#include "worksheets/WorkSheetHelp.h"
#include "worksheets/WorkSheetList.h"
#include "worksheets/WorkSheetPrintDialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace {

using namespace CardInput;
using K = CardFieldKind;

// Captions of the small buttons beside the date and time fields; the constructor connects the
// buttons by name.
constexpr const char *kToday = "Oggi";
constexpr const char *kNow = "Ora";

// The whole card as one table: commands, fields in the order Save asks for them, tooltips and
// help. The numbers after a caption are grid row, column and columns spanned: "Marca e modello:"
// at 1, 2, 2 sits in row 1 and covers columns 2 and 3. List order and grid position are
// independent, so txtNumScheda comes after the customer's fields in the list and yet stands in row
// 0. Fields with thenEnter send Enter elsewhere than to the next entry.
const CardSpec &spec()
{
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid for every card window opened later.
    static const CardSpec s{
        &Layouts::workSheet(),
        "Archivio Schede di Lavoro",
        {
            {"cmdNuovo", "Nuovo",
             "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro."},
            {"cmdSalva", "Salva", "Salva o aggiorna la Scheda di Lavoro corrente."},
            {"cmdTrova", "Trova", "Trova una Scheda di Lavoro in archivio."},
            {"cmdImporta", "Importa",
             "Importa i dati del Cliente e dell'impianto dall'archivio anagrafico."},
            {"cmdAnteprima", "Anteprima",
             "Visualizza l'anteprima di stampa della Scheda di Lavoro corrente."},
            {"cmdStampa", "Stampa", "Stampa la Scheda di Lavoro corrente."},
            {"cmdPDF", "PDF", "Esporta la Scheda di Lavoro corrente in formato PDF."},
            {"cmdAllega", "Allega", "Allega file alla Scheda di Lavoro corrente."},
            {"cmdRiconsegnati", "Non riconsegnati",
             "Visualizza il riepilogo degli impianti non riconsegnati ai Clienti."},
            {"cmdNumerazione", "Numerazione",
             "Imposta il numero iniziale per la numerazione delle Schede di Lavoro."},
            {"cmdEsporta", "Esporta",
             "Esporta le Schede di Lavoro in archivio in un file di Microsoft Excel."},
            {"cmdGuida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "Esci", "Esci da questa schermata di lavoro."},
        },
        // The installation, the customer, then the sheet's number and date: the order in which
        // Save asks for them. Enter goes from the installation to the number, date and payment,
        // then to the customer, and on through the work; the sheet opens on the installation.
        QVector<CardField>{
            {"txtTipoImpianto", "Tipo impianto:", 1, 0, 2},
            CardField{"txtMarca", "Marca e modello:", 1, 2, 2}.needs(
                "Attenzione: per salvare la scheda è necessario indicare la marca e il modello "
                "di impianto."),
            {"txtAnnoCostruz", "Anno costruzione:", 1, 4},
            {"txtMatricola", "Matricola n.", 1, 5},
            {"txtAlimentazione", "Alimentazione:", 2, 0, 2},
            {"txtUbicazione", "Ubicazione:", 2, 2, 3},
            {"chkGaranzia", "Garanzia", 2, 5, 1, 0, K::Check},
            CardField{"txtCaratteristiche", "Caratteristiche tecniche:", 3, 0, 6}.thenEnter(
                "txtNumScheda"),
            CardField{"txtCliente", "Cognome e nome Cliente:", 4, 0, 2}.needs(
                "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione "
                "sociale del Cliente."),
            {"txtCodFiscCli", "Codice fiscale:", 4, 2, 2, Upper | Trim | OnRelease, K::Edit,
             "btnCodFiscCli", "?"},
            {"txtTelCli", "Tel.", 4, 4, 2},
            CardField{"txtIndirizzoCli", "Indirizzo e città di residenza:", 5, 0, 6}.thenEnter(
                "txtDataAccetta"),
            CardField{"txtNumScheda", "Scheda di Lavoro n.", 0, 0}.needs(
                "Attenzione: per salvare la scheda è necessario indicare il numero della Scheda "
                "di Lavoro."),
            CardField{"txtData", "Data emissione:", 0, 1, 1, 0, K::Edit, "impData", kToday}.needs(
                "Attenzione: per salvare la scheda è necessario indicare la data della Scheda di "
                "Lavoro."),
            CardField{"txtPagamento", "Modalità di pagamento:", 0, 2, 4}.thenEnter("txtCliente"),
            {"txtDataAccetta", "Data inizio lavori:", 6, 0, 1, 0, K::Edit, "impDataAccetta",
             kToday},
            {"txtOraAccetta", "Ora:", 6, 1, 1, 0, K::Edit, "impOraAccetta", kNow},
            {"txtLuogo",
             "Luogo intervento:",
             6,
             2,
             2,
             0,
             K::Combo,
             nullptr,
             nullptr,
             "",
             {"Laboratorio tecnico", "Domicilio Cliente"}},
            {"txtTecnico", "Tecnico esecutore:", 6, 4, 2},
            // what was found, checked, done and advised are sentences: a row each
            {"txtAnomalie", "Anomalie segnalate dal Cliente:", 7, 0, 6},
            {"txtControlli", "Controlli effettuati:", 8, 0, 6},
            {"txtLavori", "Lavori eseguiti:", 9, 0, 6},
            {"txtRicambi", "Ricambi e materiali utilizzati:", 10, 0, 3},
            {"txtRaccomandazioni", "Raccomandazioni per il Cliente:", 11, 0, 6},
            {"txtStato",
             "Stato dei lavori:",
             12,
             0,
             1,
             0,
             K::Combo,
             nullptr,
             nullptr,
             "",
             {"Non pronto", "Non riparabile", "Riparato", "Revisionato"}},
            {"txtAnnotazioni", "Annotazioni:", 10, 3, 3},
            {"txtFattura", "Estremi ricevuta o fattura:", 12, 1},
            {"txtTotFattura", "Importo totale:", 12, 2, 1, DigitsComma | Amount, K::Edit, nullptr,
             nullptr, "0,00"},
            {"txtDataRiconsegna", "Data riconsegna:", 12, 3, 1, 0, K::Edit, "impDataRiconsegna",
             kToday},
            {"txtOraRiconsegna", "Ora:", 12, 4, 1, 0, K::Edit, "impOraRiconsegna", kNow},
            {"chkRiconsegnato", "Riconsegnato", 12, 5, 1, 0, K::Check},
        },
        {{"btnCodFiscCli", "Controlla il codice fiscale."},
         {"impData", "Inserisci la data corrente."},
         {"impDataAccetta", "Inserisci la data corrente."},
         {"impDataRiconsegna", "Inserisci la data corrente."},
         {"impOraAccetta", "Indica l'ora corrente."},
         {"impOraRiconsegna", "Indica l'ora corrente."},
         {"chkGaranzia", "Indica che l'impianto è in garanzia."},
         {"chkRiconsegnato", "Indica che l'impianto è stato riconsegnato al Cliente."},
         // The browse arrows name the work sheet.
         {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio."},
         {"cmdIndietro", "Visualizza la Scheda di Lavoro precedente in archivio."},
         {"cmdAvanti", "Visualizza la Scheda di Lavoro successiva in archivio."},
         {"cmdUltimo", "Visualizza l'ultima Scheda di Lavoro in archivio."}},
        "lavoro",
        WorkSheetHelp::kTitle,
        WorkSheetHelp::kText,
    };
    return s;
}

QString str(const char *s) { return QString::fromUtf8(s); }

// A print, preview or PDF window of the sheet as the window shows it now; an amount that is
// not a number opens none.
template <class Dialog> void openPrint(TfrmLavoro *sheet)
{
    // Tested before the dialog is built, so a refused amount costs no window and no reading of the
    // record.
    if (!sheet->numbersReady())
        return;
    // The record is taken at this moment from what the controls show, so edits not yet saved are
    // printed too. The dialog is a local object and is gone once run returns.
    Dialog dialog(sheet->currentRecord(), sheet);
    CardDialogs::run(dialog);
}

} // namespace

// The base builds the controls from the specification before this body runs; onClick can therefore
// find the buttons by name. The three print commands share one template and differ only in the
// dialog class.
TfrmLavoro::TfrmLavoro(QWidget *parent) : CardWindow(spec(), parent)
{
    setObjectName(QStringLiteral("frmLavoro"));
    buildExtras();
    onClick(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    onClick(QStringLiteral("cmdImporta"), [this] { cmdImportaClick(); });
    onClick(QStringLiteral("cmdAllega"), [this] { cmdAllegaClick(); });
    onClick(QStringLiteral("cmdRiconsegnati"), [this] { cmdRiconsegnatiClick(); });
    onClick(QStringLiteral("cmdNumerazione"), [this] { cmdNumerazioneClick(); });
    onClick(QStringLiteral("cmdEsporta"), [this] { cmdEsportaClick(); });
    onClick(QStringLiteral("btnCodFiscCli"), [this] { btnCodFiscCliClick(); });
    onClick(QStringLiteral("cmdStampa"), [this] { openPrint<TfrmStampaLav>(this); });
    onClick(QStringLiteral("cmdAnteprima"), [this] { openPrint<TfrmAnteprimaLav>(this); });
    onClick(QStringLiteral("cmdPDF"), [this] { openPrint<TfrmCrea_PDF_Lav>(this); });
    for (const char *name : {"impData", "impDataAccetta", "impDataRiconsegna"}) {
        // Dropping the first three letters turns "impData" into "Data" and the target into
        // "txtData", so a button and its field must share the rest of their names. The lambda
        // copies the target, because the loop's own string is gone by the time of a click.
        const QString target = QStringLiteral("txt") + str(name).mid(3);
        // The clock is read at the click, not when the window is built, so a window left open past
        // midnight still gives the right day.
        onClick(str(name), [this, target] { setFieldText(target, dateToText(Clock::today())); });
    }
    for (const char *name : {"impOraAccetta", "impOraRiconsegna"}) {
        // Same naming rule as for the dates: "impOraAccetta" fills "txtOraAccetta".
        const QString target = QStringLiteral("txt") + str(name).mid(3);
        onClick(str(name), [this, target] {
            // Hours run from 00 to 23 and both parts have two digits: five past nine in the
            // morning is "09:05".
            setFieldText(target, Clock::now().time().toString(QStringLiteral("HH:mm")));
        });
    }
}

void TfrmLavoro::buildExtras()
{
    // The sheet has many rows: they sit closer than other cards' so that it fits a 1024 x 768
    // screen.
    cardGrid()->setVerticalSpacing(1);
    // The kind is set for each command name separately; prepareNew reports its failure under
    // cmdNuovo, which gets no kind here.
    setArchiveFailureKind(QStringLiteral("cmdSalva"), MsgKind::Warning);
    setArchiveFailureKind(QStringLiteral("cmdPrimo"), MsgKind::Warning);
}

// Trimmed on each call, while openArchive() hands out the archive exactly as openYear stored it.
QString TfrmLavoro::archivePath() const { return Text::trim(m_archive.path); }

void TfrmLavoro::openYear(const YearArchive &archive) { m_archive = archive; }

// The next number of the year, found before New empties the sheet: an archive that cannot be
// opened keeps the sheet on screen.
bool TfrmLavoro::prepareNew()
{
    // The callback runs inside proposeNumber and captures this window, so the failure is reported
    // here, under the New command's name, before the result is looked at.
    const auto numbering = SettingsBlock::proposeNumber(
        QStringLiteral("Numerazione Schede Lavoro"), false, archivePath(), layout(),
        [this] { archiveFailure(QStringLiteral("cmdNuovo")); });
    if (!numbering)
        return false;
    // Stored only on success. newRecord reads it without a test, so it relies on a prepareNew that
    // has just returned true.
    m_newNumber = numbering->number;
    return true;
}

// New has emptied the sheet: it gets the number worked out and today's date.
void TfrmLavoro::newRecord()
{
    setFieldText(QStringLiteral("txtNumScheda"), m_newNumber);
    setFieldText(QStringLiteral("txtData"), dateToText(Clock::today()));
    // The number and the date are already filled in, so typing starts at the installation, the
    // first field of the Enter order.
    control(QStringLiteral("txtTipoImpianto"))->setFocus();
}

bool TfrmLavoro::checkSave()
{
    // An amount too large to keep (1e308, twenty digits) is refused as every card refuses it.
    if (Numbers::tooLarge(fieldText(QStringLiteral("txtTotFattura")))) {
        // The amount is tested before the date: with both wrong, the user hears of the amount
        // first and the cursor goes back to it. Returning false is what refuses the save.
        Msg::warning(Numbers::kTooLargeMessage);
        control(QStringLiteral("txtTotFattura"))->setFocus();
        return false;
    }
    // The date check has the last word: its result is the result of the whole check.
    return requireDate(QStringLiteral("txtData"));
}

void TfrmLavoro::cmdTrovaClick()
{
    // The list gets the open archive and this window in two roles, as the sheet it works with and
    // as its parent. It lives on the stack, so it must not be used after run returns.
    TfrmTrovaLavoro list(openArchive(), this, this);
    CardDialogs::run(list);
}

// Lets the user pick a customer and copies the record into the card through a table of target
// control and source field. The names often differ: "Recapito" goes to txtTelCli and "Estremi" to
// txtPagamento. The address alone has two sources. The table is static, so it is built once, at
// the first import.
void TfrmLavoro::cmdImportaClick()
{
    // The customer and the installation; the address is street and town joined by one blank.
    static const QVector<FieldCopy> customer{
        FieldCopy::of("txtCliente", "Cliente"),
        {QStringLiteral("txtIndirizzoCli"),
         {QStringLiteral("IndirizzoRes"), QStringLiteral("ComuneRes")}},
        FieldCopy::of("txtTelCli", "Recapito"),
        FieldCopy::of("txtCodFiscCli", "CodFisc"),
        FieldCopy::of("txtPagamento", "Estremi"),
        FieldCopy::of("txtTipoImpianto", "TipoImpianto"),
        FieldCopy::of("txtMarca", "Marca"),
        FieldCopy::of("txtAnnoCostruz", "AnnoCostruz"),
        FieldCopy::of("txtMatricola", "Matricola"),
        FieldCopy::of("txtAlimentazione", "Alimentazione"),
        FieldCopy::of("txtUbicazione", "Ubicazione"),
        FieldCopy::of("txtCaratteristiche", "Caratteristiche")};
    // With nothing chosen the result is empty and the card keeps what it shows.
    if (const auto chosen = PickerWindow::pick<TfrmTrovaClienti>(this))
        ListTarget::copy(chosen->record, this, customer);
}

void TfrmLavoro::cmdAllegaClick() { editAttachments(QStringLiteral("lavoro")); }

void TfrmLavoro::cmdRiconsegnatiClick()
{
    // Opened on the same archive and with the same two roles for this window as the search list.
    TfrmDaRiconsegnare list(openArchive(), this, this);
    CardDialogs::run(list);
}

void TfrmLavoro::cmdNumerazioneClick()
{
    // The dialog receives this word twice, as a constructor argument and paired with its control
    // lblMemory when it is run; one variable keeps the two equal.
    const QString word = QStringLiteral("lavoro");
    TfrmNumerazione dialog(this, word);
    dialog.setWindowTitle(QStringLiteral("Impostazione inizio numerazione Schede di Lavoro"));
    CardDialogs::run(dialog, {{QStringLiteral("lblMemory"), word}});
}

void TfrmLavoro::cmdEsportaClick()
{
    // The export window takes the archive by value, so the grid keeps its own copy of the path and
    // year.
    TfrmExpLavoro grid(openArchive(), this);
    CardDialogs::run(grid);
}

void TfrmLavoro::btnCodFiscCliClick()
{
    // The code is passed as the field shows it at the click, saved or not.
    CardDialogs::taxCodeCheck(this, fieldText(QStringLiteral("txtCodFiscCli")));
}
