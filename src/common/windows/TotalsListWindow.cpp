/*
 * Builds a maximized dialog from a TotalsListSpec and fills it with the listings it is given. The
 * constructor stacks title, find row, list, totals and buttons in one panel, and the builders keep
 * the labels that present() and presentFailure() later rewrite. Spec rows, value labels and
 * listing texts are matched by index alone, so their order must agree. Printing reads the list and
 * the labels back instead of keeping the listing, so the print follows what the window shows at
 * that moment.
 */
#include "common/windows/TotalsListWindow.h"

#include "common/core/RecordFile.h"
#include "common/core/Text.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/Controls.h"
#include "common/kit/ListLineView.h"
#include "common/report/ListReport.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/Messages.h"
#include "common/windows/ListFind.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Controls::button;
using Controls::imageButton;
using Controls::label;

// "Verdana" and "Tahoma" of the design.
QFont sansFont(int pointSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(pointSize);
    f.setBold(bold);
    return f;
}

// What a total shows before the first listing, and when a listing brings fewer texts than there
// are rows.
const QString kZero = QStringLiteral("0,00");

} // namespace

TotalsListWindow::TotalsListWindow(TotalsListSpec spec, QWidget *parent)
    : QDialog(parent), m_spec(std::move(spec))
{
    // The spec parameter has been moved from by now, so everything from here on reads m_spec.
    setObjectName(m_spec.objectName);
    setWindowTitle(m_spec.caption);
    m_layout = new QVBoxLayout(this);
    m_panContainer = new QWidget(this);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    auto *v = new QVBoxLayout(m_panContainer);
    v->setContentsMargins(0, 0, 0, 0);
    buildTitle(v);
    buildFind(v);
    m_list = new ListLineView(12, 1600, m_panContainer);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setMinimumHeight(160);
    // The list takes the stretch, so spare height goes to it and the other parts keep their own.
    v->addWidget(m_list, 1);
    buildTotals(v);
    buildButtons(v);
    m_layout->addWidget(m_panContainer, 1);
    resize(1000, 680);
    setWindowState(Qt::WindowMaximized);
}

void TotalsListWindow::buildTitle(QVBoxLayout *v)
{
    auto *bar = new QWidget(m_panContainer);
    bar->setObjectName(QStringLiteral("panTitolo"));
    bar->setAutoFillBackground(true);
    // The #panTitolo selector limits the background to the bar itself; a bare rule would also
    // reach the labels inside it.
    bar->setStyleSheet(QStringLiteral("#panTitolo { background: #6a5acd; }"));
    auto *h = new QHBoxLayout(bar);
    auto *caption = label(bar, QStringLiteral("lblTipologia"), m_spec.titleCaption);
    caption->setStyleSheet(QStringLiteral("color: white;"));
    caption->setFont(sansFont(12, false));
    m_title = label(bar, QStringLiteral("titTipologia"), m_spec.designTitle);
    m_title->setStyleSheet(QStringLiteral("color: yellow;"));
    m_title->setFont(sansFont(12, true));
    h->addWidget(caption);
    h->addWidget(m_title, 1);
    v->addWidget(bar);
}

