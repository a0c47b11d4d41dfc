/*
 * Small factories for the controls that windows are made of. Each result is a child of the given
 * parent, which Qt deletes along with it, and carries its name for later lookup; stampButton
 * builds on button and so keeps its settings.
 */
#include "common/kit/Controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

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
    // In a QDialog a push button is auto-default unless told otherwise, and Return in an edit
    // could then press it.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

bool isStampCaption(const QString &caption)
{
    return caption == QLatin1String("Oggi") || caption == QLatin1String("Ora");
}

QPushButton *stampButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = button(parent, name, caption);
    b->setFocusPolicy(Qt::TabFocus);
    b->setCursor(Qt::PointingHandCursor);
    // as wide as the wider caption, so "Ora" lines up under "Oggi"
    const QFontMetrics metrics = b->fontMetrics();
    // The 24 pixels on top of the wider caption leave room around the text.
    b->setFixedWidth(std::max(metrics.horizontalAdvance(QStringLiteral("Oggi")),
                              metrics.horizontalAdvance(QStringLiteral("Ora"))) +
                     24);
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
