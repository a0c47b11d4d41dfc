/*
 * Runs the contract card: a table describes its fields and commands to the shared card window, and
 * the methods add what is special to contracts. New goes through prepareNew(), which finds the
 * number while the old contract is still shown, then clearCard() and newRecord(), which writes
 * that number. Save passes through checkSave(), and Duplicate through clearForDuplicate() and
 * duplicateFocus(). The other commands open dialogs on the card or on the record it shows. Fields
 * are reached by control name throughout, so the names in the table, the layout, the settings and
 * the printed page must agree.
 */
#include "contracts/TfrmContratto.h"

#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/core/Text.h"
#include "common/dialogs/TfrmLogo.h"
#include "common/dialogs/TfrmNumerazione.h"
#include "common/kit/CardInput.h"
#include "common/kit/FieldWidth.h"
#include "common/kit/SettingsBlock.h"
#include "common/seams/Clock.h"
#include "common/seams/DesktopOpener.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "contacts/TfrmTrovaClienti.h"
#include "contracts/ContractPrintDialog.h"
#include "contracts/TfrmExpContratti.h"
#include "contracts/TfrmTrovaContratti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QShowEvent>

// The settings section from which prepareNew() has the start of the numbering read. Under another
// name, a start already stored would no longer be found.
const QString TfrmContratto::kNumberingSection = QStringLiteral("Numerazione Contratti");

