/*
 * Lists the work sheets that match a customer, a serial number and a period, with the sum of their
 * amounts. fill() builds the filter from the request, resets the counters and starts refill(),
 * which reaches selects() for the records; selects() both decides on a record and adds its amount,
 * so list and total come from the same pass. The labels are then written from these results, and
 * printing reads customer, period and total back from the labels.
 */
#include "worksheets/TfrmRiepCosti.h"
#include "common/kit/ListLineView.h"

#include "common/core/Layouts.h"
#include "common/core/SkippedNote.h"
#include "common/core/Text.h"
#include "common/dialogs/CardDialogs.h"
#include "common/report/ListReport.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/Messages.h"
#include "worksheets/WorkSheetList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

ListSpec summarySpec()
{
    ListSpec s;
    s.layout = &Layouts::workSheet();
    s.line = WorkSheetList::lineLayout();
    s.caption = QStringLiteral(" Rudadava Quorvana 3.0 - Riepilogo Schede di Lavoro");
    s.sorted = true;
    return s;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    if (bold)
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

} // namespace

const QString TfrmRiepCosti::kUnreadable =
    QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

const QString TfrmRiepCosti::kHelpText = QStringLiteral(
    "Il riepilogo è un prospetto degli incassi ricevuti per interventi di riparazione o di "
    "assistenza tecnica in un qualsiasi intervallo di tempo, per nome del Cliente o per numero "
    "di matricola dell'impianto.\r\n\r\n"
    "Per richiederlo, scegliere l'anno nell'ambiente Schede di Lavoro, indicare il Cliente e/o "
    "la matricola e l'intervallo di tempo, quindi premere il pulsante Visualizza "
    "riepilogo.\r\n\r\n"
    "Ogni voce dell'elenco riporta il numero e la data della scheda, il Cliente, il recapito "
    "telefonico preferenziale, la marca e il modello dell'impianto e l'importo; in basso compare "
    "il totale degli importi fatturati.\r\n\r\n"
    "Lasciando in bianco i campi di ricerca si ottiene il riepilogo di tutti i Clienti; il "
    "riepilogo può essere stampato con il pulsante Stampa riepilogo.");

TfrmRiepCosti::TfrmRiepCosti(IncomeSummaryRequest request, QWidget *entryWindow)
    : ListWindow(summarySpec(), entryWindow), m_request(std::move(request))
{
    setWindowState(Qt::WindowMaximized);
    QWidget *panel = resultsPanel();
    // The cast is unchecked: the base window's panel must already have a QVBoxLayout.
    auto *v = static_cast<QVBoxLayout *>(panel->layout());
    auto *top = new QHBoxLayout;
    top->addWidget(label(panel, "lblCliente", QStringLiteral("Cliente selezionato:")));
    titTipologia = label(panel, "titTipologia", QString(), true);
    top->addWidget(titTipologia, 1);
    auto *help = new QPushButton(QStringLiteral("Guida"), panel);
    help->setObjectName(QStringLiteral("imgGuida"));
    // Push buttons in a QDialog are auto-default, so without this Enter could open the help.
    help->setAutoDefault(false);
    help->setCursor(Qt::PointingHandCursor);
    top->addWidget(help);
    v->insertLayout(0, top);

    auto *totals = new QHBoxLayout;
    totals->addWidget(label(panel, "lblTitIntervallo", QStringLiteral("Intervallo selezionato:")));
    lblIntervallo = label(panel, "lblIntervallo", QString(), true);
    totals->addWidget(lblIntervallo);
    totals->addStretch();
    totals->addWidget(label(panel, "lblTitTotCosti", QStringLiteral("Totale importi fatturati:")));
    lblTotCosti = label(panel, "lblTotCosti", QStringLiteral("0,00"), true);
    totals->addWidget(lblTotCosti);
    // Inserting at count() - 1 keeps the panel's last item at the bottom: [top, list, last]
    // becomes [top, list, totals, last], and the note below then goes between totals and last.
    v->insertLayout(v->count() - 1, totals);
    // Sheets the total leaves out, named only when there are any.
    lblNonConteggiate = label(panel, "lblNonConteggiate", QString(), true);
    // This replaces the style sheet set by label(), so bold has to be repeated.
    lblNonConteggiate->setStyleSheet(QStringLiteral("color: #8b0000; font-weight: bold;"));
    lblNonConteggiate->hide();
    v->insertWidget(v->count() - 1, lblNonConteggiate);
    lblConta = label(panel, "lblConta", QStringLiteral("0"));
    lblConta->hide();

    // Nothing is loaded from this list: a double-click does nothing and the hint goes.
    disconnect(list(), &QListView::doubleClicked, this, nullptr);
    if (auto *hint = findChild<QLabel *>(QStringLiteral("lblRigo03")))
        hint->hide();
    // Unlike the hint, this button and btnChiudi are used without a null check, so the base window
    // must create both under these names.
    auto *stampa = findChild<QPushButton *>(QStringLiteral("btnStampa"));
    stampa->setText(QStringLiteral("Stampa riepilogo"));
    // Removes the button's existing connections to this window, so that a click runs
    // btnStampaClick() alone.
    stampa->disconnect(this);
    connect(stampa, &QPushButton::clicked, this, &TfrmRiepCosti::btnStampaClick);
    auto *esci = findChild<QPushButton *>(QStringLiteral("btnChiudi"));
    esci->setObjectName(QStringLiteral("btnEsci"));
    esci->setText(QStringLiteral("Esci"));
    connect(help, &QPushButton::clicked, this, &TfrmRiepCosti::imgGuidaClick);
}

