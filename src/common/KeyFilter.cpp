#include "common/KeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace KeyFilter {

Verdict numeric(int key, const QString &text, bool comma) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return Verdict::MoveOn;
    // Tab and Shift+Tab belong to the focus chain; they change nothing.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Home ||
        key == Qt::Key_End)
        return Verdict::Accept;
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left ||
        key == Qt::Key_Right)
        return Verdict::Accept;
    if (text.size() == 1 &&
        ((text.at(0) >= u'0' && text.at(0) <= u'9') || (comma && text.at(0) == u',')))
        return Verdict::Accept;
    return Verdict::Discard;
}

bool consume(const QKeyEvent *key, bool comma, QWidget *next) {
    // Tab and Shift+Tab type nothing: they move through the window as everywhere else.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const Verdict v = numeric(key->key(), key->text(), comma);
    if (v == Verdict::MoveOn && next)
        next->setFocus(Qt::OtherFocusReason);
    return v != Verdict::Accept;
}

} // namespace KeyFilter
