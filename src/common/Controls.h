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
// A flat clickable picture button ("imgGuida", "imgEsci").
QToolButton *imageButton(QWidget *parent, const QString &name, const QString &text);
} // namespace Controls