namespace {

using namespace CardInput;
using K = CardFieldKind;

// Input rules shared by the customer's and the firm's province, so that both fields treat typing
// alike. They are the tax code's rules with OnLeave added.
constexpr unsigned kProvince = Upper | Trim | OnRelease | OnLeave;
// Input rules shared by the customer's and the firm's tax code.
constexpr unsigned kTaxCode = Upper | Trim | OnRelease;

// Shown to the user as it stands; a blank line, written as two line ends, separates the
// paragraphs. It describes what the buttons do, so a changed command needs its paragraph changed
// too.
const char kHelp[] =
    "Il contratto di manutenzione programmata registra la Ditta manutentrice, l'Utente e i dati "
    "dell'impianto, le operazioni comprese e quelle escluse dalla quota di contratto, la durata, "
    "il corrispettivo con la periodicità e l'importo del canone e la modalità di pagamento; le "
    "clausole generali regolano responsabilità, recesso e consenso al trattamento dei dati "
    "personali.\r\n\r\n"
    "I dati propri di ciascun contratto occupano una pagina in formato A4; le clausole generali, "
    "uguali per tutti gli Utenti, vanno stampate sul retro del foglio e possono essere stampate "
    "in anticipo su una scorta di fogli.\r\n\r\n"
    "I dati della Ditta manutentrice e il logo si inseriscono una volta sola: all'uscita dalla "
    "finestra vengono memorizzati automaticamente e ricompaiono al contratto successivo. I dati "
    "dell'Utente e dell'impianto si digitano oppure si importano dall'archivio Clienti con il "
    "pulsante Importa.\r\n\r\n"
    "Premendo Nuovo il programma propone come numero del contratto il numero successivo al "
    "totale dei contratti già archiviati; con il pulsante Numerazione si può impostare un numero "
    "iniziale più alto, ad esempio per proseguire la numerazione di un registro cartaceo.\r\n\r\n"
    "Per inserire un contratto premere Nuovo, compilare la scheda e premere Salva; per "
    "modificarlo visualizzarlo con le frecce o con Trova, apportare le modifiche e premere di "
    "nuovo Salva: la scheda archiviata viene aggiornata.\r\n\r\n"
    "Il pulsante Duplica serve a rinnovare il contratto di un Utente: visualizzato il contratto "
    "in scadenza, Duplica ne copia tutti i dati in un nuovo contratto con la data odierna, al "
    "quale basta assegnare il nuovo numero prima di premere Salva.\r\n\r\n"
    "La ricerca permette di combinare più filtri, ad esempio parte del nome dell'Utente e l'anno "
    "di stipula. Con il pulsante Allega si possono collegare a ogni contratto fino a tre file di "
    "qualsiasi tipo, ad esempio la copia digitalizzata del contratto firmato.\r\n\r\n"
    "Ogni contratto può essere stampato o visto in anteprima di stampa; il pulsante PDF mostra "
    "le clausole generali da stampare sul retro e il pulsante Esporta copia tutti i contratti "
    "dell'archivio in un file di Microsoft Excel.";

// A field of a row laid out on its own, its caption at its left.
CardField beside(CardField f)
{
    // The field comes in by value and goes back changed, which lets the table wrap an entry in
    // this call and still chain needs() or thenEnter() on the result.
    f.band = true;
    return f;
}

// An included or excluded operation: a whole row, its number at its left.
CardField operation(const char *control, const char *number, int row)
{
    // Starts in column 0 and spans all 8 columns: the second included operation, in row 9, fills
    // that row by itself with "2." as its caption.
    return beside({control, number, row, 0, 8});
}

// The description the base window builds the card from. An entry gives control, caption, row,
// column and span, then the optional input rules, kind, side button, starting text and choices.
// Where Enter must leave the order of the table, thenEnter() names the next field: the place leads
// back up to the customer, the last excluded operation to the firm, and the fax to the contract
// number, which closes the ring.
const CardSpec &spec()
{
    // Built once, at the first card opened, and shared by the later ones. The lists it takes from
    // qualities(), periods() and firmSettings() are function statics too, so they are ready
    // whenever this runs.
    static const CardSpec s{
        &Layouts::contract(),
        "Rudadava contratti di manutenzione programmata",
        {
            {"cmdNuovo", "Nuovo", "Predispone la schermata per l'emissione di un nuovo contratto."},
            {"cmdDuplica", "Duplica",
             "Prepara la schermata per la registrazione di un nuovo contratto duplicando i dati "
             "correnti."},
            {"cmdSalva", "Salva", "Salva o aggiorna il contratto corrente."},
            {"cmdTrova", "Trova", "Trova un contratto in archivio."},
            {"cmdImporta", "Importa",
             "Importa i dati del Cliente e dell'impianto dall'archivio anagrafico."},
            {"cmdAnteprima", "Anteprima",
             "Visualizza l'anteprima di stampa del contratto corrente."},
            {"cmdStampa", "Stampa", "Stampa il contratto corrente."},
            {"cmdPDF", "PDF", "Visualizza le clausole da stampare a tergo del contratto."},
            {"cmdAllega", "Allega", "Allega file al contratto corrente."},
            {"cmdNumerazione", "Numerazione",
             "Imposta il numero iniziale per la numerazione dei contratti."},
            {"cmdEsporta", "Esporta",
             "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdGuida", "Guida",
             "Visualizza la pagina della guida in linea sensibile al contesto."},
            {"cmdEsci", "Esci", "Esci dalla schermata di lavoro corrente."},
        },
        // Save asks for the maintenance firm, the customer, then the contract's number and
        // date: the table lists them first. Enter goes in reading order: contract, customer,
        // installation, terms, operations, then the firm, whose data rarely change.
        QVector<CardField>{
            beside({"txtDitta", "Ditta manutentrice:", 18, 0, 3})
                .needs("Attenzione: per salvare la scheda è necessario indicare la denominazione "
                       "della Ditta manutentrice.")
                .thenEnter("txtPartitaIva"),
            CardField{"txtCliente", "Cognome e nome o ragione sociale Utente:", 0, 5, 3}
                .needs("Attenzione: per salvare la scheda è necessario indicare il nome o la "
                       "ragione sociale dell'Utente.")
                .thenEnter("txtComuneCli"),
            CardField{"txtNumContratto", "CONTRATTO N.", 0, 0}.needs(
                "Attenzione: per salvare la scheda è necessario indicare il numero progressivo "
                "del contratto."),
            CardField{"txtData", "Data stipula:", 0, 1, 2, 0, K::Edit, "btnData", "Oggi"}.needs(
                "Attenzione: per salvare la scheda è necessario indicare la data di stipula del "
                "contratto."),
            CardField{"txtLuogo", "Luogo stipula:", 0, 3, 2}.thenEnter("txtCliente"),
            {"txtComuneCli", "Comune di residenza:", 1, 0, 2},
            {"txtProvCli", "Prov.", 1, 2, 1, kProvince, K::Province},
            {"txtCapCli", "CAP:", 1, 3},
            {"txtPartitaIvaCli", "Partita IVA:", 1, 4, 2, Digits, K::Edit, "btnPartitaIvaCli", "?"},
            {"txtCodFiscCli", "Codice fiscale:", 1, 6, 2, kTaxCode, K::Edit, "btnCodFiscCli", "?"},
            beside({"txtViaCli", "Via e numero civico:", 2, 0, 3}),
            beside({"txtTelCli", "Tel.", 2, 4, 2}),
            beside({"txtQualitaCli", "Qualità:", 2, 6, 2, 0, K::Combo, nullptr, nullptr, "",
                    TfrmContratto::qualities()}),
            {"txtTipoImpianto", "Tipo impianto:", 3, 0, 2},
            {"txtMarca", "Marca e modello:", 3, 2, 2},
            {"txtMatricola", "Matricola n.", 3, 4, 2},
            {"txtAlimentazione", "Alimentazione:", 3, 6, 2},
            beside({"txtAnnoCostruz", "Anno costruzione:", 4, 0}),
            beside({"txtCaratteristiche", "Caratteristiche tecniche:", 4, 1, 4}),
            beside({"txtUbicazione", "Ubicazione:", 4, 5, 2}),
            beside({"txtDurata", "Durata contratto:", 5, 0}),
            beside({"txtTotale", "Totale corrispettivo:", 5, 2, 1, DigitsComma | Amount, K::Edit,
                    nullptr, nullptr, "0,00"}),
            beside({"txtPeriodicita", "Periodicità canone:", 5, 3, 1, 0, K::Combo, nullptr, nullptr,
                    "", TfrmContratto::periods()}),
            beside({"txtImpCanone", "Importo canone:", 5, 4, 1, DigitsComma | Amount, K::Edit,
                    nullptr, nullptr, "0,00"}),
            {"txtPagamento", "Modalità di pagamento:", 6, 0, 8},
            {"hdrComprese", "OPERAZIONI PREVISTE E COMPRESE NELLA QUOTA DI CONTRATTO:", 7, 0, 8, 0,
             K::Heading},
            operation("txtOpInc01", "1.", 8),
            operation("txtOpInc02", "2.", 9),
            operation("txtOpInc03", "3.", 10),
            operation("txtOpInc04", "4.", 11),
            {"hdrEscluse", "OPERAZIONI ESCLUSE DALLA QUOTA DI CONTRATTO:", 12, 0, 8, 0, K::Heading},
            operation("txtOpEsc01", "1.", 13),
            operation("txtOpEsc02", "2.", 14),
            operation("txtOpEsc03", "3.", 15),
            operation("txtOpEsc04", "4.", 16).thenEnter("txtDitta"),
            {"hdrDitta", "DITTA MANUTENTRICE", 17, 0, 8, 0, K::Heading},
            beside(
                {"txtPartitaIva", "Partita IVA:", 18, 3, 2, Digits, K::Edit, "btnPartitaIva", "?"}),
            beside(
                {"txtCodFisc", "Codice fiscale:", 18, 5, 2, kTaxCode, K::Edit, "btnCodFisc", "?"}),
            beside({"cmdLogo", "Logo", 18, 7, 1, 0, K::Button}),
            beside({"txtSede", "Sede legale:", 19, 0, 2}),
            beside({"txtProvRes", "Prov.", 19, 2, 1, kProvince, K::Province}),
            beside({"txtCapRes", "CAP:", 19, 3}),
            beside({"txtVia", "Via e numero civico:", 19, 4, 4}),
            beside({"txtTelUff", "Tel. ufficio:", 20, 0, 2}),
            beside({"txtTelCel", "Tel. cellulare:", 20, 2, 2}),
            beside({"txtFax", "Fax:", 20, 4, 2}).thenEnter("txtNumContratto"),
        },
        {{"btnData", "Inserisci la data corrente."},
         {"btnCodFiscCli", "Controlla il codice fiscale."},
         {"btnPartitaIvaCli", "Controlla il numero di partita IVA."},
         {"cmdLogo", "Carica il logo della Ditta manutentrice."},
         // The browse arrows speak of contracts, not of cards.
         {"cmdPrimo", "Visualizza il primo contratto in archivio."},
         {"cmdIndietro", "Visualizza il contratto precedente in archivio."},
         {"cmdAvanti", "Visualizza il contratto successivo in archivio."},
         {"cmdUltimo", "Visualizza l'ultimo contratto in archivio."}},
        "contratti",
        "Rudadava contratti di manutenzione programmata.",
        kHelp,
        TfrmContratto::firmSettings(),
    };
    return s;
}

// Emptied for a new contract (the firm block, the place and the number stay).
const char *const kCleared[] = {
    "txtCliente",    "txtComuneCli", "txtProvCli",       "txtCapCli",      "txtPartitaIvaCli",
    "txtCodFiscCli", "txtViaCli",    "txtTelCli",        "txtQualitaCli",  "txtTipoImpianto",
    "txtMarca",      "txtMatricola", "txtAlimentazione", "txtAnnoCostruz", "txtCaratteristiche",
    "txtUbicazione", "txtDurata",    "txtPeriodicita",   "txtPagamento",   "txtOpInc01",
    "txtOpInc02",    "txtOpInc03",   "txtOpInc04",       "txtOpEsc01",     "txtOpEsc02",
    "txtOpEsc03",    "txtOpEsc04",   "lblFile01",        "lblFile02",      "lblFile03",
    "lblDesc01",     "lblDesc02",    "lblDesc03",
};

// Control names and captions are kept as UTF-8 text in the tables and become a QString here.
QString s(const char *text) { return QString::fromUtf8(text); }

} // namespace

