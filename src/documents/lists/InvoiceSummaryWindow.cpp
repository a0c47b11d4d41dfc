/*
 * Shows the summary of issued invoices for a month, a quarter or the whole year. A variant with
 * periods opens as a small selection panel, and its button computes the list and swaps the panel
 * for the results. A variant without periods is the yearly one: its computation starts on another
 * thread during construction and is collected when the window first shows. Both ways meet in
 * btnVisualizzaClick(), which runs compute() and reveals the results only if it succeeds. The
 * combo box exists only for variants with periods, and year(), months() and showEvent() tell the
 * two apart by the selection widgets.
 */
#include "documents/lists/InvoiceSummaryWindow.h"

#include "common/core/FailureLog.h"
#include "common/core/Text.h"
#include "common/kit/Controls.h"
#include "common/seams/CommandGuard.h"
#include "documents/lists/InvoiceSummary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <system_error>

namespace {

// The rows of totals must stay in the order of InvoiceSummary::Amount, because totalTexts()
// returns bare texts that are matched to them by position.
TotalsListSpec summarySpec(const SummaryVariant &v)
{
    TotalsListSpec s;
    s.objectName = v.objectName;
    s.caption = v.caption;
    s.titleCaption = QStringLiteral("Tipologia riepilogo:");
    s.designTitle = v.designTitle;
    s.printTitle = QStringLiteral("Tipologia riepilogo: ");
    s.printButton = QStringLiteral("Stampa riepilogo");
    s.designCounter = QStringLiteral("Il presente riepilogo contiene 0 fatture.");
    // One name yields both widgets of a row: "TotImposta" gives "lblTotImposta" and
    // "infTotImposta".
    auto row = [](const char *name, const char *caption, const char *printed) {
        const QString n = QString::fromLatin1(name);
        return TotalRow{QStringLiteral("lbl") + n, QStringLiteral("inf") + n,
                        QString::fromLatin1(caption), QString::fromLatin1(printed)};
    };
    // The printed captions are 14 characters wide.
    s.totals = {row("TotImponibile", "Imponibile:", "Imponibile:   "),
                row("TotImposta", "Imposta:", "Imposta:      "),
                row("TotEsente", "Esente:", "Esente:       "),
                {QStringLiteral("lblTotale"), QStringLiteral("infTotale"),
                 QStringLiteral("TOTALE:"), QStringLiteral("TOTALE:       ")}};
    s.helpTitle = QStringLiteral("Riepiloghi fatture emesse.");
    s.helpText = InvoiceSummaryWindow::helpText();
    return s;
}

} // namespace

// startEarly() reads the same variant and archive that the other arguments move. That works in any
// order of evaluation because the private constructor takes them by rvalue reference: nothing is
// moved out until its initialisers run. Taking them by value there would break this.
InvoiceSummaryWindow::InvoiceSummaryWindow(SummaryVariant variant, YearArchive archive,
                                           QWidget *parent)
    : InvoiceSummaryWindow(startEarly(variant, archive), std::move(variant), std::move(archive),
                           parent)
{
}

InvoiceSummaryWindow::Early InvoiceSummaryWindow::startEarly(const SummaryVariant &variant,
                                                             const YearArchive &archive)
{
    const QString path = Text::trim(archive.path);
    if (!variant.periods.isEmpty() || path.isEmpty())
        return {};
    try {
        // The thread gets its own copies of path and year and touches nothing of the window. A
        // future from std::async waits for its thread when destroyed, so closing the window early
        // waits for the reading to end.
        return std::async(std::launch::async, [path, year = Text::trim(archive.year)] {
            std::pair<bool, InvoiceSummary::Result> out;
            out.first = InvoiceSummary::computeFile(path, year, 1, 12, out.second);
            return out;
        });
    } catch (const std::system_error &) {
        // No thread left to start: the summary is worked out when the window shows.
        FailureLog::caught(QStringLiteral("start the yearly summary"));
        return {};
    }
}

