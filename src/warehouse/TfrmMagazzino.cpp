/*
 * Runs the card on which one warehouse item is edited. spec() describes its commands, fields and
 * hints to the CardWindow base, and the constructor then moves a few widgets, adds the number
 * rules and connects the buttons to their routines. The computed prices, the stock value and the
 * stock total come back through setResult, which refuses a text the field cannot hold. Whether the
 * stock was changed by hand is kept as a property on its edit: clearing or loading a card resets
 * it, and checkSave reads it to decide on rounding. checkSave fills empty numbers, checks them,
 * rounds, then reruns the price and value routines in that order.
 */
#include "warehouse/TfrmMagazzino.h"

#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/core/Text.h"
#include "common/kit/CardInput.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/DesktopOpener.h"
#include "contacts/TfrmTrovaFornitori.h"
#include "warehouse/TfrmDatiPneumatici.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "warehouse/TfrmGiacenza.h"
#include "warehouse/TfrmSottoscorta.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "warehouse/WarehouseInput.h"
#include "warehouse/WarehouseReport.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace {
// A plain array, so that the field table in spec() and the public kCodeRequired share one wording.
// It needs no run-time initialisation, so both can read it whatever is set up first.
const char kCodeRequiredText[] =
    "Attenzione: per salvare la scheda è necessario indicare il codice articolo.";
} // namespace

const QString TfrmMagazzino::kCodeRequired = QString::fromUtf8(kCodeRequiredText);
const QString TfrmMagazzino::kMakeRequired =
    QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario "
                   "compilare il campo relativo alla marca dell'articolo.");
const QString TfrmMagazzino::kWebFailure =
    QStringLiteral("Attenzione: il sistema non permette di collegarsi al motore di ricerca di "
                   "Google.\n\r\n\rAccertarsi che la propria connessione a Internet funzioni "
                   "correttamente.");
// The address without its query: cmdWebClick adds the "q" item for each search.
const QString TfrmMagazzino::kSearchPage = QStringLiteral("https://www.google.com/search");

