/*
 * Asks for a year, totals its invoices by month and shows the twelve totals as a bar or pie chart
 * that can be printed. Two panels share the window, one visible at a time: btnApriClick() checks
 * the year, reads the archive, fills the chart and only then swaps the year panel for the chart
 * panel. A new showing of the window goes back to the year panel. The chart view keeps the values,
 * so changing the chart type needs no second read, and printing takes its picture from the same
 * view. Hover hints and the keys of the year field both pass through eventFilter().
 */
#include "documents/lists/TfrmStatistiche.h"

#include "common/core/Caption.h"
#include "common/core/Numbers.h"
#include "common/core/RecordFile.h"
#include "common/core/SkippedNote.h"
#include "common/core/Text.h"
#include "common/dialogs/CardDialogs.h"
#include "common/dialogs/YearChooser.h"
#include "common/kit/Controls.h"
#include "common/kit/KeyFilter.h"
#include "common/kit/KeyNavigation.h"
#include "common/report/ReportOutput.h"
#include "common/seams/Clock.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Object names of the month labels in calendar order: btnApriClick() writes income[m] to the label
// at index m, so reordering the names would put amounts under the wrong month.
const char *const kMonthLabels[12] = {"memGennaio",   "memFebbraio", "memMarzo",    "memAprile",
                                      "memMaggio",    "memGiugno",   "memLuglio",   "memAgosto",
                                      "memSettembre", "memOttobre",  "memNovembre", "memDicembre"};

// The family asked for is DejaVu Sans, whatever the function is called; where it is not installed
// Qt substitutes another font.
QFont verdana(int points, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    return Controls::button(parent, QString::fromLatin1(name), text);
}

QToolButton *imageButton(QWidget *parent, const char *name, const QString &text)
{
    return Controls::imageButton(parent, QString::fromLatin1(name), text);
}

QLabel *text(QWidget *parent, const char *name, const QString &t)
{
    return Controls::label(parent, QString::fromLatin1(name), t, true);
}

const QString kFourDigits =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

// The chart on a page: the picture's pixels at 96 dpi fill an A4 landscape page.
const QSize kPrintSize(1040, 700);

} // namespace

const QString TfrmStatistiche::kPrintQuestion =
    QStringLiteral("Si vuole stampare il presente grafico statistico?");
// The 99 is typed into the text, so it must be changed together with kMaxCopies.
const QString TfrmStatistiche::kCopiesMessage =
    QStringLiteral("Attenzione: indicare un numero di copie compreso tra 1 e 99.");

// Both panels are built once and live as long as the window; afterwards only their visibility
// changes.
TfrmStatistiche::TfrmStatistiche(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmStatistiche"));
    KeyNavigation::closeOnEscape(this);
    setWindowTitle(Caption::of(QStringLiteral("Statistiche fatture emesse")));
    auto *central = new QWidget(this);
    auto *v = new QVBoxLayout(central);
    m_panAvvio = buildYearPanel();
    m_panContainer = buildChartPanel();
    v->addWidget(m_panAvvio, 1);
    v->addWidget(m_panContainer, 1);
    m_panContainer->hide();
    setCentralWidget(central);
    // Without mouse tracking Qt reports moves only while a button is held, and the filter would
    // miss the pointer passing over the background.
    central->setMouseTracking(true);
    central->installEventFilter(this);
    showYearPanel();
}

// The year is asked in a small window; the chart then takes the screen.
void TfrmStatistiche::showYearPanel()
{
    m_panContainer->hide();
    m_panAvvio->show();
    // The maximised state is dropped before the resize, so that the small size applies to a normal
    // window.
    setWindowState(Qt::WindowNoState);
    // 480 by 260 is a floor taken for each direction apart: a hint of 500 by 200 gives 500 by 260.
    resize(m_panAvvio->sizeHint().expandedTo(QSize(480, 260)));
}