// The base class is built first, so summarySpec() reads the variant before m_variant takes it
// over.
InvoiceSummaryWindow::InvoiceSummaryWindow(Early early, SummaryVariant &&variant,
                                           YearArchive &&archive, QWidget *parent)
    : TotalsListWindow(summarySpec(variant), parent), m_variant(std::move(variant)),
      m_archive(std::move(archive)), m_early(std::move(early))
{
    if (m_variant.periods.isEmpty())
        return;
    m_panSelezione = buildSelection();
    mainLayout()->insertWidget(0, m_panSelezione, 1);
    resultsPanel()->hide();
    // The choice of the period is a small window; the list it leads to takes the room the
    // list window takes.
    m_resultState = windowState();
    // Noted before the window shrinks; btnVisualizzaClick() gives this size and state back to the
    // results.
    m_resultSize = size();
    setWindowState(Qt::WindowNoState);
    // Takes the larger of the two hints in each direction, plus a margin: 420x200 and 440x180 give
    // 440x200, then 464x224.
    resize(m_panSelezione->sizeHint().expandedTo(m_panSelezione->minimumSizeHint()) +
           QSize(24, 24));
}

QWidget *InvoiceSummaryWindow::buildSelection()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panSelezione"));
    auto *outer = new QHBoxLayout(panel);
    auto *box = new QWidget(panel);
    box->setMinimumWidth(420);
    box->setMaximumWidth(560);
    outer->addStretch();
    outer->addWidget(box);
    outer->addStretch();
    auto *v = new QVBoxLayout(box);
    v->addStretch();
    m_lblAnno = new QLabel(Text::trim(m_archive.year), box);
    m_lblAnno->setObjectName(QStringLiteral("lblAnno"));
    QFont big(QStringLiteral("DejaVu Sans"));
    big.setPointSize(22);
    big.setBold(true);
    m_lblAnno->setFont(big);
    m_lblAnno->setAlignment(Qt::AlignCenter);
    v->addWidget(m_lblAnno);
    v->addWidget(Controls::label(box, QStringLiteral("lblSelezione"), m_variant.prompt, true));
    auto *row = new QHBoxLayout;
    m_cboSelezione = new QComboBox(box);
    m_cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    // The periods must be in calendar order, since months() works from the index and not from the
    // text.
    m_cboSelezione->addItems(m_variant.periods);
    auto *visualizza =
        Controls::button(box, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    row->addWidget(m_cboSelezione, 1);
    row->addWidget(visualizza);
    v->addLayout(row);
    auto *icons = new QHBoxLayout;
    auto *guida = Controls::imageButton(box, QStringLiteral("icoGuida"), QStringLiteral("Guida"));
    auto *esci = Controls::imageButton(box, QStringLiteral("icoEsci"), QStringLiteral("Esci"));
    icons->addWidget(guida);
    icons->addStretch();
    icons->addWidget(esci);
    v->addLayout(icons);
    v->addStretch();
    connect(visualizza, &QPushButton::clicked, this, &InvoiceSummaryWindow::btnVisualizzaClick);
    connect(guida, &QToolButton::clicked, this, &TotalsListWindow::imgGuidaClick);
    connect(esci, &QToolButton::clicked, this, &QDialog::reject);
    return panel;
}

// Static because summarySpec() needs it before the window exists. The text quotes button captions,
// so a renamed button needs a change here too.
QString InvoiceSummaryWindow::helpText()
{
    return QStringLiteral(
        "Rudadava Quorvana 3.0 offre i riepiloghi mensili, trimestrali e annuali delle fatture "
        "emesse, richiamabili dall'archivio fatture con i pulsanti Mese, Trimestre e "
        "Anno.\r\n\r\n"
        "Scelto un mese o un trimestre dell'archivio annuale aperto (per il riepilogo annuale "
        "non occorre alcuna scelta), il pulsante Visualizza elenca tutti i documenti fiscali "
        "dell'intervallo con i totali dell'imponibile, dell'imposta, delle operazioni esenti "
        "IVA e dell'importo lordo.\r\n\r\n"
        "La barra di ricerca trova una fattura nell'elenco, per esempio dal nome del Cliente; "
        "facendo di nuovo clic su Trova ci si sposta sulla successiva.\r\n\r\n"
        "Il pulsante Stampa riepilogo stampa il riepilogo visualizzato.");
}

