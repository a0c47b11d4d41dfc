#include "common/KeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

namespace KeyFilter {

Verdict numeric(int key, const QString &text, bool comma) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return Verdict::MoveOn;
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left ||
        key == Qt::Key_Right)
        return Verdict::Accept;
    if (text.size() == 1 &&
        ((text.at(0) >= u'0' && text.at(0) <= u'9') || (comma && text.at(0) == u',')))
        return Verdict::Accept;
    return Verdict::Discard;
}

bool consume(const QKeyEvent *key, bool comma, QWidget *next) {
    const Verdict v = numeric(key->key(), key->text(), comma);
    if (v == Verdict::MoveOn && next)
        next->setFocus(Qt::OtherFocusReason);
    return v != Verdict::Accept;
}

} // namespace KeyFilter