// Ties each stored setting of the firm to the control that shows it. These values belong to the
// program rather than to one contract, which is why clearCard() leaves them alone.
const QVector<SettingsKey> &TfrmContratto::firmSettings()
{
    // Each entry gives section, key and control. Section and key are the names the values are
    // stored under, so changing one makes the card lose sight of what was saved before. The place
    // of signing is kept with the firm, although it stands in the contract's row, so that it too
    // returns on the next contract.
    static const QVector<SettingsKey> keys{
        {"Ditta Manutentrice", "Denominazione", "txtDitta"},
        {"Ditta Manutentrice", "Partita Iva", "txtPartitaIva"},
        {"Ditta Manutentrice", "Codice Fiscale", "txtCodFisc"},
        {"Ditta Manutentrice", "Sede Legale", "txtSede"},
        {"Ditta Manutentrice", "Provincia", "txtProvRes"},
        {"Ditta Manutentrice", "CAP", "txtCapRes"},
        {"Ditta Manutentrice", "Indirizzo", "txtVia"},
        {"Ditta Manutentrice", "Telefono Ufficio", "txtTelUff"},
        {"Ditta Manutentrice", "Telefono Cellulare", "txtTelCel"},
        {"Ditta Manutentrice", "Fax", "txtFax"},
        {"Ditta Manutentrice", "Luogo Stipula", "txtLuogo"}};
    return keys;
}