QString TfrmRiepCosti::archivePath() const { return Text::trim(m_request.archivePath); }

// Runs once per record during refill(). It is const in the base class, which is why the total and
// the skipped count are mutable.
bool TfrmRiepCosti::selects(const ListRecord &rec) const
{
    // Without a filter, before fill() has run, no sheet is listed.
    if (!m_filter)
        return false;
    using Verdict = IncomeSummary::Filter::Verdict;
    const Verdict v =
        m_filter->judge(rec.text(QStringLiteral("Cliente")), rec.text(QStringLiteral("Matricola")),
                        rec.text(QStringLiteral("Data")));
    if (v == Verdict::Out)
        return false;
    // Sheets outside the filter have already returned, so only matching ones count as skipped. A
    // bad date short-circuits the test, and its amount never reaches the total.
    if (v == Verdict::BadDate || !m_total.add(rec.text(QStringLiteral("TotFattura")))) {
        ++m_skipped;
        return false;
    }
    lblTotCosti->setText(m_total.running());
    return true;
}

bool TfrmRiepCosti::fill()
{
    // Set before the attempt, so a failed fill also counts and showEvent() neither repeats it nor
    // shows the message again.
    m_filled = true;
    const QString &customer = m_request.customer;
    const QString start = Text::trim(m_request.start);
    const QString end = Text::trim(m_request.end);
    // The filter, total and skipped count must be reset before refill(), because selects() uses
    // them; a second fill() would otherwise add to the old total.
    m_filter.emplace(customer, m_request.serial, textToDate(start), textToDate(end));
    m_total = {};
    m_skipped = 0;
    lblConta->setText(QString::number(m_filter->filledCount()));
    const QString shown = Text::trim(customer);
    titTipologia->setText(shown.isEmpty() ? QStringLiteral("- - -") : shown);
    lblTotCosti->clear();
    // Stays false unless refill() completes and returns true, so an interrupted fill is reported
    // as a failure.
    bool filled = false;
    CommandGuard::run(QStringLiteral("fill"), [&] { filled = refill(); }); // through selects()
    lblIntervallo->setText(QStringLiteral("Dal   ") + start + QStringLiteral("   al   ") + end);
    lblTotCosti->setText(m_total.text());
    // Has to follow refill(), which is where m_skipped is counted; an empty note keeps the label
    // hidden.
    const QString note =
        SkippedNote::text(m_skipped, SkippedNote::kSheets, SkippedNote::kDateOrAmount);
    lblNonConteggiate->setText(note);
    lblNonConteggiate->setVisible(!note.isEmpty());
    return filled;
}

// The entry window fills the summary before showing it, so that an archive that cannot be read
// shows only the summary's own message; a summary shown unfilled fills itself.
void TfrmRiepCosti::showEvent(QShowEvent *event)
{
    // Calls QDialog's handler directly, so any show handling in the classes between is bypassed.
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window;
    // they must not refill the list or move the focus.
    if (event->spontaneous())
        return;
    if (!m_filled && !fill()) {
        // Emitted first, so the entry window's waiting line can go before the message appears.
        emit waitOver();
        Msg::plain(kUnreadable);
    }
    if (auto *find = findChild<QWidget *>(QStringLiteral("txtTrova")))
        find->setFocus();
}

void TfrmRiepCosti::btnStampaClick()
{
    // The report engine reports its own failures.
    CommandGuard::run(QStringLiteral("btnStampaClick"), [&] {
        const QStringList shown = lines();
        if (shown.isEmpty()) {
            Msg::warning(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non "
                                        "contiene nessuna voce."));
            return;
        }
        if (!Msg::question(QStringLiteral("Si vuole stampare il presente riepilogo?")))
            return;
        // The three closing lines are added to a copy of the list lines, so the list on screen is
        // unchanged.
        ListReport::print(
            QStringLiteral("Riepilogo Schede di Lavoro - Cliente: ") + titTipologia->text(),
            shown +
                QStringList{QStringLiteral("- - - - - - - - - - - - - - - -"),
                            QStringLiteral("INTERVALLO SELEZIONATO:    ") + lblIntervallo->text(),
                            QStringLiteral("TOTALE IMPORTI FATTURATI:  € ") + lblTotCosti->text()},
            this);
    });
}

void TfrmRiepCosti::imgGuidaClick()
{
    CardDialogs::help(this, QStringLiteral("Riepilogo Schede di Lavoro."), kHelpText);
}

// QDialog's accept() and reject() both end here. After an unreadable archive waitOver() has
// already been emitted once, so its receivers must accept it twice.
void TfrmRiepCosti::done(int result)
{
    emit waitOver();
    ListWindow::done(result);
}
