#pragma once
// Helpers of the transport-data dialog tests: typing (also non-ASCII characters) and the caption
// beside an edit.
#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Types text into the widget with the focus, as key presses.
inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClicks(w, QString(ch));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The text of the caption label whose buddy is the edit.
inline QString captionOf(QWidget *dialog, QWidget *edit)
{
    for (QLabel *l : dialog->findChildren<QLabel *>())
        if (l->buddy() == edit)
            return l->text();
    return QStringLiteral("<none>");
}

// The edit a focus widget belongs to (an editable list's own line edit counts as the list).
inline QWidget *editOf(QWidget *focus)
{
    if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}
