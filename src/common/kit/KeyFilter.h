#pragma once
// The key rule of the program's numeric fields: Return moves on; the editing keys (Backspace,
// Delete, the arrows, Home and End), the window's keys (Tab, Shift+Tab, Escape) and the
// standard editing shortcuts (copy, cut, paste, select all, undo, redo) pass; digits (and the
// comma where allowed) are typed; every other key, and any other key with Ctrl or Alt, is
// discarded. A pasted text meets the field's validator, as one dropped does: only digits (and
// commas) get in.
#include <QString>

class QKeyEvent;
class QWidget;

namespace KeyFilter {
enum class Verdict { MoveOn, Accept, Discard };
// Keys that belong to the window, not to the field: Tab and Shift+Tab move the focus, Escape
// closes a dialog. A field that filters its keys lets them pass untouched.
bool windowKey(int key);
Verdict numeric(int key, const QString &text, bool comma,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A standard editing shortcut (copy, cut, paste, select all, undo, redo), left to the field.
bool editingShortcut(const QKeyEvent &key);
// True when the key passes the rule as typing or editing (Return is not typing).
bool typed(const QKeyEvent &key, bool comma);
// Applies the rule to a key press of a numeric field: Return puts the focus on `next`; Tab and
// Shift+Tab pass, moving the focus as in any other field.
// True when the key is used up (moved on or discarded).
bool consume(const QKeyEvent *key, bool comma, QWidget *next);
} // namespace KeyFilter
