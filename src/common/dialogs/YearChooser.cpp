/*
 * Builds a small window from a YearChooserVariant and leads from it to a year's archive, the
 * charts or back to the start screen. The hidden label m_memory carries the decision: a button
 * writes its word there and calls close(). AreaWindow's closeEvent then calls onClose, which shows
 * the window of that word, and returnsToStartScreen, which reads the same word. The word must
 * therefore be set before close(), and showEvent puts it back to "avvio" each time the chooser
 * opens.
 */
#include "common/dialogs/YearChooser.h"

#include "common/core/Text.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/CardInput.h"
#include "common/kit/CommandBar.h"
#include "common/kit/FieldWidth.h"
#include "common/kit/KeyNavigation.h"
#include "common/seams/Clock.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// One function shared by all choosers. As a local static it is built at first use, so it can be
// set before any chooser exists; until then it is empty and tests false.
std::function<QWidget *()> &statisticsWindow()
{
    static std::function<QWidget *()> w;
    return w;
}

const QString kStatistics = QStringLiteral("statistiche_fat");

QToolButton *imageButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    CommandBar::dress(b, QString());
    return b;
}

} // namespace

YearEdit::YearEdit(QWidget *parent) : QLineEdit(parent)
{
    // Four digits at the most, however they arrive: a longer text is not taken, never cut.
    setMaxLength(4);
    CardInput::apply(this, CardInput::Digits);
}

void YearEdit::setEnterMovesTo(QWidget *next) { CardInput::enterMovesTo(this, next); }