void TfrmStatistiche::showChartPanel()
{
    m_panAvvio->hide();
    m_panContainer->show();
    // The resize comes before maximising, so 1000 by 700 is the size to return to when the user
    // restores the window. A window already maximised is left alone.
    if (!(windowState() & Qt::WindowMaximized)) {
        resize(1000, 700);
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// To be called once only: it appends twelve labels to m_months, and btnApriClick() reads just the
// first twelve.
QWidget *TfrmStatistiche::buildYearPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panAvvio"));
    auto *outer = new QHBoxLayout(panel);
    auto *box = new QWidget(panel);
    box->setMaximumWidth(480);
    outer->addStretch();
    outer->addWidget(box);
    outer->addStretch();
    auto *v = new QVBoxLayout(box);
    v->addStretch();
    v->addWidget(text(box, "lblApri", QStringLiteral("Indicare l'anno solare e premere Apri.")));
    auto *row = new QHBoxLayout;
    m_txtAnno = new YearEdit(box);
    m_txtAnno->setObjectName(QStringLiteral("txtAnno"));
    m_txtAnno->setFont(verdana(28, true));
    // Wide enough for five zeros in the large font plus 16 pixels, one digit more than a year
    // takes.
    m_txtAnno->setMaximumWidth(QFontMetrics(m_txtAnno->font()).horizontalAdvance(u'0') * 5 + 16);
    m_txtAnno->installEventFilter(this);
    auto *apri = button(box, "btnApri", QStringLiteral("Apri"));
    m_btnApri = apri;
    row->addWidget(m_txtAnno);
    row->addWidget(apri);
    row->addStretch();
    v->addLayout(row);
    auto *icons = new QHBoxLayout;
    auto *guida = imageButton(box, "imgGuida", QStringLiteral("Guida"));
    auto *esci = imageButton(box, "imgEsci", QStringLiteral("Esci"));
    icons->addWidget(guida);
    icons->addStretch();
    icons->addWidget(esci);
    v->addLayout(icons);
    v->addStretch();
    // These labels hold each month's income as text and are not placed in a layout. The explicit
    // hide() matters because showing the panel would otherwise show them along with it.
    for (const char *name : kMonthLabels) {
        auto *l = new QLabel(QStringLiteral("0"), box);
        l->setObjectName(QString::fromLatin1(name));
        l->hide();
        m_months << l;
    }
    connect(apri, &QPushButton::clicked, this, &TfrmStatistiche::btnApriClick);
    connect(guida, &QToolButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
    connect(esci, &QToolButton::clicked, this, &QWidget::close);
    return panel;
}

// Widgets that should clear the hint line get both mouse tracking and the event filter; the
// buttons get their filter through hint().
QWidget *TfrmStatistiche::buildChartPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("panContainer"));
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    auto *v = new QVBoxLayout(panel);
    m_lblTitolo = text(panel, "lblTitolo",
                       QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno "
                                      "solare."));
    m_lblTitolo->setFont(verdana(20, true));
    m_lblTitolo->setStyleSheet(QStringLiteral("color: #6a5acd;"));
    v->addWidget(m_lblTitolo);
    v->addWidget(text(panel, "lblRigo01",
                      QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo "
                                     "dell'IVA relativi a ciascun mese dell'anno in base alle "
                                     "fatture emesse.")));
    v->addWidget(text(panel, "lblRigo02",
                      QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di "
                                     "grafico desiderato e per mandarlo in stampa.")));
    // Invoices of the year the chart could not count, named only when there are any.
    m_lblNonConteggiate = new QLabel(panel);
    m_lblNonConteggiate->setObjectName(QStringLiteral("lblNonConteggiate"));
    m_lblNonConteggiate->setStyleSheet(QStringLiteral("color: #8b0000; font-weight: bold;"));
    m_lblNonConteggiate->hide();
    v->addWidget(m_lblNonConteggiate);
    m_chart = new IncomeChartView(panel);
    m_chart->setMinimumHeight(320);
    m_chart->setMouseTracking(true);
    m_chart->installEventFilter(this);
    v->addWidget(m_chart, 1);
    auto *row = new QHBoxLayout;
    auto *guida = imageButton(panel, "cmdGuida", QStringLiteral("Guida"));
    auto *torta = button(panel, "btnTorta", QStringLiteral("Visualizza grafico a torta"));
    auto *barre = button(panel, "btnBarre", QStringLiteral("Visualizza grafico a barre"));
    auto *stampa = button(panel, "btnStampa", QStringLiteral("Stampa grafico"));
    auto *esci = button(panel, "btnEsci", QStringLiteral("Esci"));
    row->addWidget(guida);
    row->addStretch();
    for (QWidget *b : {static_cast<QWidget *>(torta), static_cast<QWidget *>(barre),
                       static_cast<QWidget *>(stampa), static_cast<QWidget *>(esci)})
        row->addWidget(b);
    v->addLayout(row);
    m_panInfo = text(panel, "panInfo", QStringLiteral("Grafico statistico delle vendite annuali."));
    m_panInfo->setFont(verdana(12, false));
    m_panInfo->setStyleSheet(QStringLiteral("color: white; background: #6a5acd; padding: 3px;"));
    m_panInfo->setMouseTracking(true);
    m_panInfo->installEventFilter(this);
    v->addWidget(m_panInfo);
    hint(barre, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a "
                               "barre tridimensionali."));
    hint(torta, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a "
                               "torta tridimensionale."));
    hint(stampa, QStringLiteral("Stampa il grafico corrente."));
    hint(esci, QStringLiteral("Esci da questo ambiente di lavoro."));
    hint(guida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    connect(torta, &QPushButton::clicked, this, &TfrmStatistiche::btnTortaClick);
    connect(barre, &QPushButton::clicked, this, &TfrmStatistiche::btnBarreClick);
    connect(stampa, &QPushButton::clicked, this, &TfrmStatistiche::btnStampaClick);
    connect(esci, &QPushButton::clicked, this, &QWidget::close);
    connect(guida, &QToolButton::clicked, this, &TfrmStatistiche::imgGuidaClick);
    return panel;
}