QString InvoiceSummaryWindow::year() const
{
    // With a selection panel the year comes from the label, so the year computed is the one the
    // user sees.
    return Text::trim(m_lblAnno ? m_lblAnno->text() : m_archive.year);
}

std::pair<int, int> InvoiceSummaryWindow::months() const
{
    if (!m_cboSelezione)
        return {1, 12};
    // Twelve months or four quarters: each choice spans 12 / count months.
    const int span = 12 / int(m_variant.periods.size());
    // With four quarters the span is 3, and index 2 gives 2 * 3 + 1 = 7, so months 7 to 9. The
    // number of periods must divide 12: five would give a span of 2 and leave November and
    // December out of reach.
    const int first = m_cboSelezione->currentIndex() * span + 1;
    return {first, first + span - 1};
}

bool InvoiceSummaryWindow::compute()
{
    const QString path = Text::trim(m_archive.path);
    const auto [first, last] = months();
    InvoiceSummary::Result r;
    bool ok = false;
    // get() waits for the thread and rethrows what it threw, for the guard in btnVisualizzaClick()
    // to handle. It also empties the future, so a later call reads the archive again.
    if (m_early.valid()) {
        // the whole year of the same archive: the yearly summary has no other choice
        auto early = m_early.get();
        ok = early.first;
        r = std::move(early.second);
    } else {
        ok = !path.isEmpty() && InvoiceSummary::computeFile(path, year(), first, last, r);
    }
    if (!ok) {
        presentFailure();
        return false;
    }
    TotalsListing listing;
    // dated is set by any dated invoice in the archive, not just those of the period, so a month
    // without invoices still gets its full title.
    if (r.dated) {
        listing.title = m_variant.titlePrefix;
        if (m_cboSelezione)
            listing.title += Text::lowerAZ(Text::trim(m_cboSelezione->currentText())) + u' ';
        listing.title += year();
    }
    listing.totals = InvoiceSummary::totalTexts(r);
    listing.counter = InvoiceSummary::counterText(r);
    // Moved only now because counterText() above counts these lines; moving them earlier would
    // spoil the counter.
    listing.lines = std::move(r.lines);
    present(std::move(listing));
    return true;
}

void InvoiceSummaryWindow::btnVisualizzaClick()
{
    // compute() shows its own failure; an error escaping it shows the same.
    bool computed = false;
    // On either failure the selection panel stays in place, so the user can choose again.
    if (!CommandGuard::run(
            QStringLiteral("btnVisualizzaClick"), [&] { computed = compute(); },
            [this] { presentFailure(); }) ||
        !computed)
        return;
    if (m_panSelezione) {
        m_panSelezione->hide();
        resultsPanel()->show();
        resize(m_resultSize);
        setWindowState(m_resultState);
    }
    // The list was filled while hidden: the find text takes the focus now it shows.
    if (auto *find = findChild<QWidget *>(QStringLiteral("txtTrova")))
        find->setFocus();
}

void InvoiceSummaryWindow::showEvent(QShowEvent *event)
{
    TotalsListWindow::showEvent(event);
    // Spontaneous events come from the window system, such as when a minimised window is restored;
    // handling them would reset the chosen period or compute the year again.
    if (event->spontaneous())
        return;
    // Index 0 gives months() a valid start: with no selection the index is -1, and quarters would
    // start at month -2.
    if (m_cboSelezione)
        m_cboSelezione->setCurrentIndex(0);
    else
        btnVisualizzaClick();
}
