/*
 * Decides, key by key, what a numeric field may receive. numeric holds the rule without touching a
 * widget; typed and consume both ask editingShortcut before it, and consume also acts on the
 * verdict by moving the focus.
 */
#include "common/kit/KeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace KeyFilter {

bool windowKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape;
}

Verdict numeric(int key, const QString &text, bool comma, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return Verdict::MoveOn;
    if (windowKey(key))
        return Verdict::Accept;
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return Verdict::Accept;
    default:
        break;
    }
    // Tested after the editing keys, so Ctrl+Left still passes while Ctrl+5 does not.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return Verdict::Discard;
    if (text.size() == 1 &&
        ((text.at(0) >= u'0' && text.at(0) <= u'9') || (comma && text.at(0) == u',')))
        return Verdict::Accept;
    return Verdict::Discard;
}

bool editingShortcut(const QKeyEvent &key)
{
    for (const QKeySequence::StandardKey k :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(k))
            return true;
    return false;
}

bool typed(const QKeyEvent &key, bool comma)
{
    return editingShortcut(key) ||
           numeric(key.key(), key.text(), comma, key.modifiers()) == Verdict::Accept;
}

bool consume(const QKeyEvent *key, bool comma, QWidget *next)
{
    // Has to come first: numeric would discard Ctrl+C for its modifier.
    if (editingShortcut(*key))
        return false;
    const Verdict v = numeric(key->key(), key->text(), comma, key->modifiers());
    if (v == Verdict::MoveOn && next)
        next->setFocus(Qt::OtherFocusReason);
    // Return is used up even without a next control; only the focus move is left out.
    return v != Verdict::Accept;
}

} // namespace KeyFilter