// The parameter has been moved from once the initialisers are done, so the body reads m_variant
// only.
YearChooser::YearChooser(YearChooserVariant variant, QWidget *parent)
    : AreaWindow(parent), m_variant(std::move(variant))
{
    setObjectName(m_variant.objectName);
    KeyNavigation::closeOnEscape(this);
    setWindowTitle(m_variant.caption);
    // A small dialog-like window, as wide as its text reads well.
    auto *central = new QWidget;
    auto *outer = new QHBoxLayout(central);
    auto *panel = new QWidget;
    panel->setFixedWidth(fontMetrics().averageCharWidth() * 70);
    outer->addWidget(panel);
    auto *v = new QVBoxLayout(panel);
    auto *info = new QLabel(m_variant.infoText);
    info->setWordWrap(true);
    v->addWidget(info);

    // Rows are added in table order because a row's position is also its index in m_years, m_opens
    // and m_windows.
    for (const YearChooserRow &row : m_variant.rows)
        v->addWidget(addRow(row));

    if (m_variant.statistics) {
        auto *stats = new QGroupBox(QStringLiteral("Grafici statistici incassi mensili:"));
        auto *sh = new QHBoxLayout(stats);
        auto *btn = new QPushButton(QStringLiteral("Apri"));
        btn->setObjectName(QStringLiteral("btnApriRiepStats"));
        connect(btn, &QPushButton::clicked, this, [this] {
            // close() reads the word before it returns, so the word has to be in place first.
            m_memory->setText(kStatistics);
            close();
        });
        sh->addWidget(btn);
        sh->addStretch();
        v->addWidget(stats);
    }

    auto *bottom = new QHBoxLayout;
    auto *help = imageButton(QStringLiteral("imgGuida"), QStringLiteral("Guida"), central);
    connect(help, &QToolButton::clicked, this, [this] { showHelp(); });
    auto *quit = imageButton(QStringLiteral("imgEsci"), QStringLiteral("Esci"), central);
    connect(quit, &QToolButton::clicked, this, [this] { close(); });
    bottom->addWidget(help);
    bottom->addStretch();
    bottom->addWidget(quit);
    v->addLayout(bottom);
    v->addStretch();

    m_memory = new QLabel(QStringLiteral("avvio"), central);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();
    setCentralWidget(central);
    // Holds the content at its size hint, so the panel does not stretch.
    central->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *YearChooser::addRow(const YearChooserRow &row)
{
    // Taken before the lists grow, so the first row gets 0. The click handler keeps this copy of
    // the number.
    const int index = int(m_years.size());
    auto *box = new QGroupBox(row.boxCaption);
    auto *h = new QHBoxLayout(box);
    h->addWidget(new QLabel(QStringLiteral("Anno:")));
    auto *year = new YearEdit;
    year->setObjectName(row.yearEdit);
    // Room for five digits although the edit takes four, so a full year is not cramped.
    year->setFixedWidth(FieldWidth::valueWidth(year, QStringLiteral("00000")));
    h->addWidget(year);
    auto *open = new QPushButton(QStringLiteral("Apri"));
    open->setObjectName(row.openButton);
    year->setEnterMovesTo(open);
    connect(open, &QPushButton::clicked, this, [this, index] { openArchive(index); });
    h->addWidget(open);
    h->addStretch();
    m_years.append(year);
    m_opens.append(open);
    // An empty placeholder: setWindow assigns by row number and needs the entry to exist.
    m_windows.append(WindowFactory());
    return box;
}

// existingWindow keeps a guarded pointer, so a window deleted meanwhile comes back as null instead
// of a dangling address.
void YearChooser::setWindow(int row, QWidget *window) { m_windows[row] = existingWindow(window); }

void YearChooser::setWindow(int row, WindowFactory window) { m_windows[row] = std::move(window); }

void YearChooser::setStatisticsWindow(std::function<QWidget *()> window)
{
    statisticsWindow() = std::move(window);
}

// Compares with '0' to '9' directly, so digits of other scripts are refused: "2024" passes, "24"
// and "20a4" do not.
bool YearChooser::isYear(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

void YearChooser::showEvent(QShowEvent *event)
{
    AreaWindow::showEvent(event);
    // Restoring a minimised chooser must not replace the year the user has typed.
    if (event->spontaneous())
        return;
    for (QLineEdit *year : m_years)
        year->setText(Clock::today().toString(QStringLiteral("yyyy")));
    // Closing only hides the chooser, so the word of the last visit is still here. Without this
    // reset, Esc on the next visit would open that archive again.
    m_memory->setText(QStringLiteral("avvio"));
    if (!m_years.isEmpty())
        m_years.first()->setFocus();
}

void YearChooser::openArchive(int index)
{
    const YearChooserRow &row = m_variant.rows.at(index);
    QLineEdit *edit = m_years.at(index);
    const QString year = edit->text();
    // Only four digits make a file name: the archive never leaves the program folder.
    if (!isYear(year)) {
        Msg::warning(
            QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        edit->setFocus();
        return;
    }
    // The window is asked for here to receive its year and again in onClose to be shown, so a
    // factory must return the same window each time.
    if (QWidget *window = m_windows.at(index) ? m_windows.at(index)() : nullptr) {
        // Year "2024" with extension ".fat" gives the file "2024.fat" in the program folder.
        const YearArchive archive{ProgramFolder::file(year + row.extension), year};
        // The cast crosses from the widget to the archive interface; a window without that
        // interface gets only its caption.
        if (auto *target = dynamic_cast<YearArchiveWindow *>(window))
            target->openYear(archive);
        window->setWindowTitle(row.caption + year);
    }
    m_memory->setText(row.word);
    close();
}

bool YearChooser::returnsToStartScreen() const
{
    const QString word = Text::trim(m_memory->text());
    // Still "avvio" means that no button chose a window, as after Esc or "Esci".
    if (word == QStringLiteral("avvio"))
        return true;
    // Without a chart window the chart button leads back to the start screen.
    return m_variant.statistics && word == kStatistics && !statisticsWindow();
}

// Looks the word up among the rows first, then tries the chart window. The loop does not stop at a
// match, so the words of the rows must differ: with two alike, the later row's window would win.
void YearChooser::onClose()
{
    const QString word = Text::trim(m_memory->text());
    QWidget *next = nullptr;
    for (qsizetype i = 0; i < m_variant.rows.size(); ++i)
        if (word == m_variant.rows.at(i).word && m_windows.at(i))
            next = m_windows.at(i)();
    if (!next && m_variant.statistics && word == kStatistics && statisticsWindow())
        next = statisticsWindow()();
    if (next)
        next->show();
}

void YearChooser::showHelp()
{
    // The help functions are optional and are called at each click; a missing one gives an empty
    // text.
    CardDialogs::help(this, m_variant.helpTitle ? m_variant.helpTitle() : QString(),
                      m_variant.helpText ? m_variant.helpText() : QString());
}