// The choices offered for the customer's capacity. The chosen text itself is what the printed
// sentence shows after ", in qualità di ", so the wording has to read well there.
const QStringList &TfrmContratto::qualities()
{
    static const QStringList items{QStringLiteral("Proprietario"),
                                   QStringLiteral("Utente non proprietario"),
                                   QStringLiteral("Legale rappresentante")};
    return items;
}

// The choices for how often the fee is due, from the shortest period to the longest. The printed
// page takes the chosen text as it is.
const QStringList &TfrmContratto::periods()
{
    static const QStringList items{QStringLiteral("Mensile"),     QStringLiteral("Bimestrale"),
                                   QStringLiteral("Trimestrale"), QStringLiteral("Semestrale"),
                                   QStringLiteral("Annuale"),     QStringLiteral("Biennale")};
    return items;
}

// The base builds the controls from spec() first; the body then adjusts them and connects the
// commands, so it can look each one up by name.
TfrmContratto::TfrmContratto(QWidget *parent) : CardWindow(spec(), parent)
{
    setObjectName(QStringLiteral("frmContratto"));
    panInfo->setText(QStringLiteral("Pronto per stampare una nuova tessera..."));

    // The cast gives null for a control that is missing or is not a line edit, and such a name is
    // skipped.
    for (const char *name : {"txtNumContratto", "txtData", "txtAnnoCostruz"})
        if (auto *line = qobject_cast<QLineEdit *>(control(s(name))))
            line->setAlignment(Qt::AlignCenter);
    // The amounts are as wide as a price, not as a name: the terms stay on one row, and the
    // room of a large screen goes to the texts beside them.
    for (const char *name : {"txtTotale", "txtImpCanone"})
        if (auto *line = qobject_cast<QLineEdit *>(control(s(name)))) {
            line->setAlignment(Qt::AlignRight);
            // The width is worked out from the field and a sample of seven digits and two
            // decimals, so it follows the font instead of being a fixed number of pixels.
            line->setFixedWidth(FieldWidth::valueWidth(line, QStringLiteral("9999999,99")));
        }

    // The card is tall: its rows sit closer than other cards' so that it fits a 1024 x 768
    // screen.
    cardGrid()->setVerticalSpacing(1);
    // Tab reads the operations included down their list, then those excluded.
    QWidget *previous = nullptr;
    // The digit is added to each stem, giving txtOpInc01 to txtOpInc04 and then txtOpEsc01 to
    // txtOpEsc04.
    for (const char *kind : {"txtOpInc0", "txtOpEsc0"})
        for (char n = '1'; n <= '4'; ++n) {
            QWidget *op = control(s(kind) + QChar::fromLatin1(n));
            if (previous && op)
                setTabOrder(previous, op);
            // Kept from one list to the next, so the fourth included operation leads to the first
            // excluded one. Were a control missing, the chain would break there and start again at
            // the following one.
            previous = op;
        }

    // Save and First report a failing archive in a warning box, the other commands in an
    // error box.
    setArchiveFailureKind(QStringLiteral("cmdSalva"), MsgKind::Warning);
    setArchiveFailureKind(QStringLiteral("cmdPrimo"), MsgKind::Warning);

    // New, Duplicate and Save are not connected here: their contract steps are in prepareNew(),
    // newRecord(), clearForDuplicate() and checkSave(). A new button needs both its entry in
    // spec() and its line here, under the same name.
    onClick(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    onClick(QStringLiteral("cmdImporta"), [this] { cmdImportaClick(); });
    onClick(QStringLiteral("cmdAllega"), [this] { cmdAllegaClick(); });
    onClick(QStringLiteral("cmdNumerazione"), [this] { cmdNumerazioneClick(); });
    onClick(QStringLiteral("cmdLogo"), [this] { cmdLogoClick(); });
    onClick(QStringLiteral("cmdStampa"), [this] { cmdStampaClick(); });
    onClick(QStringLiteral("cmdAnteprima"), [this] { cmdAnteprimaClick(); });
    onClick(QStringLiteral("cmdEsporta"), [this] { cmdEsportaClick(); });
    onClick(QStringLiteral("cmdPDF"), [this] { cmdPDFClick(); });
    onClick(QStringLiteral("btnData"), [this] { btnDataClick(); });
    onClick(QStringLiteral("btnCodFiscCli"), [this] { btnCodFiscCliClick(); });
    onClick(QStringLiteral("btnPartitaIvaCli"), [this] { btnPartitaIvaCliClick(); });
}

// Today as the date field writes it, used for a new contract, a duplicate and the button beside
// the date.
QString TfrmContratto::today() const
{
    // Day and month keep their leading zero, so the fifth of March begins with 05/03.
    return Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
}

// Empties the card for a new contract. The number is not touched here, since newRecord() writes it
// afterwards; the firm's data and the place stay because they seldom change from one contract to
// the next.
void TfrmContratto::clearCard()
{
    setFieldText(QStringLiteral("txtData"), today());
    // The list includes the labels of the three attachments, so a new contract does not start with
    // the files of the one shown before. A field added to the card has to be added there, unless
    // it is meant to stay.
    for (const char *name : kCleared)
        setFieldText(s(name), QString());
    // The amounts return to the text they start with in spec() rather than to an empty one, so
    // that they still read as numbers when the contract is printed.
    setFieldText(QStringLiteral("txtTotale"), QStringLiteral("0,00"));
    setFieldText(QStringLiteral("txtImpCanone"), QStringLiteral("0,00"));
    // A new contract has no place in the archive yet.
    lblPosizione->clear();
}

// The number proposed is the start of the numbering plus the contracts already saved; nothing
// is reserved until Save. It is found before New empties the card: an archive that cannot be
// opened keeps the contract on screen.
bool TfrmContratto::prepareNew()
{
    // The callback reports a failure under the New command, so the message box is the kind set for
    // that command.
    const auto numbering =
        SettingsBlock::proposeNumber(kNumberingSection, false, archivePath(), layout(),
                                     [this] { archiveFailure(QStringLiteral("cmdNuovo")); });
    // Without a number New stops here, before anything on the card has changed.
    if (!numbering)
        return false;
    // Kept in a member because the card is emptied between this step and newRecord(), which writes
    // the number.
    m_newNumber = numbering->number;
    return true;
}

// The last step of New: it uses the number prepareNew() left behind, so it must not run without
// it.
void TfrmContratto::newRecord()
{
    setFieldText(QStringLiteral("txtNumContratto"), m_newNumber);
    // Number and date are already filled in, so typing begins at the customer.
    control(QStringLiteral("txtCliente"))->setFocus();
}

bool TfrmContratto::checkSave()
{
    // An amount too large to keep (1e308, twenty digits) is refused as every card refuses it.
    for (const QString &name : {QStringLiteral("txtTotale"), QStringLiteral("txtImpCanone")}) {
        // The total is tested before the fee, and the first amount refused ends the check, so the
        // user sees one warning at a time with the cursor in the field to correct.
        if (Numbers::tooLarge(fieldText(name))) {
            Msg::warning(Numbers::kTooLargeMessage);
            control(name)->setFocus();
            return false;
        }
    }
    // Reached only when both amounts are acceptable; the answer about the date then decides
    // whether Save goes on.
    return requireDate(QStringLiteral("txtData"));
}

// A renewal: the shown contract becomes a new one with no number and today's date; every other
// field, the attachments included, stays.
void TfrmContratto::clearForDuplicate()
{
    // The number is required by the table, so an empty one makes Save ask for it and the renewal
    // cannot take over the old number unnoticed.
    setFieldText(QStringLiteral("txtNumContratto"), QString());
    setFieldText(QStringLiteral("txtData"), today());
}

// After Duplicate the user goes over the renewed contract from its customer; Save asks for the
// number when it is still missing.
QWidget *TfrmContratto::duplicateFocus() const { return control(QStringLiteral("txtCliente")); }

// Replaces the two messages about duplicating with ones that speak of contracts.
QString TfrmContratto::message(CardMessage which) const
{
    switch (which) {
    case CardMessage::DuplicateRefused:
        return QStringLiteral("Attenzione: questa funzione serve a duplicare un contratto che è "
                              "già stato salvato in archivio.\n\r\n\rVisualizzare il contratto "
                              "da duplicare e fare clic sul pulsante Duplica.");
    case CardMessage::DuplicateReady:
        return QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                              "corrente.\n\r\n\rAl termine premere Salva per inserire in "
                              "archivio il nuovo contratto.");
    // Whatever is not worded here keeps the shared text, so a message added to the base needs no
    // change in this method.
    default:
        return CardWindow::message(which);
    }
}

