/*
 * Creates labels and buttons that carry an objectName, by which findChild() can find them later;
 * the parent widget, when given, owns them.
 */
#include "common/Controls.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Controls {

QLabel *label(QWidget *parent, const QString &name, const QString &text, bool wrap)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(wrap);
    return l;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // In a QDialog push buttons are auto-default from the start, and Enter in a line edit would
    // press one of them.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QToolButton *imageButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace Controls
