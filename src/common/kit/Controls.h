#pragma once
// Named controls as the windows build them: every control carries its name as objectName.
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace Controls {
// A label with its text.
QLabel *label(QWidget *parent, const QString &name, const QString &text, bool wrap = false);
// A push button that Enter in an edit never presses.
QPushButton *button(QWidget *parent, const QString &name, const QString &text);
// The button beside a date or time edit that puts today's date ("Oggi") or the current time
// ("Ora") into it. Every window builds it here, so both captions are one size, one look (no
// picture) and one focus rule: Tab reaches it, a click leaves the focus where it was.
QPushButton *stampButton(QWidget *parent, const QString &name, const QString &caption);
// "Oggi" or "Ora": a caption of the buttons above.
bool isStampCaption(const QString &caption);
// A flat clickable picture button ("imgGuida", "imgEsci").
QToolButton *imageButton(QWidget *parent, const QString &name, const QString &text);
} // namespace Controls