namespace {

using namespace CardInput;
using K = CardFieldKind;

const char kHelp[] =
    "Il Magazzino raccoglie le schede dei prodotti e dei servizi: per ogni articolo si "
    "registrano i dati di acquisto, i prezzi, la giacenza e la collocazione.\r\n\r\n"
    "Per registrare un nuovo articolo premere Nuovo, compilare la scheda e premere Salva: "
    "l'unico dato richiesto è il codice articolo. Le frecce in basso scorrono le schede in "
    "archivio e Trova cerca una scheda.\r\n\r\n"
    "Duplica copia la scheda corrente, senza allegati, in una nuova scheda; dopo le modifiche "
    "premere Salva per archiviarla.\r\n\r\n"
    "Per ogni articolo si possono indicare il codice, la tipologia, la marca e il modello, la "
    "descrizione, gli accessori, la collocazione in magazzino, il fornitore e il suo recapito, "
    "la data e gli estremi del documento di acquisto; il pulsante accanto al fornitore importa "
    "i dati dall'archivio dei Fornitori.\r\n\r\n"
    "La giacenza indica i pezzi disponibili: i pulsanti + e - la aggiornano aggiungendo o "
    "sottraendo una quantità. Quando un articolo viene importato in un documento la giacenza "
    "viene aggiornata automaticamente.\r\n\r\n"
    "Calcola ricava il prezzo IVA inclusa dal prezzo e dall'aliquota IVA; Calcola valore "
    "moltiplica il costo per la giacenza; Scorpora ricava il prezzo senza IVA dal prezzo IVA "
    "inclusa. Il valore e il prezzo IVA inclusa vengono ricalcolati a ogni Salva.\r\n\r\n"
    "L'avviso sottoscorta indica il numero di pezzi sotto il quale l'articolo è in "
    "esaurimento: il pulsante Sottoscorta elenca tutti i materiali da riordinare.\r\n\r\n"
    "Il campo Tipologia raggruppa gli articoli per categoria e permette inventari "
    "parziali.\r\n\r\n"
    "Il campo Note accoglie ogni altra informazione utile sull'articolo.\r\n\r\n"
    "La ricerca trova le schede anche con parti di parole e combinando più campi; i risultati "
    "possono essere stampati.\r\n\r\n"
    "Il pulsante Web cerca in Internet informazioni sull'articolo in base alla marca e al "
    "modello.\r\n\r\n"
    "Con il pulsante Allega si possono collegare alla scheda fino a tre file; gli allegati "
    "vengono archiviati con il successivo Salva.\r\n\r\n"
    "Ogni scheda può essere stampata o salvata in formato PDF; il pulsante Esporta copia tutte "
    "le schede in archivio in un file di Microsoft Excel.";

constexpr unsigned kWhole = Digits;
// Prices, cost and value accept a comma for the decimals as well as digits, while the fields
// marked kWhole take digits alone when typed. A loaded stock can still hold decimals, because it
// is not typed.
constexpr unsigned kAmount = DigitsComma | Amount;

// checkSave fills these with "0,00" when they are empty and those of kWholes with "0". Between
// them the two lists must cover each edit of kNumeric, or an empty edit would reach its number
// check without a default.
const char *const kAmounts[] = {"txtCosto", "txtValore", "txtPrezzo", "txtPrezzo_con_Iva"};
const char *const kWholes[] = {"txtGiacenza", "txtSottoscorta", "txtPercIva"};
// The user changed the stock since the card was loaded or cleared (a property of the edit).
const char *const kStockTyped = "stockTyped";

// The order decides which edit gets the focus when several are too large: checkSave stops at the
// first one it meets here.
const char *const kNumeric[] = {"txtGiacenza", "txtSottoscorta", "txtCosto",         "txtValore",
                                "txtPrezzo",   "txtPercIva",     "txtPrezzo_con_Iva"};

// Built on the first call and kept until the program ends, so the window can go on using the
// reference, and the warehouse layout is not asked for while the program's globals are still being
// set up. The object names in the table are the keys for control(), fieldText() and onClick(), so
// a renamed entry must be renamed in those calls too.
const CardSpec &spec()
{
    // After the caption, a field gives its row, first column and column span in a grid of six
    // columns. The entries need not follow the rows: txtAccessori is listed early but sits in row
    // 7. btnSottrai is put at row 5, column 1, inside the two columns of txtGiacenza, which works
    // only because placeBeside takes it out of the grid.
    static const CardSpec s{
        &Layouts::warehouse(),
        "Magazzino Prodotti e Servizi",
        QVector<CardCommand>{
            {"cmdNuovo", "Nuovo"},
            {"cmdDuplica", "Duplica"},
            {"cmdSalva", "Salva"},
            {"cmdTrova", "Trova"},
            {"cmdStampa", "Stampa"},
            {"cmdPDF", "PDF"},
            {"cmdFile", "Allega"},
            {"cmdWeb", "Web",
             "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
            {"cmdSottoscorta", "Sottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
            {"cmdEsporta", "Esporta"},
            {"cmdGuida", "Guida"},
            {"cmdEsci", "Esci"},
        },
        QVector<CardField>{
            CardField{"txtCodice", "Codice articolo:", 0, 0, 2}.needs(kCodeRequiredText),
            {"txtTipologia", "Tipologia:", 0, 2, 4},
            {"txtMarca", "Marca:", 1, 0, 2},
            {"txtModello", "Modello:", 1, 2, 2},
            {"btnPneumatici", "Altre informazioni", 1, 4, 2, 0, K::Button},
            // the description is the product's full name: a row of its own
            {"txtDescrizione", "Descrizione:", 2, 0, 6},
            {"txtAccessori", "Accessori:", 7, 0, 3},
            {"txtFornitore", "Fornitore:", 3, 0, 2, 0, K::Edit, "impFornitore", "..."},
            {"txtRecapiti", "Recapito preferenziale:", 3, 2, 2},
            {"txtData", "Data di acquisto:", 4, 0, 2},
            {"txtDocumento", "Estremi documento di acquisto:", 4, 2, 4},
            {"txtOrdine", "Modalità di ordine merce:", 3, 4, 2},
            {"txtGiacenza", "Giacenza:", 5, 0, 2, kWhole, K::Edit, "btnAggiungi", "+", "0"},
            {"btnSottrai", "-", 5, 1, 1, 0, K::Button},
            {"txtSottoscorta", "Avviso sottoscorta n.", 5, 2, 2, kWhole, K::Edit, nullptr, nullptr,
             "0"},
            {"txtCosto", "Costo:", 5, 4, 1, kAmount, K::Edit, nullptr, nullptr, "0,00"},
            {"txtValore", "Valore (costo x giacenza):", 5, 5, 1, kAmount, K::Edit, "btnValore",
             "Calcola valore", "0,00"},
            {"txtPrezzo", "Prezzo:", 6, 0, 1, kAmount, K::Edit, nullptr, nullptr, "0,00"},
            {"txtPercIva", "Perc. IVA:", 6, 1, 1, kWhole, K::Edit, nullptr, nullptr, "0"},
            {"txtPrezzo_con_Iva", "Prezzo con IVA:", 6, 2, 2, kAmount, K::Edit, "btnCalcola",
             "Calcola", "0,00"},
            {"btnScorpora", "Scorpora", 6, 4, 1, 0, K::Button},
            {"txtCollocazione", "Collocazione in magazzino:", 7, 3, 3},
            {"txtNote", "Note:", 8, 0, 6},
        },
        {{"impFornitore", "Importa i dati dall'archivio anagrafico dei Fornitori."},
         {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantità."},
         {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantità."},
         {"btnCalcola", "Calcola il prezzo IVA inclusa dell'articolo corrente in base "
                        "all'aliquota indicata."},
         {"btnScorpora", "Scorpora il prezzo lordo dell'articolo corrente calcolando "
                         "l'imponibile in base all'aliquota IVA indicata."},
         {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il "
                       "costo per la giacenza."},
         {"btnPneumatici", "Registra ulteriori informazioni sul prodotto corrente."}},
        "magazzino",
        "Magazzino Prodotti e Servizi.",
        kHelp,
    };
    return s;
}

// For object names and plain defaults, which are ASCII. A text with accented letters has to go
// through fromUtf8 or a QStringLiteral instead, since each byte becomes one character here.
QString latin(const char *s) { return QString::fromLatin1(s); }

} // namespace

// The base constructor comes first because all that follows looks up widgets by name, and those
// exist only once it has built the card from spec().
TfrmMagazzino::TfrmMagazzino(QWidget *parent) : CardWindow(spec(), parent)
{
    setObjectName(QStringLiteral("frmMagazzino"));
    setArchiveFailureKind(MsgKind::Warning);

    placeBeside();

    // The whole numbers are checked with the amounts, in the card's order.
    QStringList wholes;
    for (const char *name : kWholes)
        wholes << latin(name);
    addNumericEdits(wholes);
    // The alarm level and the VAT rate are made whole whenever the focus leaves them. The stock
    // takes a rule of its own, further down in the loop.
    for (const char *name : kWholes) {
        auto *e = qobject_cast<QLineEdit *>(control(latin(name)));
        if (!e)
            continue;
        if (e->objectName() != QLatin1String("txtGiacenza")) {
            CardInput::normaliseOnLeave(e, CardInput::wholeText);
            continue;
        }
        // A stock left with decimals by an import stays as it is until the user changes it.
        // The mark lives on the edit, and the leave rule reads only the edit: the rule may run
        // while the card is being destroyed (its focus goes), when the card's own members are
        // already gone.
        connect(e, &QLineEdit::textEdited, e, [e] { e->setProperty(kStockTyped, true); });
        // textEdited is emitted for the user's typing but not for setText, so filling the edit
        // from a record does not set the mark. A loaded "2,5" that is only tabbed through stays
        // "2,5"; once the user edits it, the text goes through wholeText on leaving.
        CardInput::normaliseOnLeave(e, [e](const QString &text) {
            return e->property(kStockTyped).toBool() ? CardInput::wholeText(text) : text;
        });
    }

    onClick(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    // The item printed or written as a PDF shows its numbers: a text that is not a number
    // stops both.
    onClick(QStringLiteral("cmdStampa"), [this] {
        if (numbersReady())
            WarehouseReport::send(currentRecord(), ReportTarget::Print, this);
    });
    onClick(QStringLiteral("cmdPDF"), [this] {
        if (numbersReady())
            WarehouseReport::send(currentRecord(), ReportTarget::Pdf, this);
    });
    onClick(QStringLiteral("cmdWeb"), [this] { cmdWebClick(); });
    onClick(QStringLiteral("cmdSottoscorta"), [this] { cmdSottoscortaClick(); });
    onClick(QStringLiteral("cmdEsporta"), [this] { cmdEsportaClick(); });
    onClick(QStringLiteral("impFornitore"), [this] { impFornitoreClick(); });
    onClick(QStringLiteral("btnAggiungi"), [this] { btnAggiungiClick(); });
    onClick(QStringLiteral("btnSottrai"), [this] { btnSottraiClick(); });
    // The result is dropped on a click, as the routine has already told the user what is wrong.
    // checkSave calls the same routine and uses the result to stop the save.
    onClick(QStringLiteral("btnCalcola"), [this] { btnCalcolaClick(); });
    onClick(QStringLiteral("btnScorpora"), [this] { btnScorporaClick(); });
    onClick(QStringLiteral("btnValore"), [this] { btnValoreClick(); });
    onClick(QStringLiteral("btnPneumatici"), [this] { btnPneumaticiClick(); });
}

// The stock's "+" and "-" side by side and alike; "pezzi rimasti." and "%" right after the
// numbers they qualify.
void TfrmMagazzino::placeBeside()
{
    // The "+" button was made together with the stock edit and shares a box with it; that box's
    // layout is where "-" has to go. Both buttons must exist in the table, as the pointers are
    // used without a check.
    auto *plus = findChild<QPushButton *>(QStringLiteral("btnAggiungi"));
    auto *minus = findChild<QPushButton *>(QStringLiteral("btnSottrai"));
    auto *row = qobject_cast<QBoxLayout *>(plus->parentWidget()->layout());
    // Taken out of the grid before it gets its new parent, so that two layouts never manage the
    // same button.
    cardGrid()->removeWidget(minus);
    minus->setParent(plus->parentWidget());
    row->insertWidget(row->indexOf(plus) + 1, minus);
    // Both take the preferred height of "+" as width and height, so a hint 24 pixels high gives
    // two squares of 24 by 24.
    for (QPushButton *b : {plus, minus})
        b->setFixedSize(plus->sizeHint().height(), plus->sizeHint().height());

    // Puts a box in the edit's place in the grid, holding the edit and then its note. The edit
    // must itself be an item of the grid: one that already shares a box with a button would not be
    // found by indexOf.
    auto addNote = [this](const char *field, const char *name, const QString &text) {
        QWidget *edit = control(latin(field));
        QGridLayout *grid = cardGrid();
        int r = 0, c = 0, rows = 0, columns = 0;
        // The position is read before the edit is removed, because afterwards the grid no longer
        // knows its cell or span.
        grid->getItemPosition(grid->indexOf(edit), &r, &c, &rows, &columns);
        grid->removeWidget(edit);
        auto *box = new QWidget(grid->parentWidget());
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(3, 3, 3, 3); // room for the focus frame
        edit->setParent(box);
        h->addWidget(edit);
        auto *note = new QLabel(text, box);
        note->setObjectName(latin(name));
        h->addWidget(note);
        // The stretch takes the spare width, which keeps the note close to the number instead of
        // at the far end of the cell.
        h->addStretch(1);
        grid->addWidget(box, r, c, rows, columns);
    };
    addNote("txtSottoscorta", "lblPezzi", QStringLiteral("pezzi rimasti."));
    addNote("txtPercIva", "lblPercento", QStringLiteral("%"));
}

void TfrmMagazzino::clearCard()
{
    CardWindow::clearCard();
    // Reset after the base has emptied the card, so that a mark from the previous item cannot make
    // the next one's stock be rounded.
    setStockTyped(false);
}

void TfrmMagazzino::loadRecord(const Record &rec)
{
    CardWindow::loadRecord(rec);
    // A stock just read counts as untouched even when it has decimals: saving the card for another
    // reason, such as a new note, leaves a stock of "2,5" as it was.
    setStockTyped(false);
}

void TfrmMagazzino::clearForDuplicate()
{
    CardWindow::clearForDuplicate();
    // These two texts belong to the card being copied, so the duplicate starts with both empty.
    setFieldText(QStringLiteral("lblCartella"), QString());
    setFieldText(QStringLiteral("lblCartellaDesc"), QString());
}

void TfrmMagazzino::stockChanged(const QString &stock)
{
    // Setting the text from code emits no textEdited, so the mark is set by hand. It is set only
    // when the total was accepted; a refused one leaves both the stock and its mark alone. From
    // then on the total is treated like a typed stock and is made whole at the save.
    if (setResult(QStringLiteral("txtGiacenza"), stock))
        setStockTyped(true);
}

bool TfrmMagazzino::stockTyped() const
{
    const QWidget *stock = control(QStringLiteral("txtGiacenza"));
    // A property that was never set reads as an invalid variant, which converts to false, so a new
    // card counts as untouched.
    return stock && stock->property(kStockTyped).toBool();
}

void TfrmMagazzino::setStockTyped(bool typed)
{
    if (QWidget *stock = control(QStringLiteral("txtGiacenza")))
        stock->setProperty(kStockTyped, typed);
}

// The trimmed text of a numeric edit, `empty` when it has none.
QString TfrmMagazzino::number(const QString &name, const char *empty)
{
    // The default is written into the edit and not just returned, so the user sees it and later
    // reads of the field find the same text.
    if (fieldText(name).isEmpty())
        setFieldText(name, latin(empty));
    return fieldText(name);
}

bool TfrmMagazzino::numbersValid(std::initializer_list<const char *> names)
{
    QList<QWidget *> edits;
    for (const char *name : names)
        edits << control(latin(name));
    // The callers return at once on false and show no message of their own.
    return CardInput::numbersValid(edits);
}

// Save has refused every text that is not a number (CardWindow::save) before this runs.
bool TfrmMagazzino::checkSave()
{
    // Defaults go in first, because the check below must find a text in each of the edits.
    for (const char *name : kWholes)
        number(latin(name), "0");
    for (const char *name : kAmounts)
        number(latin(name), "0,00");
    // Every edit now holds a number or one too large to keep: the first of those stops the save
    // before anything is rounded or zeroed, with the focus on it.
    for (const char *name : kNumeric) {
        if (Numbers::fromText(fieldText(latin(name))))
            continue;
        Msg::warning(Numbers::kTooLargeMessage);
        if (QWidget *w = control(latin(name)))
            w->setFocus();
        return false;
    }
    // Reads the optional without a test, which is allowed only because the loop above has returned
    // for any edit without a readable number.
    auto roundWhole = [this](const QString &name) {
        setFieldText(name, Numbers::toText(Rounder(*Numbers::fromText(fieldText(name)), 0)));
    };
    // Rounding comes before the value is computed, so that the value matches the stock being
    // stored: a typed 2,6 becomes 3, and at a cost of 10,00 the value is 30,00, not 26,00. An
    // untouched stock is multiplied with its decimals.
    if (stockTyped())
        roundWhole(QStringLiteral("txtGiacenza"));
    roundWhole(QStringLiteral("txtSottoscorta"));
    // A price or value too large to write stops the save; nothing is stored.
    return btnCalcolaClick() && btnValoreClick();
}

void TfrmMagazzino::cmdTrovaClick()
{
    // Closing the search without a choice gives nothing, and the card stays as it is. The record's
    // number goes along with its data, since the data alone does not tell which record it is.
    if (const auto chosen = PickerWindow::pick<TfrmTrovaMagazzino>(this))
        loadChosen(chosen->record, chosen->number);
}

void TfrmMagazzino::cmdSottoscortaClick() { CardDialogs::open<TfrmSottoscorta>(this, this); }

void TfrmMagazzino::cmdEsportaClick() { CardDialogs::open<TfrmExpMagazzino>(this); }

void TfrmMagazzino::impFornitoreClick()
{
    // The supplier's firm, preferred contact and ordering method.
    static const QVector<FieldCopy> supplier{FieldCopy::of("txtFornitore", "Ditta"),
                                             FieldCopy::of("txtRecapiti", "Recapito"),
                                             FieldCopy::of("txtOrdine", "Ordine")};
    // The pairs above name a card edit and the supplier column that fills it. Without a choice
    // none of the three is touched.
    if (const auto chosen = PickerWindow::pick<TfrmTrovaFornitori>(this))
        ListTarget::copy(chosen->record, this, supplier);
}

void TfrmMagazzino::cmdWebClick()
{
    // Only the make is required. The model may be empty, and the search then uses the make alone.
    if (!require(QStringLiteral("txtMarca"), kMakeRequired))
        return;
    CommandGuard::run(
        QStringLiteral("cmdWebClick"),
        [&] {
            // The query is built as a URL so that a make or model holding "&", "#" or "+"
            // reaches the search whole.
            QUrl url(kSearchPage);
            QUrlQuery query;
            // The value is encoded before it is added, since the query would otherwise take "&" as
            // the start of another item. Make "A&B" with model "C+1" gives A%26B%20C%2B1.
            query.addQueryItem(QStringLiteral("q"),
                               QString(fieldText(QStringLiteral("txtMarca")) + u' ' +
                                       fieldText(QStringLiteral("txtModello")))
                                   .toUtf8()
                                   .toPercentEncoding());
            // The query is passed on in its encoded form and read as such, so %26 does not turn
            // back into a separator on the way.
            url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
            DesktopOpener::open(url);
        },
        [] { Msg::warning(kWebFailure); });
}

void TfrmMagazzino::openStock(const QString &mode)
{
    // The dialog starts from the card's stock: one that is not a number opens nothing.
    if (!numbersValid({"txtGiacenza"}))
        return;
    // An empty stock becomes "0" on the card as well, even if the dialog is then closed without a
    // total.
    const QString stock = number(QStringLiteral("txtGiacenza"), "0");
    // The stock edit is passed as the target so that the dialog can refuse a total longer than it
    // holds while the user can still change the quantity.
    TfrmGiacenza dialog(this, mode, stock, control(QStringLiteral("txtGiacenza")));
    CardDialogs::run(dialog, {{QStringLiteral("lblAggiunta"), mode},
                              {QStringLiteral("txtGiacenza"), stock},
                              {QStringLiteral("txtAggiunta"), QStringLiteral("0")},
                              {QStringLiteral("txtTotale"), stock}});
    // No value means the dialog was closed without "Aggiorna": neither the stock nor its mark
    // changes.
    if (dialog.applied())
        stockChanged(*dialog.applied());
}

void TfrmMagazzino::btnAggiungiClick() { openStock(TfrmGiacenza::kAdd); }
void TfrmMagazzino::btnSottraiClick() { openStock(TfrmGiacenza::kSubtract); }

void TfrmMagazzino::btnPneumaticiClick()
{
    // The card's hidden labels behind the dialog's four edits, in the dialog's order.
    static const char *const labels[4] = {"memConsumo", "memAderenza", "memRumore", "memOnde"};
    TfrmDatiPneumatici::Values values;
    CardDialogs::Texts handed;
    // One index ties the label, the dialog's edit and the value together, here and when the values
    // come back. The three lists must keep the same order, or a text would end up under another
    // label.
    for (int i = 0; i < 4; ++i) {
        values[i] = fieldText(latin(labels[i]));
        handed.append({latin(TfrmDatiPneumatici::kEdits[i]), values[i]});
    }
    TfrmDatiPneumatici dialog(this, values);
    CardDialogs::run(dialog, handed);
    // The four labels are rewritten together, and only when the dialog applied its values;
    // otherwise the card keeps the earlier ones.
    if (const auto &applied = dialog.applied())
        for (int i = 0; i < 4; ++i)
            setFieldText(latin(labels[i]), (*applied)[i]);
}

// A price or rate that is not a number is refused with the focus on it, and nothing changes;
// one too large to read resets the three prices, as it always did.
bool TfrmMagazzino::btnCalcolaClick()
{
    if (!numbersValid({"txtPrezzo", "txtPercIva"}))
        return false;
    const auto net = Numbers::fromText(number(QStringLiteral("txtPrezzo"), "0,00"));
    const auto rate = Numbers::fromText(number(QStringLiteral("txtPercIva"), "0"));
    // Called for its effect alone: an empty price with VAT gets "0,00", so the field shows a
    // number even when the result is refused below.
    number(QStringLiteral("txtPrezzo_con_Iva"), "0,00");
    if (!net || !rate) {
        Msg::warning(QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente "
                                    "il prezzo e l'aliquota IVA prima di premere il pulsante "
                                    "Calcola."));
        setFieldText(QStringLiteral("txtPrezzo"), QStringLiteral("0,00"));
        setFieldText(QStringLiteral("txtPercIva"), QStringLiteral("0"));
        setFieldText(QStringLiteral("txtPrezzo_con_Iva"), QStringLiteral("0,00"));
        if (QWidget *w = control(QStringLiteral("txtPrezzo_con_Iva")))
            w->setFocus();
        return false;
    }
    // The rate is a percentage: a price of 100,00 at 22 gives a tax of 22 and a price with VAT of
    // 122,00. The sum is rounded once, at the end, and not the tax on its own.
    const double tax = *net * *rate / 100;
    return setResult(QStringLiteral("txtPrezzo_con_Iva"), WarehouseInput::money2(*net + tax));
}

bool TfrmMagazzino::btnScorporaClick()
{
    if (!numbersValid({"txtPercIva", "txtPrezzo_con_Iva"}))
        return false;
    const auto rate = Numbers::fromText(number(QStringLiteral("txtPercIva"), "0"));
    const auto gross = Numbers::fromText(number(QStringLiteral("txtPrezzo_con_Iva"), "0,00"));
    // A rate of -100 would make the divisor below zero, so it is turned away together with the
    // numbers that cannot be read.
    if (!rate || !gross || *rate == -100) {
        Msg::warning(QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente "
                                    "il prezzo IVA inclusa e l'aliquota IVA prima di premere il "
                                    "pulsante Scorpora."));
        setFieldText(QStringLiteral("txtPrezzo"), QStringLiteral("0,00"));
        setFieldText(QStringLiteral("txtPercIva"), QStringLiteral("0"));
        setFieldText(QStringLiteral("txtPrezzo_con_Iva"), QStringLiteral("0,00"));
        if (QWidget *w = control(QStringLiteral("txtPrezzo_con_Iva")))
            w->setFocus();
        return false;
    }
    // The inverse of btnCalcolaClick: 122,00 at 22 is 12200 / 122, which gives 100,00.
    const double net = (*gross * 100) / (100 + *rate);
    // The price goes first. If it is refused, the rate is not rewritten either and the card keeps
    // its earlier figures.
    if (!setResult(QStringLiteral("txtPrezzo"), WarehouseInput::money2(net)))
        return false;
    setFieldText(QStringLiteral("txtPercIva"), Numbers::toText(*rate));
    return true;
}

bool TfrmMagazzino::btnValoreClick()
{
    // A cost or stock that is not a number is refused, never taken as 0.
    if (!numbersValid({"txtGiacenza", "txtCosto"}))
        return false;
    // Local copies, because stockValue can change the two texts it is given. They are compared
    // with the fields afterwards to see what it changed.
    QString cost = fieldText(QStringLiteral("txtCosto"));
    QString stock = fieldText(QStringLiteral("txtGiacenza"));
    number(QStringLiteral("txtValore"), "0,00");
    const QString value = WarehouseInput::stockValue(cost, stock);
    // Only what the routine changed is written back: a loaded text stays as it stands.
    if (cost != fieldText(QStringLiteral("txtCosto")))
        setFieldText(QStringLiteral("txtCosto"), cost);
    // Written straight to the field, without setting the mark: a change made by the calculation
    // does not count as the user changing the stock.
    if (stock != fieldText(QStringLiteral("txtGiacenza")))
        setFieldText(QStringLiteral("txtGiacenza"), stock);
    // The value is cost times stock, so 12,50 with 4 pieces gives 50,00. False means it did not
    // fit; checkSave then stops the save.
    return setResult(QStringLiteral("txtValore"), value);
}

bool TfrmMagazzino::setResult(const QString &name, const QString &amount)
{
    // A result with no text (too large) is refused; the field keeps what it showed.
    if (amount.isEmpty()) {
        Msg::warning(Numbers::kTooLargeMessage);
        return false;
    }
    // So is one longer than its field, with the field's limit and the focus on it: never cut.
    QWidget *field = control(name);
    // A QLineEdit cuts a text set from code at its maximum length without a word, so 11 characters
    // in a field of 10 would lose the last digit and show another amount. The length is therefore
    // compared before the text is set; exactly 10 still fits.
    if (const QLineEdit *line = CardInput::lineEditOf(field);
        line && amount.size() > line->maxLength()) {
        Msg::warning(CardInput::tooLargeFor(field));
        field->setFocus();
        return false;
    }
    setFieldText(name, amount);
    return true;
}
