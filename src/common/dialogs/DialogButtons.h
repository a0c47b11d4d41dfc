#pragma once
// Return in a dialog's edit must never press an unrelated button: no push button of the
// dialog becomes its default one, neither by default nor by taking the focus.
#include <QPushButton>
#include <QWidget>

namespace DialogButtons {

inline void noDefault(QWidget *dialog)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

} // namespace DialogButtons
