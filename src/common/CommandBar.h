#pragma once
// What makes a command of a card or editor look like one: its picture over its caption, its
// hint as tooltip, and one order of the commands that every window shares.
#include <QIcon>
#include <QStringList>

class QToolButton;

namespace CommandBar {

// The picture of a command by its objectName; a null icon when it has none.
QIcon icon(const QString &command);
// The names in the order every card and editor shows its commands (unknown names last, in
// their own order).
QStringList ordered(const QStringList &names);
// Picture over caption, the hint as tooltip, never squeezed below its caption.
void dress(QToolButton *button, const QString &hint);

} // namespace CommandBar
