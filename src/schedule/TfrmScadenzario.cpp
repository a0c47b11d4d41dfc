/*
 * Describes the schedule card as a table of fields and buttons, then adds what the table cannot
 * express: widths, extra labels, button handlers and the checks before a save. The base CardWindow
 * is built from that table, and the constructor adjusts the result before wrapPanels puts the
 * start panel in front of it. Opening a year sets m_archivePath and lblAnno; the lists opened from
 * the card take the path, and the date check takes the year. On a save, checkSave runs the checks
 * and fills lblOra and lblData from the lists the user chose from.
 */
#include "schedule/TfrmScadenzario.h"

#include "common/core/Caption.h"
#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/core/RecordFile.h"
#include "common/core/Text.h"
#include "common/kit/CardInput.h"
#include "common/kit/FormBinder.h"
#include "contacts/TfrmTrovaClienti.h"
#include "schedule/ScheduleExports.h"
#include "schedule/ScheduleLists.h"
#include "schedule/ScheduleReport.h"
#include "schedule/ScheduleRules.h"
#include "warehouse/TfrmTrovaMagazzino.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

// The title without a year: btnApriClick appends " anno " and the year to it, and showEvent and
// onClose put the bare title back.
const QString TfrmScadenzario::kCaption = Caption::of(QStringLiteral("Scadenze e appuntamenti"));
const QString TfrmScadenzario::kSavedNew =
    QStringLiteral("La scheda corrente è stata salvata in archivio.");

