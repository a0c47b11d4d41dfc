/*
 * Gives buttons, lists and dialogs their shared keys through one event filter on the application,
 * which sees a key before the widget does, and again for each parent the key climbs to while
 * nobody accepts it. Focus events switch the frame on buttons and select a row in lists; key
 * presses go to keyPress, which clicks a button, emits a list's double-click signal or lets the
 * event continue. Returning true ends the event there, so the widget's own handling does not run.
 */
#include "common/kit/KeyNavigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>

namespace KeyNavigation {

namespace {

// The yellow frame over a focused button; the pointer passes through it to the button.
class FocusMark : public QWidget
{
public:
    explicit FocusMark(QWidget *button) : QWidget(button)
    {
        setObjectName(QString::fromLatin1(kFocusMark));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(button->rect());
        // Watches the button's size, because a child widget is not resized with its parent.
        button->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // A dark edge keeps the yellow readable on a light button.
        p.setPen(QPen(QColor(96, 80, 0), 1));
        // With a one pixel pen drawRect covers one pixel more than the rectangle's size, hence the
        // -1 at right and bottom.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(QPen(QColor(255, 255, 0), 2));
        p.drawRect(rect().adjusted(2, 2, -2, -2));
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
};

// Qt's own dialogs keep their own keys.
bool isQtDialog(const QWidget *window)
{
    return qobject_cast<const QMessageBox *>(window) || qobject_cast<const QFileDialog *>(window) ||
           qobject_cast<const QInputDialog *>(window) ||
           qobject_cast<const QProgressDialog *>(window) ||
           qobject_cast<const QColorDialog *>(window) ||
           qobject_cast<const QFontDialog *>(window) ||
           // The print dialogs live in the printer module: known by their class names only.
           window->inherits("QAbstractPrintDialog") || window->inherits("QPrintPreviewDialog") ||
           window->inherits("QPageSetupDialog");
}

// Leaves out popups, such as the drop-down list of a combo box, which handle their own keys.
bool ownWindow(const QWidget *w)
{
    const QWidget *window = w->window();
    return window->windowType() != Qt::Popup && !isQtDialog(window);
}

// Enter on the keypad carries the keypad modifier and still counts as plain. Repeats from a held
// key do not count, so holding Return does not set off these rules again and again.
bool plainKey(const QKeyEvent *key)
{
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::NoModifier && !key->isAutoRepeat();
}

bool isReturn(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The mnemonic mark goes, so "&Chiudi" compares equal to "Chiudi".
QString caption(const QAbstractButton *b) { return b->text().remove(u'&').trimmed(); }

const char *const kClosesOnEscape = "closesOnEscape";

// The "Chiudi", "Annulla" or "Esci" the user sees in the dialog.
QAbstractButton *closeButton(QWidget *dialog)
{
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>()) {
        const QString text = caption(b);
        if ((text == QLatin1String("Chiudi") || text == QLatin1String("Annulla") ||
             text == QLatin1String("Esci")) &&
            b->isVisible() && b->isEnabled())
            return b;
    }
    return nullptr;
}

// A dialog, or a small window like one; the area windows leave by their own Esci.
bool closesOnEscape(const QWidget *w)
{
    return w->isWindow() &&
           (!qobject_cast<const QMainWindow *>(w) || w->property(kClosesOnEscape).toBool());
}

// The frame is made the first time a button gets the focus, is owned by the button and is only
// hidden afterwards; losing the focus without a frame creates nothing.
void showMark(QWidget *button, bool shown)
{
    auto *mark =
        button->findChild<FocusMark *>(QString::fromLatin1(kFocusMark), Qt::FindDirectChildrenOnly);
    if (shown && !mark)
        mark = new FocusMark(button);
    if (mark) {
        mark->setVisible(shown);
        mark->raise();
    }
}

class Rules : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (qobject_cast<QAbstractButton *>(w))
                showMark(w, event->type() == QEvent::FocusIn);
            else if (auto *view = qobject_cast<QAbstractItemView *>(w);
                     view && event->type() == QEvent::FocusIn)
                highlightCurrent(view, static_cast<QFocusEvent *>(event)->reason());
            return false;
        case QEvent::KeyPress:
            return keyPress(w, static_cast<QKeyEvent *>(event));
        default:
            return false;
        }
    }

private:
    // Reaching a list from the keyboard highlights its current row, or its first.
    static void highlightCurrent(QAbstractItemView *view, Qt::FocusReason reason)
    {
        // A click picks its own row, so only Tab and Shift+Tab lead on from here.
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return;
        if (!ownWindow(view) || !view->model() || !view->selectionModel() ||
            view->selectionModel()->hasSelection())
            return;
        QModelIndex current = view->currentIndex();
        if (!current.isValid())
            current = view->model()->index(0, 0, view->rootIndex());
        // Still invalid when the list is empty; then nothing is selected.
        if (current.isValid())
            view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
    }

