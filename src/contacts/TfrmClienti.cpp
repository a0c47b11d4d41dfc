/*
 * Describes the customer card as a table and gives the shared CardWindow its customer-specific
 * behaviour. spec() lists the controls with their captions, grid places and input rules; the
 * constructor hands that table to the base and then ties buttons to handlers by name, so a name
 * must read the same in both places. Finding a card loads a picked record, the list and export
 * buttons open dialogs, and the three print commands pass the current record to CardPrinting.
 * checkSave() adds a date test to saving. The reminder goes one way: required fields, then body
 * text, then an encoded mailto link, then the desktop opener.
 */
#include "contacts/TfrmClienti.h"

#include "common/core/Layouts.h"
#include "common/core/Text.h"
#include "common/kit/CardInput.h"
#include "common/report/CardPrinting.h"
#include "common/seams/DesktopOpener.h"
#include "contacts/CardContacts.h"
#include "contacts/TfrmExpClienti.h"
#include "contacts/TfrmListScadenzario.h"
#include "contacts/TfrmRicontatta.h"
#include "contacts/TfrmTrovaClienti.h"

namespace {

using namespace CardInput;
using K = CardFieldKind;

// One set of flags for both province fields, birth and residence, so that they follow the same
// input rules. It adds Trim and OnLeave to the Upper and OnRelease that txtSesso and txtCapRes
// use.
constexpr unsigned kProvince = Upper | Trim | OnRelease | OnLeave;

// Adjacent literals are joined with nothing in between, so a piece that breaks off in mid-sentence
// must end with its own blank; "\r\n\r\n" parts the paragraphs. The text names the fields required
// for saving, so it has to change together with the needs() messages in spec().
const char kHelp[] =
    "L'archivio Clienti e impianti raccoglie i dati dei clienti e degli impianti di loro "
    "proprietà, così da compilare più in fretta documenti di trasporto, preventivi, fatture, "
    "contratti di manutenzione e schede di lavoro, importando il cliente con un clic.\r\n\r\n"
    "Nella parte superiore della scheda si registrano i dati anagrafici (nome o ragione "
    "sociale, nascita, sesso, residenza), i recapiti telefonici, l'indirizzo e-mail, il codice "
    "fiscale, la partita IVA, la carta di credito, l'IBAN e la modalità di pagamento "
    "concordata.\r\n\r\n"
    "Nella parte inferiore si descrive l'impianto: tipo, marca e modello, matricola, "
    "alimentazione, anno di costruzione, caratteristiche tecniche e ubicazione. Il campo "
    "Questioni in sospeso annota ciò che resta da definire con il cliente; la casella \"Da "
    "ricontattare\" lo segnala e il pulsante Ricontatta elenca tutti i clienti da "
    "richiamare.\r\n\r\n"
    "Per registrare un nuovo cliente premere Nuovo, compilare la scheda e premere Salva: "
    "sono richiesti il nome del cliente, la data di scadenza della manutenzione nel formato "
    "gg/mm/aaaa e i giorni di preavviso. Le frecce in basso scorrono le schede in archivio; "
    "Trova cerca una scheda. Una scheda modificata e salvata di nuovo sostituisce quella "
    "archiviata.\r\n\r\n"
    "I giorni di preavviso indicano da quanti giorni prima della data di scadenza la "
    "manutenzione va considerata in scadenza: il pulsante \"Visualizza scadenzario\" elenca "
    "gli impianti la cui manutenzione è scaduta o in scadenza.\r\n\r\n"
    "Il pulsante \"Invia avviso scadenza\" prepara nel programma di posta un messaggio per il "
    "cliente con l'avviso di manutenzione: nel testo compaiono al posto giusto il nome del "
    "cliente, la marca e il modello dell'impianto, la matricola e la data di scadenza. Per "
    "prepararlo servono nome, marca e modello, data di scadenza e indirizzo e-mail.\r\n\r\n"
    "Se un cliente possiede più impianti, registrare la prima scheda, poi premere Duplica: la "
    "scheda viene copiata senza allegati e basta modificare i dati del secondo impianto e "
    "premere Salva per archiviarla come nuova scheda.\r\n\r\n"
    "La ricerca permette di combinare più filtri, ad esempio parte del nome e il comune di "
    "residenza: vengono elencate le schede che soddisfano tutti i campi compilati.\r\n\r\n"
    "I pulsanti accanto al codice fiscale, alla partita IVA, alla carta di credito e "
    "all'IBAN ne controllano la correttezza; per una partita IVA valida viene indicato anche "
    "l'ufficio che l'ha rilasciata. Il pulsante accanto all'indirizzo e-mail apre il programma "
    "di posta per scrivere al cliente.\r\n\r\n"
    "Con il pulsante Allega si possono collegare alla scheda fino a tre file di qualsiasi "
    "tipo, ad esempio la copia digitalizzata del documento di identità; gli allegati vengono "
    "archiviati con il successivo Salva.\r\n\r\n"
    "Ogni scheda può essere stampata, vista in anteprima o salvata in formato PDF; il "
    "pulsante Esporta copia tutte le schede in archivio in un file di Microsoft Excel.";

// The table is a function-local static: it is built on the first call and lives until the program
// ends, so the reference given to the base constructor stays valid however many card windows are
// opened and closed.
const CardSpec &spec()
{
    // After name and caption, a field gives its row, first column and column span on a grid six
    // columns wide. In row 2, txtSesso takes column 0, txtRecapito columns 1 and 2, and
    // txtIndirizzoRes, with 3 and 3, columns 3 to 5. The contact fields start at row 5 and the
    // next heading stands in row 7, which leaves them rows 5 and 6; moving either means
    // renumbering what follows. The second list, near the end, ties hints to controls by name.
    static const CardSpec s{
        &Layouts::customer(),
        "Archivio Clienti e impianti",
        CardContacts::commands("Visualizza l'elenco dei Clienti da ricontattare."),
        QVector<CardField>{
            {"hdrAnagrafica", "Dati anagrafici", 0, 0, 6, 0, K::Heading},
            CardField{"txtCliente", "Cognome e nome o ragione sociale:", 1, 0, 3}.needs(
                "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."),
            {"txtDataNasc", "Data di nascita:", 1, 3},
            {"txtComuneNasc", "Comune di nascita:", 1, 4},
            {"txtProvNasc", "Prov.", 1, 5, 1, kProvince, K::Province},
            {"txtSesso", "Sesso:", 2, 0, 1, Upper | OnRelease},
            {"txtRecapito", "Recapito preferenziale:", 2, 1, 2},
            {"txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 2, 3, 3},
            {"txtProvRes", "Prov.", 3, 0, 1, kProvince, K::Province},
            {"txtComuneRes", "Comune di residenza:", 3, 1, 2},
            {"txtCapRes", "CAP:", 3, 3, 1, Upper | OnRelease},
            // the payment terms are a sentence: a row of their own
            {"txtEstremi", "Modalità di pagamento:", 4, 0, 6},
        } + CardContacts::contactFields(5) +
            QVector<CardField>{
                {"hdrImpianto", "Dati impianto", 7, 0, 6, 0, K::Heading},
                {"txtTipoImpianto", "Tipo impianto:", 8, 0, 2},
                {"txtMarca", "Marca e modello:", 8, 2, 2},
                {"txtAnnoCostruz", "Anno costruzione:", 8, 4},
                {"txtMatricola", "Matricola n.", 8, 5},
                {"txtAlimentazione", "Alimentazione:", 9, 0, 2},
                {"txtUbicazione", "Ubicazione:", 9, 2, 4},
                {"txtCaratteristiche", "Caratteristiche tecniche:", 10, 0, 6},
                {"txtQuestioni", "Questioni in sospeso:", 11, 0, 4},
                CardField{"txtDataScade", "Data scadenza:", 11, 4}.needs(
                    "Attenzione: per salvare la scheda è necessario indicare la data di "
                    "scadenza della manutenzione."),
                CardField{"txtPreavviso", "Giorni di preavviso:", 11, 5, 1, Digits, K::Edit,
                          nullptr, nullptr, "0"}
                    .needs("Attenzione: per salvare la scheda è necessario indicare i giorni di "
                           "preavviso."),
                {"txtNote", "Note:", 12, 0, 6},
                {"chkRicontatta", "Da ricontattare", 13, 0, 2, 0, K::Check},
                {"btnScadenzario", "Visualizza scadenzario", 13, 2, 2, 0, K::Button},
                {"btnInviaAvviso", "Invia avviso scadenza", 13, 4, 2, 0, K::Button},
            },
        {{"btnInviaAvviso", "Invia e-mail con avviso di scadenza."},
         {"btnScadenzario", "Visualizza il riepilogo delle manutenzioni in scadenza."},
         {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."}},
        "clienti",
        "Archivio Clienti e impianti.",
        kHelp,
    };
    return s;
}

} // namespace

// Kept as plain text; reminderLink() does the percent-encoding, so encoding it here as well would
// show the codes in the subject.
const QString TfrmClienti::kReminderSubject =
    QStringLiteral("Avviso di scadenza manutenzione periodica impianto");

// The base receives the spec before the body runs, and the body then refers to controls by name.
// btnScadenzario and btnInviaAvviso are declared in the field list above; the cmd names are not in
// that list.
TfrmClienti::TfrmClienti(QWidget *parent) : CardWindow(spec(), parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    onClick(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    onClick(QStringLiteral("cmdRicontatta"), [this] { cmdRicontattaClick(); });
    onClick(QStringLiteral("btnScadenzario"), [this] { btnScadenzarioClick(); });
    onClick(QStringLiteral("cmdEsporta"), [this] { cmdEsportaClick(); });
    onClick(QStringLiteral("btnInviaAvviso"), [this] { btnInviaAvvisoClick(); });
    // The three output commands differ only in their ReportTarget. currentRecord() is called
    // inside the lambda, so the record is fetched at each click and not once when the window is
    // built.
    onClick(QStringLiteral("cmdStampa"),
            [this] { CardPrinting::customerCard(currentRecord(), ReportTarget::Print, this); });
    onClick(QStringLiteral("cmdAnteprima"),
            [this] { CardPrinting::customerCard(currentRecord(), ReportTarget::Preview, this); });
    onClick(QStringLiteral("cmdPDF"),
            [this] { CardPrinting::customerCard(currentRecord(), ReportTarget::Pdf, this); });
}

// Returns true only when the due date passes IsDate(). Otherwise it shows a message, moves the
// focus to the date and returns false. The missing-date message belongs to the needs() text of
// txtDataScade; this one is for text that is present but is not a date.
bool TfrmClienti::checkSave()
{
    const QString due = fieldText(QStringLiteral("txtDataScade"));
    if (IsDate(due))
        return true;
    // The message quotes the field as read: if IsDate() rejects "31/02/2024", the user sees "la
    // data di scadenza della manutenzione 31/02/2024 non esiste", and can spot the mistyped part.
    Msg::plain(QStringLiteral("Attenzione: la data di scadenza della manutenzione ") + due +
               QStringLiteral(" non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                              "indicare una data valida nel formato gg/mm/aaaa."));
    control(QStringLiteral("txtDataScade"))->setFocus();
    return false;
}

void TfrmClienti::cmdTrovaClick()
{
    // When the picker yields no choice the condition is false and the card stays as it is. A
    // choice carries both the record and its number, and loadChosen() needs the two from the same
    // choice.
    if (const auto chosen = PickerWindow::pick<TfrmTrovaClienti>(this))
        loadChosen(chosen->record, chosen->number);
}

// This dialog and the due list below get the card twice, as first and as second argument; the
// export dialog gets it once, since its constructor takes just a parent.
void TfrmClienti::cmdRicontattaClick() { CardDialogs::open<TfrmRicontatta>(this, this); }

void TfrmClienti::btnScadenzarioClick() { CardDialogs::open<TfrmListScadenzario>(this, this); }

void TfrmClienti::cmdEsportaClick() { CardDialogs::open<TfrmExpClienti>(this); }

// Builds plain, unencoded text with the four values put in exactly as passed, so it can be read or
// compared without decoding. The literals carry the blanks and commas around each value: with make
// "M1" and serial "77" the middle reads "il suo impianto M1, con matricola n. 77, deve essere".
QString TfrmClienti::reminderBody(const QString &customer, const QString &make,
                                  const QString &serial, const QString &due)
{
    return QStringLiteral("Gentilissimo Sig. ") + customer +
           QStringLiteral(", con la presente le ricordiamo che il suo impianto ") + make +
           QStringLiteral(", con matricola n. ") + serial +
           QStringLiteral(", deve essere sottoposto a manutenzione entro la data del ") + due +
           QStringLiteral(". Pertanto, la preghiamo di contattarci il prima possibile per "
                          "definire tempi e modalità di intervento da parte del nostro "
                          "personale tecnico. In attesa di un suo riscontro, porgiamo cordiali "
                          "saluti.");
}

// Every value is percent-encoded on its own, so a name holding "&", "=" or "%" reaches the
// mail program as typed.
QUrl TfrmClienti::reminderLink(const QString &address, const QString &customer, const QString &make,
                               const QString &serial, const QString &due)
{
    // The "?", "=" and "&" written here are separators and stay bare, while the values between
    // them are encoded: customer "R & C" arrives as "R%20%26%20C" and cannot end the body early.
    // "@" is exempted so that the address keeps its usual form. Accented letters are encoded from
    // their UTF-8 bytes, "à" becoming "%C3%A0", so the result is pure ASCII and fromLatin1() loses
    // nothing.
    const QString text =
        QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@")) +
        QStringLiteral("?subject=") +
        QString::fromLatin1(QUrl::toPercentEncoding(kReminderSubject)) + QStringLiteral("&body=") +
        QString::fromLatin1(QUrl::toPercentEncoding(reminderBody(customer, make, serial, due)));
    // The text is already fully encoded, so nothing needs repairing. Strict parsing turns a
    // malformed text into an invalid URL, where the tolerant mode would try to correct it.
    return QUrl(text, QUrl::StrictMode);
}

void TfrmClienti::btnInviaAvvisoClick()
{
    const QString why = QStringLiteral("Attenzione: per inviare l'avviso è necessario indicare ");
    // The tests are joined with "||", so the first require() that returns false ends the chain and
    // the user is told of one field at a time, in the order customer, make, due date, e-mail. The
    // serial number is not among them and goes into the body as it stands.
    if (!require(QStringLiteral("txtCliente"),
                 why + QStringLiteral("cognome e nome del Cliente.")) ||
        !require(QStringLiteral("txtMarca"),
                 why + QStringLiteral("la marca e il modello dell'impianto.")) ||
        !require(QStringLiteral("txtDataScade"),
                 why + QStringLiteral("la data di scadenza della manutenzione.")) ||
        !require(QStringLiteral("txtEmail"),
                 why + QStringLiteral("l'indirizzo e-mail del Cliente.")))
        return;
    DesktopOpener::open(reminderLink(
        fieldText(QStringLiteral("txtEmail")), fieldText(QStringLiteral("txtCliente")),
        fieldText(QStringLiteral("txtMarca")), fieldText(QStringLiteral("txtMatricola")),
        fieldText(QStringLiteral("txtDataScade"))));
}