void TotalsListWindow::buildFind(QVBoxLayout *v)
{
    auto *h = new QHBoxLayout;
    m_txtTrova = new QLineEdit(m_panContainer);
    m_txtTrova->setObjectName(QStringLiteral("txtTrova"));
    m_txtTrova->setFont(sansFont(12, true));
    auto *trova = button(m_panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    h->addWidget(m_txtTrova, 1);
    h->addWidget(trova);
    v->addLayout(h);
    auto *hint1 = label(m_panContainer, QStringLiteral("lblRigo01"), ListFind::kHint);
    auto *hint2 = label(m_panContainer, QStringLiteral("lblRigo02"), ListFind::kHintAgain);
    hint1->setWordWrap(true);
    hint2->setWordWrap(true);
    v->addWidget(hint1);
    v->addWidget(hint2);
    // Enter only moves the focus here; the search itself hangs on the button's clicked signal
    // below.
    connect(m_txtTrova, &QLineEdit::returnPressed, trova, [trova] { trova->setFocus(); });
    connect(trova, &QPushButton::clicked, this, &TotalsListWindow::btnTrovaClick);
}

void TotalsListWindow::buildTotals(QVBoxLayout *v)
{
    auto *box = new QWidget(m_panContainer);
    box->setObjectName(QStringLiteral("panTotali"));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const QFont font = sansFont(12, true);
    // Room for the widest amount a total shows: "€ -999999999,9999".
    const int valueWidth =
        QFontMetrics(font).horizontalAdvance(QStringLiteral("€ -999999999,9999"));
    for (int i = 0; i < m_spec.totals.size(); ++i) {
        const TotalRow &row = m_spec.totals.at(i);
        auto *caption = label(box, row.captionName, row.caption);
        caption->setFont(font);
        auto *value = label(box, row.label, kZero);
        value->setFont(font);
        value->setStyleSheet(QStringLiteral("color: maroon;"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(valueWidth);
        grid->addWidget(caption, i, 1);
        grid->addWidget(value, i, 2);
        // Appended in spec order, so m_totals[i] belongs to m_spec.totals[i]. present() and
        // printedLines() index both lists by this rule.
        m_totals.append(value);
    }
    // Column 0 holds nothing: giving it all the stretch pushes captions and values to the right
    // edge.
    grid->setColumnStretch(0, 1);
    v->addWidget(box);
}

void TotalsListWindow::buildButtons(QVBoxLayout *v)
{
    m_panInfo = label(m_panContainer, QStringLiteral("panInfo"), m_spec.designCounter);
    m_panInfo->setFont(sansFont(12, false));
    m_panInfo->setAutoFillBackground(true);
    m_panInfo->setStyleSheet(QStringLiteral("color: white; background: #6a5acd; padding: 3px;"));
    v->addWidget(m_panInfo);
    auto *h = new QHBoxLayout;
    auto *guida = imageButton(m_panContainer, QStringLiteral("imgGuida"), QStringLiteral("Guida"));
    auto *stampa = button(m_panContainer, QStringLiteral("btnStampa"), m_spec.printButton);
    auto *esci = button(m_panContainer, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    h->addWidget(guida);
    h->addStretch();
    h->addWidget(stampa);
    h->addWidget(esci);
    v->addLayout(h);
    connect(guida, &QToolButton::clicked, this, &TotalsListWindow::imgGuidaClick);
    connect(stampa, &QPushButton::clicked, this, &TotalsListWindow::btnStampaClick);
    // reject() ends in the done() override, so leaving by this button also empties the list.
    connect(esci, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList TotalsListWindow::lines() const { return m_list->lines(); }

// Amounts are taken from the labels. Two list lines and one total with the printed caption "VALORE
// TOTALE: " and the label "12,50" give four lines, the last "VALORE TOTALE: 12,50". After
// presentFailure() the captions remain, with no amount behind them.
QStringList TotalsListWindow::printedLines() const
{
    QStringList out = lines();
    out << QStringLiteral("--------------------------");
    for (int i = 0; i < m_totals.size(); ++i)
        out << m_spec.totals.at(i).printed + Text::trim(m_totals.at(i)->text());
    return out;
}

// Uses the title on screen, which is the design title until a listing brings one of its own.
QString TotalsListWindow::printTitle() const
{
    return m_spec.printTitle + Text::trim(m_title->text());
}

void TotalsListWindow::present(TotalsListing listing)
{
    // The remembered find text belongs to the list being replaced, so it goes together with the
    // edit's text.
    m_lastFind.clear();
    m_txtTrova->clear();
    m_list->setLines(std::move(listing.lines));
    if (!listing.title.isEmpty())
        m_title->setText(listing.title);
    // value() falls back to kZero past the end: with three rows and two texts the third row shows
    // 0,00, so an old amount never stays behind. Texts beyond the rows are ignored.
    for (int i = 0; i < m_totals.size(); ++i)
        m_totals.at(i)->setText(listing.totals.value(i, kZero));
    m_panInfo->setText(listing.counter);
    m_txtTrova->setFocus();
}

// The title keeps its last text. The warning comes last, so the window is already emptied when the
// box appears.
void TotalsListWindow::presentFailure()
{
    m_lastFind.clear();
    m_txtTrova->clear();
    m_list->clear();
    // A total of what could not be read would pass for the whole: none is shown.
    for (QLabel *total : m_totals)
        total->clear();
    m_panInfo->clear();
    Msg::warning(kArchiveMessage);
}

void TotalsListWindow::btnTrovaClick()
{
    // A failed find changes nothing.
    CommandGuard::run(QStringLiteral("btnTrovaClick"), [&] {
        // Checked first, so an empty list gets its own message and the find is not started.
        // m_lastFind is a member because it has to outlive a single click.
        if (m_list->count() == 0) {
            Msg::information(ListFind::kNothingToFind);
            return;
        }
        ListFind::select(m_list, m_txtTrova->text(), m_lastFind);
    });
}

void TotalsListWindow::btnStampaClick()
{
    // The report output reports its own failures.
    CommandGuard::run(QStringLiteral("btnStampaClick"),
                      [&] { ListReport::print(printTitle(), printedLines(), this); });
}

void TotalsListWindow::imgGuidaClick()
{
    CardDialogs::help(this, m_spec.helpTitle, m_spec.helpText);
}

// Accepting and rejecting both pass through here. lines() is empty once the dialog has closed, so
// a caller that needs the lines must read them before.
void TotalsListWindow::done(int result)
{
    m_list->clear();
    QDialog::done(result);
}

// QDialog would answer Enter by clicking its default button. Returning early leaves the event
// accepted, so it does not travel on to a parent either. Other keys still reach QDialog, so Escape
// closes the window as usual.
void TotalsListWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter moves from the find text to Trova; it never closes the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

bool TotalsListWindow::eventFilter(QObject *watched, QEvent *event)
{
    return QDialog::eventFilter(watched, event);
}