    static bool keyPress(QWidget *w, QKeyEvent *key)
    {
        if (!plainKey(key) || !ownWindow(w))
            return false;
        if (isReturn(key)) {
            if ((qobject_cast<QPushButton *>(w) || qobject_cast<QToolButton *>(w)) &&
                w->hasFocus()) {
                if (w->isEnabled())
                    static_cast<QAbstractButton *>(w)->click();
                // Used up even if the button is disabled, so that Return does not climb on to a
                // dialog's default button.
                return true;
            }
            // While a row is edited its editor has the focus, not the list.
            if (auto *view = qobject_cast<QAbstractItemView *>(w); view && view->hasFocus()) {
                const QModelIndex current = view->currentIndex();
                // Without a current row nothing is emitted, yet the key still stops here.
                if (current.isValid())
                    emit view->doubleClicked(current);
                return true;
            }
            return false;
        }
        // An unused key climbs through the parents, so hasFocus keeps a container from looking for
        // a picker beside itself.
        if (key->key() == Qt::Key_F4 && w->hasFocus()) {
            if (QAbstractButton *picker = pickerOf(w)) {
                picker->click();
                return true;
            }
            return false;
        }
        // Escape reaches the window when no control used it (the fields let it pass).
        if (key->key() == Qt::Key_Escape && closesOnEscape(w)) {
            // The click runs whatever is connected to that button; when none is found the key goes
            // on to the window's own handling.
            if (QAbstractButton *close = closeButton(w)) {
                close->click();
                return true;
            }
        }
        return false;
    }
};

} // namespace

void install()
{
    static Rules *rules = nullptr;
    QCoreApplication *app = QCoreApplication::instance();
    // Before the application exists nothing is stored, so a later call can still install the
    // rules.
    if (rules || !app)
        return;
    rules = new Rules(app);
    app->installEventFilter(rules);
}

void closeOnEscape(QWidget *window) { window->setProperty(kClosesOnEscape, true); }

QAbstractButton *pickerOf(QWidget *field)
{
    if (!field)
        return nullptr;
    // The edit of an editable combo box stands for the combo box.
    if (auto *combo = qobject_cast<QComboBox *>(field->parentWidget()))
        field = combo;
    QWidget *parent = field->parentWidget();
    if (!parent)
        return nullptr;
    const QRect at = field->geometry();
    QAbstractButton *nearest = nullptr;
    // Only siblings are looked at, since their geometry is in the same parent coordinates as the
    // field's.
    for (QAbstractButton *b : parent->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        if (caption(b) != QLatin1String("...") || !b->isVisible() || !b->isEnabled())
            continue;
        const QRect g = b->geometry();
        // A field at top 40 and 24 high spans 40 to 63; a button with the same top and height has
        // its middle at 51 and counts as on the line.
        const int middle = g.center().y();
        if (middle < at.top() || middle > at.bottom() || g.left() < at.left())
            continue;
        // Of two pickers with left edges at 310 and 400 the one at 310 wins.
        if (!nearest || g.left() < nearest->geometry().left())
            nearest = b;
    }
    return nearest;
}

} // namespace KeyNavigation