namespace {

using K = CardFieldKind;
using namespace CardInput;

// The text quotes the captions of buttons and check boxes, so a caption changed in spec() has to
// be changed here too. The pieces join into one literal: each needs its trailing space, and
// "\r\n\r\n" makes the blank line between paragraphs.
const char *const kHelp =
    "L'applicazione Scadenze e appuntamenti consente di tenere sotto controllo le scadenze "
    "giornaliere, mensili o annuali relative, ad esempio, ai pagamenti da ricevere o da "
    "effettuare, agli appuntamenti con Clienti e fornitori, alle consegne e alle revisioni "
    "periodiche.\r\n\r\n"
    "Per registrare una nuova scheda premere Nuovo, scegliere giorno, mese, ora e minuti dai "
    "menu a cascata, indicare i giorni di preavviso, il Pagatore, il Beneficiario e la causale "
    "della scadenza, quindi premere Salva. Gli altri dati sono facoltativi.\r\n\r\n"
    "I dati del Pagatore possono essere importati dall'archivio anagrafico dei Clienti e i dati "
    "dell'articolo dal magazzino con i pulsanti posti accanto ai rispettivi campi.\r\n\r\n"
    "Per le scadenze che si ripetono nel corso dell'anno premere Duplica: la nuova scheda "
    "conserva tutti i dati tranne la data e l'ora, che vanno indicate prima di salvare.\r\n\r\n"
    "All'apertura di questa schermata il programma segnala con un'immagine e un avviso sonoro "
    "le scadenze imminenti, cioè quelle che rientrano nei giorni di preavviso indicati; il "
    "pulsante OK ne visualizza l'elenco. Selezionando una data dal calendario, i pulsanti "
    "posti in calce visualizzano le scadenze del giorno o del mese.\r\n\r\n"
    "La casella \"Appuntamento da confermare\" annota gli appuntamenti in attesa di conferma, "
    "che il pulsante Da confermare elenca.\r\n\r\n"
    "La casella \"Pagamento effettuato\" annota i pagamenti eseguiti. Il pulsante Da effettuare "
    "elenca i pagamenti ancora da effettuare, scaduti o no: per aggiornarne uno, cercarlo con "
    "Trova in fondo all'elenco, richiamarlo con un doppio clic, spuntare la casella e premere "
    "Salva.\r\n\r\n"
    "Gli elenchi delle scadenze di un giorno o di un mese sono ordinati per data e ora, "
    "qualunque sia l'ordine in cui le schede sono state salvate.\r\n\r\n"
    "Il pulsante Effettuati visualizza il riepilogo storico dei pagamenti effettuati.\r\n\r\n"
    "Il pulsante Trova cerca le schede in archivio in base a uno o più criteri "
    "contemporaneamente; il pulsante Esporta trascrive tutte le schede dell'anno in un file di "
    "Microsoft Excel.";

// Both ends are included: numbers(0, 23) gives the 24 items "00" to "23", and a "from" above "to"
// gives an empty list. The leading zero matters beyond looks, since checkFields asks for two
// characters and Schedule::sortKey compares these texts, where "9" would come after "10".
QStringList numbers(int from, int to)
{
    QStringList items;
    for (int n = from; n <= to; ++n)
        items << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return items;
}

// The three numbers after a caption are row, column and columns spanned, on a grid six columns
// wide: txtRecapito at 3, 4, 2 fills the last two columns of row 3. Names are looked up as text at
// run time, so renaming a field here means renaming it in the constructor, the checks and the
// import lists as well. A field with needs() is required and carries its own warning. The labels
// lblAnno, lblData and lblOra are not in this table, although the code below reads and writes them
// by name.
const CardSpec &spec()
{
    static const CardSpec s{
        &Layouts::schedule(),
        "Scadenze e appuntamenti",
        {{"cmdNuovo", "Nuovo"},
         {"cmdSalva", "Salva"},
         {"cmdDuplica", "Duplica"},
         {"cmdTrova", "Trova"},
         {"cmdDaConfermare", "Da confermare",
          "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
         {"cmdDaEffettuare", "Da effettuare",
          "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
         {"cmdEffettuate", "Effettuati",
          "Visualizza il riepilogo storico dei pagamenti effettuati."},
         {"cmdEsporta", "Esporta"},
         {"cmdStampa", "Stampa"},
         {"cmdImporta", "Anteprima", "Visualizza l'anteprima di stampa."},
         {"cmdGuida", "Guida"},
         {"cmdEsci", "Esci"}},
        QVector<CardField>{
            {"hdrData", " Data scadenza: ", 0, 0, 3, 0, K::Heading},
            {"hdrOra", " Ora appuntamento: ", 0, 3, 3, 0, K::Heading},
            // The date and time are chosen from their lists only.
            CardField{"txtGiorno", "Giorno:", 1, 0, 1, 0, K::List, nullptr, nullptr, "",
                      numbers(1, 31)}
                .needs("Attenzione: per salvare la scheda è necessario indicare "
                       "il giorno della scadenza."),
            CardField{"txtMese", "Mese:", 1, 1, 1, 0, K::List, nullptr, nullptr, "",
                      Schedule::monthNames()}
                .needs("Attenzione: per salvare la scheda è necessario indicare "
                       "il mese della scadenza."),
            CardField{"txtOreApp", "Ore:", 1, 3, 1, 0, K::List, nullptr, nullptr, "00",
                      numbers(0, 23)}
                .needs("Attenzione: per salvare la scheda è necessario indicare "
                       "l'ora dell'appuntamento."),
            CardField{"txtMinutiApp", "Minuti:", 1, 4, 1, 0, K::List, nullptr, nullptr, "00",
                      numbers(0, 59)}
                .needs("Attenzione: per salvare la scheda è necessario indicare "
                       "i minuti dell'ora dell'appuntamento."),
            CardField{"txtAvviso", "Avvisa n.", 2, 0, 1, Digits}.needs(
                "Attenzione: per salvare la scheda è necessario indicare "
                "i giorni di preavviso."),
            {"chkDaConfermare", "Appuntamento da confermare", 2, 3, 1, 0, K::Check},
            {"chkEffettuata", "Pagamento effettuato", 2, 4, 2, 0, K::Check},
            CardField{"txtPagatore", "Pagatore:", 3, 0, 3, 0, K::Edit, "impPag", "Importa Cliente"}
                .needs("Attenzione: per salvare la scheda è necessario indicare "
                       "il nome del Pagatore."),
            {"txtCodFisc", "Codice fiscale:", 3, 3, 1, Upper | Trim | OnRelease, K::Edit,
             "btnCodFisc", "?"},
            {"txtRecapito", "Recapito preferenziale:", 3, 4, 2},
            {"txtCodice", "Codice articolo:", 4, 0, 2, 0, K::Edit, "impMag", "Importa articolo"},
            {"txtTipologia", "Tipologia:", 4, 2, 2},
            {"txtMarca", "Marca e modello:", 4, 4, 2},
            {"txtDescrizione", "Descrizione:", 5, 0, 6},
            {"txtAccessori", "Accessori:", 6, 0, 3},
            {"txtFornitore", "Fornitore:", 6, 3, 3},
            CardField{"txtBeneficiario", "Beneficiario:", 7, 0, 3}.needs(
                "Attenzione: per salvare la scheda è necessario indicare "
                "il nome del Beneficiario."),
            CardField{"txtDettagli", "Causale scadenza:", 7, 3, 3}.needs(
                "Attenzione: per salvare la scheda è necessario indicare "
                "la causale della scadenza."),
            // the payment terms are a sentence: a row of their own
            {"txtOfficina", "Modalità di pagamento:", 8, 0, 6},
            {"txtCosto", "Importo in euro:", 9, 0, 1, DigitsComma | Amount, K::Edit, nullptr,
             nullptr, "0,00"},
            {"txtContatto", "Estremi ricevuta:", 9, 1, 3},
            {"txtNote", "Note:", 10, 0, 6},
        },
        {{"impPag", "Importa i dati del Pagatore dall'archivio anagrafico dei Clienti."},
         {"impMag", "Importa i dati dell'articolo dal magazzino."},
         {"chkDaConfermare",
          "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
         {"chkEffettuata",
          "Spunta questa casella per annotare che il pagamento è stata effettuato."}},
        nullptr,
        "Scadenze e Appuntamenti.",
        kHelp,
    };
    return s;
}

// The order counts: the constructor takes index 1 as the month and gives it the wider box.
const char *const kCombos[] = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"};

} // namespace

TfrmScadenzario::TfrmScadenzario(QWidget *parent) : CardWindow(spec(), parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setArchiveFailureKind(MsgKind::Error);
    // These four are List fields in the table, which is what lets the cast to QComboBox hold.
    // Twelve visible items show the whole year in the month list without scrolling. The month box
    // is measured on "Settembre", the longest name, the others on two digits.
    for (int i = 0; i < 4; ++i) {
        auto *combo = qobject_cast<QComboBox *>(control(QString::fromLatin1(kCombos[i])));
        combo->setMaxVisibleItems(12);
        combo->setFixedWidth(combo->fontMetrics().horizontalAdvance(
                                 i == 1 ? QStringLiteral("Settembre") : QStringLiteral("00")) +
                             48);
    }
    qobject_cast<QLineEdit *>(control(QStringLiteral("txtCosto")))->setAlignment(Qt::AlignRight);
    // An item code beside its import button still shows a code of sixteen characters.
    QWidget *codice = control(QStringLiteral("txtCodice"));
    codice->setMinimumWidth(codice->fontMetrics().horizontalAdvance(QString(16, u'0')) + 12);
    // A tax code beside its check button shows its sixteen characters, widest letters included.
    QWidget *codFisc = control(QStringLiteral("txtCodFisc"));
    codFisc->setMinimumWidth(
        codFisc->fontMetrics().horizontalAdvance(QStringLiteral("MMMWWW00M00W000M")) + 12);
    // The width limits only what is seen at once, about four digits; it does not limit how many
    // can be typed.
    auto *avviso = qobject_cast<QLineEdit *>(control(QStringLiteral("txtAvviso")));
    avviso->setAlignment(Qt::AlignCenter);
    avviso->setMaximumWidth(avviso->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 24);
    // The label finishes the sentence begun by the field's caption: "Avvisa n." 5 "giorni prima
    // della scadenza."
    auto *after = new QLabel(QStringLiteral("giorni prima della scadenza."), this);
    after->setObjectName(QStringLiteral("lblAvvisoGiorni"));
    // These are grid positions, not the table's: the notice of table row 2 has its box on grid row
    // 5, and the month of table row 1 on grid row 3. Moving either field in spec() means moving
    // the label beside it here.
    cardGrid()->addWidget(after, 5, 1, 1, 2);

    // The open year beside the month, in the date group.
    auto *lblAnno = findChild<QLabel *>(QStringLiteral("lblAnno"));
    // The label already exists and is only moved into the grid. "ANNO" stands there until
    // btnApriClick writes the year, which checkDate later uses as the last part of the date.
    lblAnno->setText(QStringLiteral("ANNO"));
    lblAnno->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblAnno->show();
    cardGrid()->addWidget(lblAnno, 3, 2);

    // Moves the finished card into its own panel and creates the year box, the calendar and the
    // banners. It must run before the window is first shown, because showEvent uses those widgets.
    wrapPanels();
    // The window opens on the start panel, a small chooser; only the card takes the screen.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    onClick(QStringLiteral("impPag"), [this] { impPagClick(); });
    onClick(QStringLiteral("impMag"), [this] { impMagClick(); });
    onClick(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    // The path is read at each click, not when the handler is set, so the list gets the year open
    // at that moment.
    onClick(QStringLiteral("cmdDaConfermare"),
            [this] { CardDialogs::open<TfrmDaConfermare>(this, this, archivePath()); });
    onClick(QStringLiteral("cmdDaEffettuare"),
            [this] { CardDialogs::open<TfrmConfermati>(this, this, archivePath()); });
    onClick(QStringLiteral("cmdEffettuate"),
            [this] { CardDialogs::open<TfrmNonConfermati>(this, this, archivePath()); });
    onClick(QStringLiteral("cmdEsporta"),
            [this] { CardDialogs::open<TfrmExpScadenzario>(this, archivePath()); });
    // cmdImporta is the print preview, captioned "Anteprima"; the imports are impPag and impMag.
    onClick(QStringLiteral("cmdStampa"), [this] { cmdStampaClick(); });
    onClick(QStringLiteral("cmdImporta"), [this] { cmdImportaClick(); });
}

// Empty until btnApriClick opens a year, then the path of the last year opened.
QString TfrmScadenzario::archivePath() const { return Text::trim(m_archivePath); }

// New keeps the open year and the date and time of the last save.
void TfrmScadenzario::clearCard()
{
    // Read before the base clears the card and written back after it. Without the year in lblAnno,
    // checkDate would build a date such as "05/03/" and refuse it.
    const QString keep[] = {fieldText(QStringLiteral("lblAnno")),
                            fieldText(QStringLiteral("lblData")),
                            fieldText(QStringLiteral("lblOra"))};
    CardWindow::clearCard();
    setFieldText(QStringLiteral("lblAnno"), keep[0]);
    setFieldText(QStringLiteral("lblData"), keep[1]);
    setFieldText(QStringLiteral("lblOra"), keep[2]);
}

// Day and month become empty, so their needs() warnings hold back the copy until both are chosen;
// hour and minutes return to the "00" the table starts them with. lblData and lblOra keep the old
// card's values until checkSave rewrites them.
void TfrmScadenzario::clearForDuplicate()
{
    setFieldText(QStringLiteral("txtGiorno"), QString());
    setFieldText(QStringLiteral("txtMese"), QString());
    setFieldText(QStringLiteral("txtOreApp"), QStringLiteral("00"));
    setFieldText(QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
}

// Day, hour and minutes in two digits. They come after every required field of the table,
// as before: a list's items all have two digits, so a filled list never stops here first.
bool TfrmScadenzario::checkFields()
{
    const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    const QString twoDigits = QStringLiteral(" usando due cifre.");
    const QString day = QStringLiteral("txtGiorno"), hour = QStringLiteral("txtOreApp"),
                  minutes = QStringLiteral("txtMinutiApp");
    // Tests the length only: "5" is stopped and "05" passes. Whether the day exists in its month
    // is left to checkDate.
    auto shortField = [&](const QString &name, const QString &warning) {
        if (fieldText(name).size() >= 2)
            return true;
        Msg::warning(warning);
        control(name)->setFocus();
        return false;
    };
    // The && stops at the first field that fails, so the user gets one warning and the focus stays
    // on that field.
    return shortField(day, need + QStringLiteral("il giorno della scadenza") + twoDigits) &&
           shortField(hour, need + QStringLiteral("l'ora dell'appuntamento") + twoDigits) &&
           shortField(minutes,
                      need + QStringLiteral("i minuti dell'ora dell'appuntamento") + twoDigits);
}

// Builds lblData from day, month and the open year; a month that is not in the list, or a day
// the month does not have, stops the save.
bool TfrmScadenzario::checkDate()
{
    const QString valid = QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario "
                                         "indicare una data valida.");
    const QString month = Schedule::monthNumber(fieldText(QStringLiteral("txtMese")));
    if (month.isEmpty()) {
        Msg::warning(QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + valid);
        control(QStringLiteral("txtMese"))->setFocus();
        return false;
    }
    // Day "29", month "Febbraio" and year "2023" give "29/02/2023", which does not exist and is
    // refused; with 2024 the same choice passes. The two-digit day also keeps the month at the
    // fourth character, where Schedule::sortKey reads it.
    const QString date = fieldText(QStringLiteral("txtGiorno")) + u'/' + month + u'/' +
                         fieldText(QStringLiteral("lblAnno"));
    // Written before the test, so after a refusal lblData holds the date that was refused until
    // the next attempt replaces it.
    setFieldText(QStringLiteral("lblData"), date);
    if (IsDate(date))
        return true;
    Msg::plain(QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.") +
               valid);
    // The month was already recognised above, so the day is the part to correct.
    control(QStringLiteral("txtGiorno"))->setFocus();
    return false;
}

// The checks in their order, then the time and the date the record keeps.
bool TfrmScadenzario::checkSave()
{
    // An empty amount counts as zero and is filled in first, so the size check below and the saved
    // record see "0,00".
    if (fieldText(QStringLiteral("txtCosto")).isEmpty())
        setFieldText(QStringLiteral("txtCosto"), QStringLiteral("0,00"));
    if (!checkFields())
        return false;
    // An amount too large to keep (1e308, twenty digits) is refused as every card refuses it.
    if (Numbers::tooLarge(fieldText(QStringLiteral("txtCosto")))) {
        Msg::warning(Numbers::kTooLargeMessage);
        control(QStringLiteral("txtCosto"))->setFocus();
        return false;
    }
    // Hour "09" and minutes "30" become "09:30", the five characters that the list line reserves
    // for Ora. This is done before the date check, so lblOra is already updated even when the date
    // is then refused.
    setFieldText(QStringLiteral("lblOra"), fieldText(QStringLiteral("txtOreApp")) + u':' +
                                               fieldText(QStringLiteral("txtMinutiApp")));
    return checkDate();
}

// Only the message for a newly inserted card differs; the other messages come from the base.
QString TfrmScadenzario::message(CardMessage which) const
{
    return which == CardMessage::Inserted ? kSavedNew : CardWindow::message(which);
}

void TfrmScadenzario::impPagClick()
{
    // The payer is the customer.
    static const QVector<FieldCopy> payer{FieldCopy::of("txtPagatore", "Cliente"),
                                          FieldCopy::of("txtCodFisc", "CodFisc"),
                                          FieldCopy::of("txtRecapito", "Recapito")};
    // When the picker returns nothing, the card stays as it was. Otherwise only the three fields
    // listed are copied from the customer's record.
    if (const auto chosen = PickerWindow::pick<TfrmTrovaClienti>(this))
        ListTarget::copy(chosen->record, this, payer);
}

// In each pair the card's field comes first and the warehouse column second. txtMarca is the
// exception, filled from two columns, Marca and Modello, because the card keeps make and model in
// one field.
void TfrmScadenzario::impMagClick()
{
    // Nothing records which item was picked: only its texts are copied.
    static const QVector<FieldCopy> item{
        FieldCopy::of("txtCodice", "Codice"),
        FieldCopy::of("txtTipologia", "Tipologia"),
        {QStringLiteral("txtMarca"), {QStringLiteral("Marca"), QStringLiteral("Modello")}},
        FieldCopy::of("txtAccessori", "Accessori"),
        FieldCopy::of("txtDescrizione", "Descrizione"),
        FieldCopy::of("txtFornitore", "Fornitore")};
    if (const auto chosen = PickerWindow::pick<TfrmTrovaMagazzino>(this))
        ListTarget::copy(chosen->record, this, item);
}

void TfrmScadenzario::cmdTrovaClick()
{
    // The search window is a local object, destroyed when this method returns, so it lives only as
    // long as run() does.
    TfrmTrovaScadenzario search(this, this, archivePath());
    CardDialogs::run(search);
}

// Printing and the preview show the amount: a text that is not a number stops them.
void TfrmScadenzario::cmdStampaClick()
{
    if (!numbersReady())
        return;
    // The record is taken from the card as it stands on screen, so changes not yet saved are
    // printed too.
    ScheduleReport::output(currentRecord(), ScheduleReport::Print, this);
}

void TfrmScadenzario::cmdImportaClick()
{
    if (!numbersReady())
        return;
    // Same record and same check as printing; only the output differs, so the preview shows what
    // would be printed.
    ScheduleReport::output(currentRecord(), ScheduleReport::Preview, this);
}
