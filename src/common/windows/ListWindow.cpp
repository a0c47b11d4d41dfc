/*
 * Shows an archive's records as text lines to search, print or pick from. A plain list fills
 * itself when shown; a search window first takes criteria, and btnCercaClick() fills the list and
 * swaps the panels. Both ways end in showLines(), which stores the lines and, row for row, their
 * record numbers. A double click turns the row back into a record number, reads that record afresh
 * from the archive and hands it to loadChosen(). Closing the window empties lines and numbers
 * together.
 */
#include "common/windows/ListWindow.h"

#include "common/core/RecordFile.h"
#include "common/core/SearchRule.h"
#include "common/core/WorkerThreads.h"
#include "common/kit/ListLineView.h"
#include "common/report/ListReport.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "common/windows/ListFind.h"
#include "common/windows/ShownRecord.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <atomic>
#include <vector>

namespace {

QLabel *fixedText(QWidget *parent, const char *name, const QString &text,
                  const char *colour = nullptr)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    if (colour)
        l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
    return l;
}

QLabel *hiddenLabel(QWidget *parent, const char *name, const QString &text = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->hide();
    return l;
}

QFont boldFont()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

} // namespace

ListWindow::ListWindow(ListSpec spec, QWidget *parent) : QDialog(parent), m_spec(std::move(spec))
{
    setWindowTitle(m_spec.caption);
    // Opens as large as the screen allows; restored, it keeps the size of the design.
    resize(1000, 640);
    setSizeGripEnabled(true);
    setWindowState(Qt::WindowMaximized);
    auto *layout = new QVBoxLayout(this);
    // The pickers' hidden caller label of the older program; the lists take their target as a
    // constructor argument, so it stays empty.
    hiddenLabel(this, "lblMemory");
    // The criteria panel and its widgets exist in a search window alone, so code shared by both
    // kinds tests their pointers or isSearch() first.
    if (isSearch()) {
        m_panAvvio = new QFrame(this);
        m_panAvvio->setObjectName(QStringLiteral("panAvvio"));
        buildCriteriaPanel(m_panAvvio);
        layout->addWidget(m_panAvvio, 1);
    }
    m_panContainer = new QFrame(this);
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    buildResultsPanel(m_panContainer);
    layout->addWidget(m_panContainer, 1);
    m_panContainer->setVisible(!isSearch());
}

