/*
 * Asks for a year, prepares the matching document editor and decides which window follows when
 * this one closes. The hidden label m_memory carries that decision: it holds "avvio" at first, and
 * a button writes the area word or the statistics word into it before calling close. onClose and
 * returnsToStartScreen then read the label, so the word must be written before the window closes.
 */
#include "documents/editor/YearChooser.h"

#include "common/CommandBar.h"
#include "common/FieldWidth.h"

#include "common/FormBinder.h"
#include "common/Services.h"
#include "common/Text.h"
#include "documents/editor/DocumentHelp.h"
#include "documents/editor/EditorDialogs.h"
#include "documents/editor/KeyFilter.h"
#include "shell/TfrmGuida.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// One function shared by all choosers, created on first use, so it can be set before any chooser
// exists. It stays empty until setStatisticsWindow is called.
std::function<QWidget *()> &statisticsWindow() {
    static std::function<QWidget *()> w;
    return w;
}

// The word that marks a close through the chart button; it must differ from the area word, which
// onClose tests first.
const QString kStatistics = QStringLiteral("statistiche_fat");

QToolButton *imageButton(const QString &name, const QString &caption, QWidget *parent) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    CommandBar::dress(b, QString());
    return b;
}

} // namespace

// Builds the whole window from the variant, which is moved into the member first; from then on
// only m_variant may be read.
YearChooser::YearChooser(YearChooserVariant variant, QWidget *parent)
    : AreaWindow(parent), m_variant(std::move(variant)) {
    setObjectName(m_variant.objectName);
    setWindowTitle(m_variant.caption);
    // A small dialog-like window, as wide as its text reads well.
    auto *central = new QWidget;
    auto *outer = new QHBoxLayout(central);
    auto *panel = new QWidget;
    // Seventy average characters wide: the fixed width makes the information text wrap instead of
    // widening the window.
    panel->setFixedWidth(fontMetrics().averageCharWidth() * 70);
    outer->addWidget(panel);
    auto *v = new QVBoxLayout(panel);
    auto *info = new QLabel(m_variant.infoText);
    info->setWordWrap(true);
    v->addWidget(info);

    auto *box = new QGroupBox(m_variant.boxCaption);
    auto *h = new QHBoxLayout(box);
    h->addWidget(new QLabel(QStringLiteral("Anno:")));
    m_year = new QLineEdit;
    m_year->setObjectName(m_variant.yearEdit);
    m_year->setMaxLength(4);
    // Measured with five zeros for a field of four digits, which leaves one digit of slack.
    m_year->setFixedWidth(FieldWidth::valueWidth(m_year, QStringLiteral("00000")));
    // Typing, paste and drop alike: nothing but digits reaches the year.
    m_year->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_year));
    m_year->installEventFilter(this);
    h->addWidget(m_year);
    auto *open = new QPushButton(QStringLiteral("Apri"));
    open->setObjectName(m_variant.openButton);
    m_open = open;
    connect(open, &QPushButton::clicked, this, [this] { openArchive(); });
    h->addWidget(open);
    h->addStretch();
    v->addWidget(box);

    if (m_variant.statistics) {
        auto *stats = new QGroupBox(QStringLiteral("Grafici statistici incassi mensili:"));
        auto *sh = new QHBoxLayout(stats);
        auto *btn = new QPushButton(QStringLiteral("Apri"));
        btn->setObjectName(QStringLiteral("btnApriRiepStats"));
        // The lambda reads m_memory, which is created further down; that works because it runs on
        // a click, after the constructor has finished.
        connect(btn, &QPushButton::clicked, this, [this] {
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
    // Holds the central widget at the size its layout asks for, so it cannot be stretched.
    central->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void YearChooser::setStatisticsWindow(std::function<QWidget *()> window) {
    statisticsWindow() = std::move(window);
}

// Compares with '0' to '9' instead of using QChar::isDigit, which also accepts digits of other
// scripts. "2024" passes, "202" fails on length and "20a4" fails at the letter. The range is not
// checked, so "0000" passes too.
bool YearChooser::isYear(const QString &text) {
    if (text.size() != 4)
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Each real show starts afresh. Without resetting the word, a chooser shown again after opening an
// archive would still hold the area word, and a plain Esci would lead to the editor. Restoring a
// minimized window is spontaneous and keeps the typed year.
void YearChooser::showEvent(QShowEvent *event) {
    AreaWindow::showEvent(event);
    if (event->spontaneous())
        return;
    m_year->setText(Clock::today().toString(QStringLiteral("yyyy")));
    m_memory->setText(QStringLiteral("avvio"));
    m_year->setFocus();
}

// Key presses in the year field go to KeyFilter along with the Apri button; a true result stops
// the key from reaching the field. Other events take the base class path.
bool YearChooser::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_year && event->type() == QEvent::KeyPress)
        return KeyFilter::consume(static_cast<QKeyEvent *>(event), false, m_open);
    return AreaWindow::eventFilter(watched, event);
}

// A refused year leaves the window open and the word unchanged. An accepted one fills the editor
// before close, since onClose is what shows it.
void YearChooser::openArchive() {
    const QString year = m_year->text();
    // Only four digits make a file name: the archive never leaves the program folder.
    if (!isYear(year)) {
        Msg::warning(
            QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        m_year->setFocus();
        return;
    }
    // With year "2024" and extension ".fat" the editor receives the path of "2024.fat", the year
    // itself and a caption ending in "2024". A variant without an editor function, or one
    // returning null, skips this step.
    if (QWidget *editor = m_variant.editor ? m_variant.editor() : nullptr) {
        FormBinder::setNamedText(editor, QStringLiteral("lblFile"),
                                 ProgramFolder::file(year + m_variant.extension));
        FormBinder::setNamedText(editor, QStringLiteral("lblAnno"), year);
        editor->setWindowTitle(m_variant.editorCaption + year);
    }
    m_memory->setText(m_variant.areaWord);
    close();
}

// Must stay in step with onClose: where this returns true, onClose finds no window to show. The
// statistics word counts as a return only while no chart window has been set.
bool YearChooser::returnsToStartScreen() const {
    const QString word = Text::trim(m_memory->text());
    if (word == QStringLiteral("avvio"))
        return true;
    // Without a chart window the chart button leads back to the start screen.
    return m_variant.statistics && word == kStatistics && !statisticsWindow();
}

// Chooses the next window from the word: the area word leads to the editor, the statistics word to
// the chart window. With "avvio" nothing is shown here.
void YearChooser::onClose() {
    const QString word = Text::trim(m_memory->text());
    QWidget *next = nullptr;
    if (word == m_variant.areaWord && m_variant.editor)
        next = m_variant.editor();
    else if (m_variant.statistics && word == kStatistics && statisticsWindow())
        next = statisticsWindow()();
    if (next)
        next->show();
}

void YearChooser::showHelp() {
    // The pointer destroys the dialog when this method ends, instead of leaving it to pile up
    // under its parent until the chooser goes. Qt removes a deleted child from its parent, so it
    // is not deleted twice.
    auto dlg = std::make_unique<TfrmGuida>(this);
    FormBinder::setNamedText(dlg.get(), QStringLiteral("lblTitolo"), DocumentHelp::title());
    FormBinder::setNamedText(dlg.get(), QStringLiteral("txtGuida"), DocumentHelp::text());
    EditorDialogs::exec(dlg.get());
}
