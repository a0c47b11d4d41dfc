#include "schedule/TfrmScadenzario.h"

#include "common/CardInput.h"
#include "common/FormBinder.h"
#include "common/Layouts.h"
#include "common/RecordFile.h"
#include "common/Text.h"
#include "contacts/TfrmTrovaClienti.h"
#include "schedule/ScheduleExports.h"
#include "schedule/ScheduleLists.h"
#include "schedule/ScheduleReport.h"
#include "schedule/ScheduleRules.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "warehouse/WarehouseInput.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

TfrmScadenzario *frmScadenzario = nullptr;

const QString TfrmScadenzario::kCaption =
    QStringLiteral(" Rudadava Quorvana 3.0 - Scadenze e appuntamenti");
const QString TfrmScadenzario::kSavedNew =
    QStringLiteral("La scheda corrente è stata salvata in archivio.");

namespace {

using K = CardFieldKind;
using namespace CardInput;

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

const CardSpec &spec()
{
    static const CardSpec s{
        &Layouts::schedule(),
        " Rudadava Quorvana 3.0 - Scadenze e appuntamenti",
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
            // The four date and time combos are chosen from their lists (see setUpCombos).
            {"txtGiorno", "Giorno:", 1, 0, 1, 0, K::Province},
            {"txtMese", "Mese:", 1, 1, 1, 0, K::Province},
            {"txtOreApp", "Ore:", 1, 3, 1, 0, K::Province, nullptr, nullptr, "00"},
            {"txtMinutiApp", "Minuti:", 1, 4, 1, 0, K::Province, nullptr, nullptr, "00"},
            {"txtAvviso", "Avvisa n.", 2, 0, 1, Digits},
            {"chkDaConfermare", "Appuntamento da confermare", 2, 3, 1, 0, K::Check},
            {"chkEffettuata", "Pagamento effettuato", 2, 4, 2, 0, K::Check},
            {"txtPagatore", "Pagatore:", 3, 0, 3, 0, K::Edit, "impPag", "Importa Cliente"},
            {"txtCodFisc", "Codice fiscale:", 3, 3, 1, Upper | Trim | OnRelease, K::Edit,
             "btnCodFisc", "Controlla"},
            {"txtRecapito", "Recapito preferenziale:", 3, 4, 2},
            {"txtCodice", "Codice articolo:", 4, 0, 2, 0, K::Edit, "impMag", "Importa articolo"},
            {"txtTipologia", "Tipologia:", 4, 2, 2},
            {"txtMarca", "Marca e modello:", 4, 4, 2},
            {"txtDescrizione", "Descrizione:", 5, 0, 6},
            {"txtAccessori", "Accessori:", 6, 0, 3},
            {"txtFornitore", "Fornitore:", 6, 3, 3},
            {"txtBeneficiario", "Beneficiario:", 7, 0, 3},
            {"txtDettagli", "Causale scadenza:", 7, 3, 3},
            {"txtOfficina", "Modalità di pagamento:", 8, 0, 3},
            {"txtCosto", "Importo in euro:", 8, 3, 1, DigitsComma, K::Edit, nullptr, nullptr,
             "0,00"},
            {"txtContatto", "Estremi ricevuta:", 8, 4, 2},
            {"txtNote", "Note:", 9, 0, 6},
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

const char *const kCombos[] = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp"};

QStringList numbers(int from, int to)
{
    QStringList items;
    for (int n = from; n <= to; ++n)
        items << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return items;
}

// The date and time combos take their values from their lists only: typing is refused but
// for the editing keys, and leaving one whose text is not exactly an item of its list
// empties it.
class ListOnlyFilter : public QObject
{
public:
    explicit ListOnlyFilter(QComboBox *combo) : QObject(combo), m_combo(combo) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            return refuses(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason &&
            m_combo->findText(Text::trim(m_combo->currentText()), Qt::MatchExactly |
                                                                     Qt::MatchCaseSensitive) < 0)
            m_combo->setEditText(QString());
        return false;
    }

private:
    static bool refuses(const QKeyEvent *key)
    {
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up: // Up, Down and F4 choose from the list
        case Qt::Key_Down:
        case Qt::Key_F4:
            return false;
        default:
            return true;
        }
    }
    QComboBox *m_combo;
};

} // namespace