void ListWindow::buildCriteriaPanel(QWidget *panel)
{
    auto *v = new QVBoxLayout(panel);
    auto *grid = new QGridLayout;
    // The criteria fill two columns from top to bottom, the first taking the odd one: with 5,
    // perColumn is 3, so 0 to 2 go left and 3 and 4 go right.
    const int perColumn = int(m_spec.criteria.size() + 1) / 2;
    for (int i = 0; i < m_spec.criteria.size(); ++i) {
        const ListCriterion &c = m_spec.criteria.at(i);
        auto *cell = new QVBoxLayout;
        cell->setSpacing(1);
        auto *caption = new QLabel(c.caption, panel);
        // The first three characters of the edit's name are swapped for another prefix: txtAbc
        // gets the caption lblAbc and the bar effAbc. eventFilter() finds the bar by the same
        // rule, so the two must change together.
        caption->setObjectName(QStringLiteral("lbl") + c.edit.mid(3));
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(c.edit);
        edit->setFont(boldFont());
        auto *frame = new QFrame(panel);
        frame->setObjectName(QStringLiteral("eff") + c.edit.mid(3));
        frame->setFixedHeight(3);
        frame->setStyleSheet(QStringLiteral("background: yellow;"));
        // The hidden bar keeps its place in the layout, so the fields do not shift when the focus
        // shows it.
        QSizePolicy keep = frame->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        frame->setSizePolicy(keep);
        frame->hide();
        edit->installEventFilter(this);
        cell->addWidget(caption);
        cell->addWidget(edit);
        cell->addWidget(frame);
        grid->addLayout(cell, i % perColumn, i / perColumn);
        m_criteria.append(edit);
    }
    for (int i = 0; i < m_criteria.size(); ++i) {
        // Enter goes to the next criterion and wraps: with 3 fields, Enter in the last one returns
        // to field 0.
        QLineEdit *next = m_criteria.at((i + 1) % m_criteria.size());
        connect(m_criteria.at(i), &QLineEdit::returnPressed, next,
                [next] { next->setFocus(Qt::TabFocusReason); });
        if (i > 0)
            setTabOrder(m_criteria.at(i - 1), m_criteria.at(i));
    }
    v->addWidget(fixedText(panel, "lblRigo04",
                           QStringLiteral("Immettere nei campi prescelti una o più parole "
                                          "consecutive presenti nelle schede da trovare e "
                                          "premere il pulsante Cerca.")));
    v->addWidget(
        fixedText(panel, "lblRigo05", QStringLiteral("Lasciare in bianco tutti gli altri campi.")));
    v->addWidget(fixedText(panel, "lblRigo06",
                           QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più "
                                          "campi contemporaneamente.")));
    v->addLayout(grid);
    v->addStretch();
    m_lblAttendere = fixedText(panel, "lblAttendere",
                               QStringLiteral("Ricerca schede in corso. Attendere..."), "darkcyan");
    m_lblAttendere->hide();
    v->addWidget(m_lblAttendere);
    m_lblConta = hiddenLabel(panel, "lblConta", QStringLiteral("0"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *annulla = button(panel, "btnAnnulla", QStringLiteral("Chiudi"));
    auto *cerca = button(panel, "btnCerca", QStringLiteral("Cerca"));
    buttons->addWidget(annulla);
    buttons->addWidget(cerca);
    // Tab from the last criterion reaches Cerca before Chiudi.
    if (!m_criteria.isEmpty())
        setTabOrder(m_criteria.last(), cerca);
    setTabOrder(cerca, annulla);
    v->addLayout(buttons);
    // `pressed` comes before `clicked`, so the waiting text is already set to show when
    // btnCercaClick() starts the search.
    connect(cerca, &QPushButton::pressed, m_lblAttendere, &QWidget::show);
    connect(cerca, &QPushButton::clicked, this, &ListWindow::btnCercaClick);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
}

void ListWindow::buildResultsPanel(QWidget *panel)
{
    auto *v = new QVBoxLayout(panel);
    v->addWidget(fixedText(panel, "lblRigo01", ListFind::kHint));
    v->addWidget(fixedText(panel, "lblRigo02", ListFind::kHintAgain));
    auto *find = new QHBoxLayout;
    m_txtTrova = new QLineEdit(panel);
    m_txtTrova->setObjectName(QStringLiteral("txtTrova"));
    m_txtTrova->setFont(boldFont());
    auto *trova = button(panel, "btnTrova", QStringLiteral("Trova"));
    find->addWidget(m_txtTrova, 1);
    find->addWidget(trova);
    v->addLayout(find);
    m_list = new ListLineView(m_spec.fontSize, m_spec.itemWidth, panel);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setHeading(m_spec.line.header(), QStringLiteral("lblColonne"));
    v->addWidget(m_list, 1);
    v->addWidget(fixedText(panel, "lblRigo03", m_spec.pickHint, "crimson"));
    auto *bottom = new QHBoxLayout;
    // A plain list without a prefix gets no counter; m_lblTrovate then stays unset, which
    // showCounter() checks.
    if (isSearch() || !m_spec.counterPrefix.isEmpty()) {
        m_lblTrovate = fixedText(panel, "lblTrovate",
                                 m_spec.counterPrefix + QStringLiteral("0 schede."), "darkcyan");
        bottom->addWidget(m_lblTrovate);
    }
    bottom->addStretch();
    auto *stampa = button(panel, "btnStampa", QStringLiteral("Stampa"));
    auto *chiudi = button(panel, "btnChiudi", QStringLiteral("Chiudi"));
    bottom->addWidget(stampa);
    bottom->addWidget(chiudi);
    v->addLayout(bottom);
    // Enter only moves the focus to Trova; the find itself runs when the button is clicked.
    connect(m_txtTrova, &QLineEdit::returnPressed, trova, [trova] { trova->setFocus(); });
    connect(trova, &QPushButton::clicked, this, &ListWindow::btnTrovaClick);
    connect(stampa, &QPushButton::clicked, this, &ListWindow::btnStampaClick);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    if (m_spec.pickOnDoubleClick)
        connect(m_list, &QListView::doubleClicked, this, &ListWindow::lstRecordsDblClick);
}

QPushButton *ListWindow::button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Enter in an edit must never press a button of the dialog.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

ListLineView *ListWindow::list() const { return m_list; }

QString ListWindow::archivePath() const
{
    return ProgramFolder::file(m_spec.layout->archiveName());
}

// Asked by refill() for each record of a plain list. A search does not consult it: there the
// SearchRule alone decides.
bool ListWindow::selects(const ListRecord &) const { return true; }

QStringList ListWindow::lines() const { return m_list->lines(); }

// A row outside the list gives 0, which is no record number since these start at 1;
// lstRecordsDblClick() relies on that to skip the read.
int ListWindow::recordNumberAt(int row) const { return m_numbers.value(row, 0); }

int ListWindow::highlightedRow() const
{
    // The current row need not be a selected one, so both are checked before a row counts as
    // highlighted.
    const int row = m_list->currentRow();
    return row >= 0 && m_list->isRowSelected(row) ? row : -1;
}

// Reads the archive on the calling thread and builds lines and numbers in local variables. They
// reach the window only after a complete read, so a failure leaves the list as it was.
template <typename Keep> bool ListWindow::fill(Keep keep)
{
    ListLines lines;
    QVector<int> numbers;
    // room for every record, so that neither the lines nor their numbers are copied to grow
    const qsizetype records = QFileInfo(archivePath()).size() / m_spec.layout->size();
    lines.reserve(records, m_spec.line.usual());
    numbers.reserve(records);
    const bool ok = forEachRecord(archivePath(), *m_spec.layout, [&](const ListRecord &rec) {
        if (keep(rec)) {
            m_spec.line.appendTo(lines.text(), rec);
            lines.endLine();
            numbers.append(rec.number());
        }
    });
    if (ok) {
        lines.squeeze();
        showLines(std::move(lines), std::move(numbers));
    }
    return ok;
}

// Does the work of fill() on several threads, or falls back to it where the file cannot be read in
// parts. Each part writes to its own lines and numbers, so the threads share no output but the
// atomic failure flag. Joining the parts by index afterwards restores the file order, whichever
// thread ended first.
bool ListWindow::fillBy(const SearchRule &rule)
{
    if constexpr (!RecordFile::readsInParts())
        return fill([&rule](const ListRecord &rec) { return rule.selects(rec); });
    RecordFile file(archivePath(), *m_spec.layout);
    if (!file.open())
        return false;
    const qint64 count = file.count();
    const int parts = WorkerThreads::partsFor(count);
    std::vector<ListLines> lines(static_cast<size_t>(parts));
    std::vector<QVector<int>> numbers(static_cast<size_t>(parts));
    std::atomic<bool> failed{false};
    const ListLineLayout &line = m_spec.line;
    WorkerThreads::run(parts, [&](int p) {
        // Each part ends where the next begins, so no record is lost or taken twice: 10 records in
        // 3 parts give the bounds 0, 3, 6 and 10. Multiplying before dividing spreads the
        // remainder and makes the last bound equal to count.
        const qint64 from = count * p / parts;
        const qint64 to = count * (p + 1) / parts;
        ListLines &made = lines[size_t(p)];
        QVector<int> &taken = numbers[size_t(p)];
        made.reserve(to - from, line.usual());
        taken.reserve(to - from);
        const bool read = forEachRecordIn(file, from, to, [&](const ListRecord &rec) {
            if (rule.selects(rec)) {
                line.appendTo(made.text(), rec);
                made.endLine();
                taken.append(rec.number());
            }
        });
        if (!read)
            failed.store(true);
    });
    // One unread part rejects the whole search, so a partial result is never shown as if it were
    // complete.
    if (failed.load())
        return false;
    QVector<int> all;
    qsizetype total = 0;
    for (const QVector<int> &part : numbers)
        total += part.size();
    all.reserve(total);
    // Same part order as ListLines::joined() must give the lines, or a row would lead to another
    // row's record.
    for (const QVector<int> &part : numbers)
        all += part;
    showLines(ListLines::joined(lines), std::move(all));
    return true;
}

void ListWindow::showLines(ListLines lines, QVector<int> numbers)
{
    // The sort is given the numbers too, because recordNumberAt() needs each one at the row of its
    // line.
    if (m_spec.sorted)
        lines.sort(numbers);
    m_numbers = std::move(numbers);
    m_list->setLines(std::move(lines));
}

bool ListWindow::refill()
{
    return fill([this](const ListRecord &rec) { return selects(rec); });
}

void ListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window; it must not refill the list or wipe the find text.
    if (event->spontaneous())
        return;
    m_lastFind.clear();
    m_txtTrova->clear();
    if (isSearch()) {
        if (!m_panAvvio->isHidden() && !m_criteria.isEmpty())
            m_criteria.first()->setFocus();
        // A search window waits for Cerca before it reads anything.
        return;
    }
    // Used twice: called when refill() returns false, and passed to CommandGuard::run as its last
    // argument.
    const auto failed = [] { Msg::plain(kArchiveMessage); };
    CommandGuard::run(
        QStringLiteral("FormShow"),
        [&] {
            if (!refill())
                failed();
            else
                showCounter();
        },
        failed);
    m_txtTrova->setFocus();
}