// The text is stored under the widget's address, the same pointer eventFilter() receives as
// `watched`. Without the filter installed here the stored text would never be shown.
void TfrmStatistiche::hint(QWidget *w, const QString &text)
{
    m_hints.insert(w, text);
    w->installEventFilter(this);
}

// Each showing by the program starts over with the current year and an empty chart. m_kind is not
// reset, so the chart type chosen last still applies.
void TfrmStatistiche::showEvent(QShowEvent *event)
{
    AreaWindow::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Resetting then would take the open chart away from the user.
    if (event->spontaneous())
        return;
    m_txtAnno->setText(Clock::today().toString(QStringLiteral("yyyy")));
    m_chart->clearValues();
    showYearPanel();
    // Focus is set last, once the panel that holds the field has been shown again.
    m_txtAnno->setFocus();
}

// Handles two unrelated jobs for the watched widgets: the keys of the year field, which may be
// swallowed, and pointer events, which only change the hint line. The event type is tested before
// the cast to QKeyEvent, which is valid for key events alone.
bool TfrmStatistiche::eventFilter(QObject *watched, QEvent *event)
{
    // Enter moves to Apri; only digits and the editing keys reach the year.
    if (watched == m_txtAnno && event->type() == QEvent::KeyPress &&
        KeyFilter::consume(static_cast<QKeyEvent *>(event), false, m_btnApri))
        return true;
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        // A command shows its hint; the background, the chart and the bar empty the line.
        const auto it = m_hints.constFind(watched);
        // Entering the year field clears the line but moving inside it does not; for the other
        // watched widgets without a hint both events clear it.
        if (it != m_hints.constEnd())
            m_panInfo->setText(*it);
        else if (event->type() == QEvent::Enter || watched != m_txtAnno)
            m_panInfo->clear();
    }
    // Pointer events go on to the base class: returning true for them would keep them from the
    // widget itself.
    return AreaWindow::eventFilter(watched, event);
}

// Opens the typed year. The chart panel appears only after the archive has been read and the
// values set; a wrong year or a failed read leaves the year panel in view with a warning.
void TfrmStatistiche::btnApriClick()
{
    const QString year = m_txtAnno->text();
    // The length is tested first, so 98 or 02024 is refused before any file name is made from it.
    if (year.size() != 4 || !IsStrANumber(year)) {
        Msg::warning(kFourDigits);
        m_txtAnno->setFocus();
        return;
    }
    // Turned true as the last step of the guarded block, so an early return leaves it false and
    // leads to the archive warning below.
    bool drawn = false;
    CommandGuard::run(QStringLiteral("btnApriClick"), [&] {
        // The year is the file name: 2024 opens 2024.fat in the program folder.
        const QString file = ProgramFolder::file(year + QStringLiteral(".fat"));
        m_archivePath = file;
        m_lblTitolo->setText(
            QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + year +
            u'.');
        // The braces start all the months at zero.
        InvoiceSummary::MonthlyIncome income{};
        int skipped = 0;
        if (!InvoiceSummary::monthlyIncomeFile(file, year, income, &skipped))
            return;
        for (int m = 0; m < 12; ++m)
            m_months.at(m)->setText(Numbers::toText(income[m]));
        // m_kind carries over a chart type chosen earlier, so another year opens in the same form.
        m_chart->setValues(income, m_kind);
        // The label is rewritten at each opening, so a note about an earlier year disappears when
        // the new one has nothing to report.
        const QString note =
            SkippedNote::text(skipped, SkippedNote::kInvoices, SkippedNote::kDateOrAmount);
        m_lblNonConteggiate->setText(note);
        m_lblNonConteggiate->setVisible(!note.isEmpty());
        drawn = true;
    });
    if (!drawn) {
        Msg::warning(kArchiveMessage);
        return;
    }
    showChartPanel();
}