void TfrmContratto::cmdTrovaClick()
{
    // The window lives on the stack and is gone when run() returns, so anything it does to the
    // card has to happen while it is open.
    TfrmTrovaContratti list(this, this);
    CardDialogs::run(list);
}

// Fills the customer and installation fields from a customer chosen in the search window. Each
// pair names the control to write and then the customer field to read: the payment method, for
// example, comes from Estremi. Fields outside the list, such as the customer's capacity, the
// amounts and the operations, keep what they hold.
void TfrmContratto::cmdImportaClick()
{
    // The customer and the installation of the customer's card.
    static const QVector<FieldCopy> customer{
        FieldCopy::of("txtCliente", "Cliente"),
        FieldCopy::of("txtComuneCli", "ComuneRes"),
        FieldCopy::of("txtProvCli", "ProvRes"),
        FieldCopy::of("txtCapCli", "CapRes"),
        FieldCopy::of("txtPartitaIvaCli", "PartitaIva"),
        FieldCopy::of("txtCodFiscCli", "CodFisc"),
        FieldCopy::of("txtViaCli", "IndirizzoRes"),
        FieldCopy::of("txtTelCli", "Recapito"),
        FieldCopy::of("txtPagamento", "Estremi"),
        FieldCopy::of("txtTipoImpianto", "TipoImpianto"),
        FieldCopy::of("txtMarca", "Marca"),
        FieldCopy::of("txtAnnoCostruz", "AnnoCostruz"),
        FieldCopy::of("txtMatricola", "Matricola"),
        FieldCopy::of("txtAlimentazione", "Alimentazione"),
        FieldCopy::of("txtUbicazione", "Ubicazione"),
        FieldCopy::of("txtCaratteristiche", "Caratteristiche")};
    // Closing the search without a choice gives nothing back, and the card stays as it was.
    if (const auto chosen = PickerWindow::pick<TfrmTrovaClienti>(this))
        ListTarget::copy(chosen->record, this, customer);
}