void ListWindow::btnCercaClick()
{
    // Stays false unless the guarded search gets to its end and succeeds, so a search cut short
    // also lands in searchFailed(), with the criteria panel still in place for another try.
    bool found = false;
    CommandGuard::run(QStringLiteral("btnCercaClick"), [&] {
        QVector<SearchCriterion> criteria;
        for (int i = 0; i < m_criteria.size(); ++i)
            criteria.append({m_spec.criteria.at(i).field, m_criteria.at(i)->text()});
        const SearchRule rule(*m_spec.layout, criteria);
        m_lblConta->setText(QString::number(rule.filledCount()));
        found = fillBy(rule);
    });
    if (!found) {
        searchFailed();
        return;
    }
    showCounter();
    // The criteria go first: with both panels shown at once the window would grow to hold them.
    m_panAvvio->hide();
    m_panContainer->show();
    m_txtTrova->clear();
    m_txtTrova->setFocus();
}

void ListWindow::showCounter()
{
    if (m_lblTrovate)
        m_lblTrovate->setText(m_spec.counterPrefix + QString::number(m_list->count()) +
                              QStringLiteral(" schede."));
}

void ListWindow::searchFailed() const
{
    if (m_spec.searchFailure == MsgKind::Information)
        Msg::information(kArchiveMessage);
    else
        Msg::plain(kArchiveMessage);
}

