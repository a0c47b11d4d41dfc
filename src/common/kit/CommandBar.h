#pragma once
// What makes a command of a card or editor look like one: its picture over its caption, its
// hint as tooltip, its key, and one order of the commands that every window shares.
#include <QIcon>
#include <QKeySequence>
#include <QStringList>

class QToolButton;

namespace CommandBar {

// The picture of a command by its objectName; a null icon when it has none.
QIcon icon(const QString &command);
// The names in the order every card and editor shows its commands (unknown names last, in
// their own order).
QStringList ordered(const QStringList &names);
// The key that presses a command in every card and editor (Ctrl+S for cmdSalva); empty for a
// command without one.
QKeySequence shortcut(const QString &command);
// The hint with the command's key named after it: "Salva ... (Ctrl+S)".
QString hint(const QString &command, const QString &text);
// Picture over caption, never squeezed below its caption; its key presses it while it is
// shown in the active window. Answers the hint with the key named, which is also the tooltip.
QString dress(QToolButton *button, const QString &hint);

} // namespace CommandBar