TfrmScadenzario::TfrmScadenzario(QWidget *parent) : CardWindow(spec(), parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setUpCombos();
    auto *costo = qobject_cast<QLineEdit *>(control(QStringLiteral("txtCosto")));
    costo->setAlignment(Qt::AlignRight);
    // The amount rule of the item card: empty -> "0,00", else four decimals at most.
    WarehouseInput::normaliseOnLeave(costo, &WarehouseInput::amountText);
    auto *avviso = qobject_cast<QLineEdit *>(control(QStringLiteral("txtAvviso")));
    avviso->setAlignment(Qt::AlignCenter);
    avviso->setMaximumWidth(avviso->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 24);
    auto *after = new QLabel(QStringLiteral("giorni prima della scadenza."), this);
    after->setObjectName(QStringLiteral("lblAvvisoGiorni"));
    cardGrid()->addWidget(after, 5, 1, 1, 2);

    // The open year beside the month, in the date group.
    auto *lblAnno = findChild<QLabel *>(QStringLiteral("lblAnno"));
    lblAnno->setText(QStringLiteral("ANNO"));
    lblAnno->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblAnno->show();
    cardGrid()->addWidget(lblAnno, 3, 2);

    wrapPanels();
    // The save message and the date checks are the schedule's own.
    if (auto *salva = qobject_cast<QAbstractButton *>(control(QStringLiteral("cmdSalva")))) {
        salva->disconnect(this);
        onClick(QStringLiteral("cmdSalva"), [this] { saveCard(); });
    }
    onClick(QStringLiteral("impPag"), [this] { impPagClick(); });
    onClick(QStringLiteral("impMag"), [this] { impMagClick(); });
    onClick(QStringLiteral("cmdTrova"), [this] { cmdTrovaClick(); });
    onClick(QStringLiteral("cmdDaConfermare"),
            [this] { CardDialogs::open<TfrmDaConfermare>(this); });
    onClick(QStringLiteral("cmdDaEffettuare"), [this] { CardDialogs::open<TfrmConfermati>(this); });
    onClick(QStringLiteral("cmdEffettuate"), [this] { CardDialogs::open<TfrmNonConfermati>(this); });
    onClick(QStringLiteral("cmdEsporta"), [this] { CardDialogs::open<TfrmExpScadenzario>(this); });
    onClick(QStringLiteral("cmdStampa"), [this] { cmdStampaClick(); });
    onClick(QStringLiteral("cmdImporta"), [this] { cmdImportaClick(); });
}

