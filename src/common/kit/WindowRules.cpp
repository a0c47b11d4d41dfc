#include "common/kit/WindowRules.h"

#include "common/kit/CommandBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QThreadPool>
#include <QToolButton>
#include <QVariant>

#include <algorithm>

namespace {

QLineEdit *lineOf(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return nullptr;
}

// Where the user left the cursor of an edit, kept on the edit until the focus comes back.
const char *const kLeftAt = "cursorLeftAt";        // the position, or -1 at the end
const char *const kLeftShowing = "cursorLeftText"; // the text shown from its start since

// An edit the focus leaves for another control of its window shows its text from the start.
void leaving(QLineEdit *line, const QFocusEvent *event)
{
    // Switching to another window or opening a menu is no leaving: the user comes back to the
    // cursor where it was.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    const int at = line->cursorPosition();
    line->setProperty(kLeftAt, at == line->text().size() ? -1 : at);
    line->setProperty(kLeftShowing, QVariant());
    // The edit's own leave rules (amounts, upper case, trimming) run after this filter and may
    // set a new text, which moves the cursor to the end: go to the start once they have run.
    QMetaObject::invokeMethod(
        line,
        [p = QPointer<QLineEdit>(line)] {
            if (!p || p->hasFocus())
                return;
            p->setProperty(kLeftShowing, p->text());
            p->setCursorPosition(0);
        },
        Qt::QueuedConnection);
}

// The focus comes back to an edit. A Tab (or a label's shortcut) selects the whole text and a
// click puts the cursor where clicked, as Qt does; when the program gives the focus back (after
// a warning, a message box, Enter moving it to a button and back) the cursor goes where the
// user left it, unless the text changed since.
void coming(QLineEdit *line, const QFocusEvent *event)
{
    const QVariant at = line->property(kLeftAt);
    const QVariant showing = line->property(kLeftShowing);
    line->setProperty(kLeftAt, QVariant());
    line->setProperty(kLeftShowing, QVariant());
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return;
    default:
        break;
    }
    // Not shown from its start yet (the focus came back at once): the leave rules' text.
    if (!at.isValid() || (showing.isValid() && showing.toString() != line->text()))
        return;
    const int size = int(line->text().size());
    line->setCursorPosition(at.toInt() < 0 ? size : std::min(at.toInt(), size));
}

// The picture of a "Guida" or "Esci" button, given once before it is first shown.
void dressExitAndHelp(QAbstractButton *button)
{
    if (!button->icon().isNull())
        return;
    QString caption = button->text();
    caption.remove(u'&');
    QIcon picture;
    if (caption == QLatin1String("Guida"))
        picture = CommandBar::icon(QStringLiteral("cmdGuida"));
    else if (caption == QLatin1String("Esci"))
        picture = CommandBar::icon(QStringLiteral("cmdEsci"));
    if (picture.isNull())
        return;
    button->setIcon(picture);
    // A tool button shows only its picture unless told otherwise: the caption stays.
    if (auto *tool = qobject_cast<QToolButton *>(button);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

class Rules : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            if (auto *line = qobject_cast<QLineEdit *>(watched))
                leaving(line, static_cast<QFocusEvent *>(event));
        } else if (event->type() == QEvent::FocusIn) {
            if (auto *line = qobject_cast<QLineEdit *>(watched))
                coming(line, static_cast<QFocusEvent *>(event));
        } else if (event->type() == QEvent::Polish) {
            if (auto *button = qobject_cast<QAbstractButton *>(watched))
                dressExitAndHelp(button);
        }
        return false;
    }
};

} // namespace

namespace WindowRules {

void showFromStart(QWidget *control)
{
    if (QLineEdit *line = lineOf(control))
        line->setCursorPosition(0);
}

void install()
{
    static QPointer<Rules> rules;
    QCoreApplication *app = QCoreApplication::instance();
    if (rules || !app)
        return;
    rules = new Rules(app);
    app->installEventFilter(rules);
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace WindowRules