void TfrmContratto::cmdAllegaClick() { cmdFileClick(); }

void TfrmContratto::cmdNumerazioneClick()
{
    // The same word goes to the dialog and to its lblMemory label, so the two cannot differ.
    const QString word = QStringLiteral("contratti");
    TfrmNumerazione dialog(this, word);
    dialog.setWindowTitle(QStringLiteral("Impostazione inizio numerazione contratti"));
    CardDialogs::run(dialog, {{QStringLiteral("lblMemory"), word}});
}

void TfrmContratto::cmdLogoClick() { CardDialogs::open<TfrmLogo>(this); }

// The contract printed or previewed shows its amounts: a text that is not a number stops both.
void TfrmContratto::cmdStampaClick()
{
    // The check comes before the record is taken, because the report prints the amounts as plain
    // text and would accept any wording.
    if (!numbersReady())
        return;
    // The dialog is handed a record of its own and fills the page from that, without going back to
    // the card's controls.
    TfrmStampaCon dialog(currentRecord(), this);
    CardDialogs::run(dialog);
}

void TfrmContratto::cmdAnteprimaClick()
{
    // The same condition as for printing, so the preview never shows a contract that the printer
    // would refuse.
    if (!numbersReady())
        return;
    TfrmAnteprimaCon dialog(currentRecord(), this);
    CardDialogs::run(dialog);
}