// The kind is remembered even while the chart has no values, and btnApriClick() then uses it. With
// values present, the chart is handed its own values back with the new kind, without touching the
// archive.
void TfrmStatistiche::btnBarreClick()
{
    m_kind = IncomeChartView::Kind::Bars;
    if (m_chart->hasValues())
        m_chart->setValues(m_chart->values(), m_kind);
}

void TfrmStatistiche::btnTortaClick()
{
    m_kind = IncomeChartView::Kind::Pie;
    if (m_chart->hasValues())
        m_chart->setValues(m_chart->values(), m_kind);
}

// Builds a one-picture report that covers the whole printable area of a landscape page, starting
// at its top left corner. Nothing is sent to the printer here; btnStampaClick() does that with the
// result.
PreparedReport TfrmStatistiche::printed(int copies) const
{
    ReportDefinition def;
    def.name = QStringLiteral("Statistiche incassi annuali");
    def.orientation = QPageLayout::Landscape;
    const QSizeF area = def.printableSize();
    ReportObject chart =
        ReportObject::makePicture(QStringLiteral("picGrafico"), QRectF(QPointF(0, 0), area));
    // The picture is asked for at a fixed size, so the printed chart does not depend on how large
    // the window is.
    chart.picture = m_chart->picture(kPrintSize);
    def.add(chart);
    PreparedReport report = ReportPreparer::prepare(def);
    // One page; the print dialog opens with the copies asked for and prints as many as it says.
    report.copies = copies;
    return report;
}

// Confirms, asks for the copies, checks them and prints, in that order; a refusal at any step ends
// the command with nothing printed.
void TfrmStatistiche::btnStampaClick()
{
    CommandGuard::run(
        QStringLiteral("btnStampaClick"),
        [&] {
            if (!Msg::question(kPrintQuestion))
                return;
            const std::optional<QString> answer =
                Msg::ask(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"),
                         QStringLiteral("1"));
            // No answer at all stops the command, unlike a blank answer, which copiesAsked()
            // counts as one copy.
            if (!answer)
                return;
            const std::optional<int> copies = copiesAsked(*answer);
            if (!copies) {
                Msg::warning(kCopiesMessage);
                return;
            }
            ReportOutput::printReport(printed(*copies), this);
        },
        [] { Msg::warning(ReportMessages::kPrintFailed); });
}

// Turns the typed answer into a number of copies or nothing: a blank gives 1, 07 gives 7, while 0,
// 100 and 007 give nothing.
std::optional<int> TfrmStatistiche::copiesAsked(const QString &answer)
{
    // A blank answer keeps the one copy proposed.
    const QString digits = Text::trim(answer);
    if (digits.isEmpty())
        return 1;
    // The limit of two characters also keeps toInt() far from overflow. It fits kMaxCopies at 99;
    // a larger maximum would need a longer limit.
    if (!IsStrANumber(digits) || digits.size() > 2)
        return std::nullopt;
    const int copies = digits.toInt();
    // Two digits can still spell 0 or 00, which are refused here.
    if (copies < 1 || copies > kMaxCopies)
        return std::nullopt;
    return copies;
}

// Serves the help buttons of both panels, so the text covers choosing the year as well as the
// chart.
void TfrmStatistiche::imgGuidaClick()
{
    CardDialogs::help(
        this, QStringLiteral("Grafici statistici incassi mensili."),
        QStringLiteral(
            "Questo ambiente di lavoro mostra e stampa i grafici degli incassi mensili delle "
            "fatture emesse nell'anno solare scelto, sotto forma di torta o di barre "
            "tridimensionali; gli importi sono al lordo dell'IVA e arrotondati all'euro.\r\n\r\n"
            "Per prima cosa indicare l'anno solare e premere Apri.\r\n\r\n"
            "Il grafico presenta dodici barre, una per ciascun mese; i pulsanti in calce "
            "passano dal grafico a torta a quello a barre e viceversa.\r\n\r\n"
            "Il pulsante Stampa grafico stampa il grafico visualizzato."));
}
