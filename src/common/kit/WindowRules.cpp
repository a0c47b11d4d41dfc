#include "common/kit/WindowRules.h"

#include "common/kit/CommandBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace {

QLineEdit *lineOf(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return nullptr;
}

// An edit the focus leaves for another control of its window shows its text from the start.
void leaving(QLineEdit *line, const QFocusEvent *event)
{
    // Switching to another window or opening a menu is no leaving: the user comes back to the
    // cursor where it was.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // The edit's own leave rules (amounts, upper case, trimming) run after this filter and may
    // set a new text, which moves the cursor to the end: go to the start once they have run.
    QMetaObject::invokeMethod(
        line,
        [p = QPointer<QLineEdit>(line)] {
            if (p && !p->hasFocus())
                p->setCursorPosition(0);
        },
        Qt::QueuedConnection);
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
}

} // namespace WindowRules

namespace {
void installWhenTheApplicationStarts() { WindowRules::install(); }
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installWhenTheApplicationStarts)