// The card base offers only the province combo: its items are replaced by the date and time
// lists, and the list-only rule is installed here.
void TfrmScadenzario::setUpCombos()
{
    const QStringList lists[] = {numbers(1, 31), Schedule::monthNames(), numbers(0, 23),
                                 numbers(0, 59)};
    for (int i = 0; i < 4; ++i) {
        auto *combo = qobject_cast<QComboBox *>(control(QString::fromLatin1(kCombos[i])));
        combo->clear();
        combo->addItems(lists[i]);
        combo->setCurrentIndex(-1);
        combo->setMaxVisibleItems(12);
        auto *filter = new ListOnlyFilter(combo);
        combo->installEventFilter(filter);
        combo->lineEdit()->installEventFilter(filter);
        const int wide = combo->fontMetrics().horizontalAdvance(
            i == 1 ? QStringLiteral("Settembre") : QStringLiteral("00"));
        combo->setFixedWidth(wide + 48);
    }
    FormBinder::setNamedText(this, QStringLiteral("txtOreApp"), QStringLiteral("00"));
    FormBinder::setNamedText(this, QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
    FormBinder::setNamedText(this, QStringLiteral("txtCosto"), QStringLiteral("0,00"));
}

void TfrmScadenzario::clearComboSelection()
{
    for (const char *name : kCombos) {
        auto *combo = qobject_cast<QComboBox *>(control(QString::fromLatin1(name)));
        const QString text = combo->currentText();
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
}

QString TfrmScadenzario::archivePath() const { return Text::trim(m_lblFile->text()); }

// New keeps the open year and the date and time of the last save.
void TfrmScadenzario::clearCard()
{
    const QString keep[] = {fieldText(QStringLiteral("lblAnno")),
                            fieldText(QStringLiteral("lblData")),
                            fieldText(QStringLiteral("lblOra"))};
    for (const char *name : kCombos)
        qobject_cast<QComboBox *>(control(QString::fromLatin1(name)))->setCurrentIndex(-1);
    CardWindow::clearCard();
    setFieldText(QStringLiteral("lblAnno"), keep[0]);
    setFieldText(QStringLiteral("lblData"), keep[1]);
    setFieldText(QStringLiteral("lblOra"), keep[2]);
}

void TfrmScadenzario::clearForDuplicate()
{
    setFieldText(QStringLiteral("txtGiorno"), QString());
    setFieldText(QStringLiteral("txtMese"), QString());
    setFieldText(QStringLiteral("txtOreApp"), QStringLiteral("00"));
    setFieldText(QStringLiteral("txtMinutiApp"), QStringLiteral("00"));
    clearComboSelection();
}

bool TfrmScadenzario::checkFields()
{
    const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    const QString twoDigits = QStringLiteral(" usando due cifre.");
    const QString day = QStringLiteral("txtGiorno"), hour = QStringLiteral("txtOreApp"),
                  minutes = QStringLiteral("txtMinutiApp");
    auto shortField = [&](const QString &name, const QString &warning) {
        if (fieldText(name).size() >= 2)
            return true;
        Msg::warning(warning);
        control(name)->setFocus();
        return false;
    };
    return require(day, need + QStringLiteral("il giorno della scadenza.")) &&
           shortField(day, need + QStringLiteral("il giorno della scadenza") + twoDigits) &&
           require(QStringLiteral("txtMese"), need + QStringLiteral("il mese della scadenza.")) &&
           require(hour, need + QStringLiteral("l'ora dell'appuntamento.")) &&
           require(minutes, need + QStringLiteral("i minuti dell'ora dell'appuntamento.")) &&
           shortField(hour, need + QStringLiteral("l'ora dell'appuntamento") + twoDigits) &&
           shortField(minutes,
                      need + QStringLiteral("i minuti dell'ora dell'appuntamento") + twoDigits) &&
           require(QStringLiteral("txtAvviso"), need + QStringLiteral("i giorni di preavviso.")) &&
           require(QStringLiteral("txtPagatore"), need + QStringLiteral("il nome del Pagatore.")) &&
           require(QStringLiteral("txtBeneficiario"),
                   need + QStringLiteral("il nome del Beneficiario.")) &&
           require(QStringLiteral("txtDettagli"),
                   need + QStringLiteral("la causale della scadenza."));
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
    const QString date = fieldText(QStringLiteral("txtGiorno")) + u'/' + month + u'/' +
                         fieldText(QStringLiteral("lblAnno"));
    setFieldText(QStringLiteral("lblData"), date);
    if (IsDate(date))
        return true;
    Msg::plain(QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.") +
               valid);
    control(QStringLiteral("txtGiorno"))->setFocus();
    return false;
}

void TfrmScadenzario::saveCard()
{
    clearComboSelection();
    if (fieldText(QStringLiteral("txtCosto")).isEmpty())
        setFieldText(QStringLiteral("txtCosto"), QStringLiteral("0,00"));
    if (!checkFields())
        return;
    setFieldText(QStringLiteral("lblOra"), fieldText(QStringLiteral("txtOreApp")) + u':' +
                                               fieldText(QStringLiteral("txtMinutiApp")));
    if (!checkDate())
        return;
    Record rec(layout());
    storeRecord(rec);
    RecordFile file(archivePath(), layout());
    if (!file.open())
        return archiveFailure();
    const QString shown = Text::trim(lblPosizione->text());
    int number = 0;
    if (shown.isEmpty()) {
        number = file.append(rec);
    } else {
        bool ok = false;
        number = shown.toInt(&ok);
        if (!ok || number < 1 || !file.write(number, rec))
            number = 0;
    }
    if (number == 0)
        return archiveFailure();
    file.close();
    lblPosizione->setText(QString::number(number));
    Msg::information(shown.isEmpty() ? kSavedNew : kSaved);
}

void TfrmScadenzario::impPagClick()
{
    CardDialogs::open<TfrmTrovaClienti>(
        this, {{QStringLiteral("lblMemory"), QStringLiteral("scadenzario")}});
}

void TfrmScadenzario::impMagClick()
{
    CardDialogs::open<TfrmTrovaMagazzino>(
        this, {{QStringLiteral("lblMemory"), QStringLiteral("scadenzario")}});
}

void TfrmScadenzario::cmdTrovaClick()
{
    CardDialogs::open<TfrmTrovaScadenzario>(
        this, {{QStringLiteral("lblMemory"), QStringLiteral("Scadenzario")}});
}

void TfrmScadenzario::cmdStampaClick() { ScheduleReport::output(this, ScheduleReport::Print); }

void TfrmScadenzario::cmdImportaClick() { ScheduleReport::output(this, ScheduleReport::Preview); }