// m_lastFind carries the key from one click to the next, so repeated clicks walk through the
// matches.
void ListWindow::btnTrovaClick()
{
    // A failed find changes nothing.
    CommandGuard::run(QStringLiteral("btnTrovaClick"), [&] {
        if (m_list->count() == 0) {
            Msg::plain(ListFind::kNothingToFind);
            return;
        }
        ListFind::select(m_list, m_txtTrova->text(), m_lastFind);
    });
}

// Prints the lines as the list holds them, so the report follows the order on screen and holds
// just the records found.
void ListWindow::btnStampaClick()
{
    // The report engine reports its own failures.
    CommandGuard::run(QStringLiteral("btnStampaClick"),
                      [&] { ListReport::print(m_spec.reportTitle, lines(), this); });
}

void ListWindow::lstRecordsDblClick()
{
    // A record that cannot be read closes the window without a message, as the lists always
    // did: the card it was chosen for stays as it was.
    CommandGuard::run(QStringLiteral("lstRecordsDblClick"), [&] {
        // The number is fetched before accept(), which ends in done() and clears m_numbers.
        const int number = recordNumberAt(m_list->currentRow());
        RecordFile file(archivePath(), *m_spec.layout);
        Record rec(*m_spec.layout);
        if (number > 0 && file.open() && file.read(number, rec)) {
            // Closed before the hand-over, so this window does not hold the archive open while
            // loadChosen() runs.
            file.close();
            loadChosen(rec, number);
        }
    });
    accept();
}

// Both accept() and reject() pass through here. The list and its numbers are emptied before the
// dialog ends, so a caller cannot ask for the chosen row afterwards: the record has to be taken in
// loadChosen().
void ListWindow::done(int result)
{
    m_list->clear();
    m_numbers.clear();
    if (m_lblAttendere)
        m_lblAttendere->hide();
    QDialog::done(result);
}

void ListWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter moves between fields; it never closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // Other keys keep their dialog meaning, so Escape still closes the window.
    QDialog::keyPressEvent(event);
}

// Shows the bar under a criterion while that field has the focus. The event is only observed: the
// base class's answer is returned, so the edit still handles its own focus change.
bool ListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            if (auto *frame =
                    findChild<QFrame *>(QStringLiteral("eff") + edit->objectName().mid(3)))
                frame->setVisible(event->type() == QEvent::FocusIn);
        }
    }
    return QDialog::eventFilter(watched, event);
}

CardListWindow::CardListWindow(ListSpec spec, ChosenRecordTarget *card, QWidget *parent)
    : ListWindow(std::move(spec), parent), m_card(card)
{
}

// Passes the picked record on to the card given at construction. Without a card nothing is loaded,
// and the double click just closes the window.
void CardListWindow::loadChosen(const Record &rec, int number)
{
    if (m_card)
        m_card->loadChosen(rec, number);
}