void TfrmContratto::cmdEsportaClick() { CardDialogs::open<TfrmExpContratti>(this); }

// Opens the general clauses, a ready-made document in the program folder that is the same for
// every contract. Nothing from the card goes into it.
void TfrmContratto::cmdPDFClick()
{
    // The quotes keep a path with spaces together as one name.
    DesktopOpener::open(u'"' + ProgramFolder::file(QStringLiteral("Clausole.pdf")) + u'"');
}

void TfrmContratto::btnDataClick() { setFieldText(QStringLiteral("txtData"), today()); }

void TfrmContratto::btnCodFiscCliClick()
{
    // The check is given the text now in the field, whether or not the contract has been saved.
    CardDialogs::taxCodeCheck(this, fieldText(QStringLiteral("txtCodFiscCli")));
}

void TfrmContratto::btnPartitaIvaCliClick()
{
    // Takes the customer's number; the firm's has a button of its own beside txtPartitaIva.
    CardDialogs::vatNumberCheck(this, fieldText(QStringLiteral("txtPartitaIvaCli")));
}

void TfrmContratto::showEvent(QShowEvent *event)
{
    // Qt marks as spontaneous the show events that come from the window system, as when a
    // minimised window is restored. Those are passed over: otherwise, coming back to the window
    // would wipe the number of the contract being written.
    if (!event->spontaneous()) {
        // An opened card starts without a number; one is proposed by New or arrives with a
        // contract that is loaded.
        setFieldText(QStringLiteral("txtNumContratto"), QString());
    }
    CardWindow::showEvent(event);
}
