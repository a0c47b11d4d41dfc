#include "common/windows/ListTarget.h"

#include "common/kit/FormBinder.h"
#include "common/windows/ShownRecord.h"

#include <QWidget>

namespace ListTarget {

void copy(const Record &rec, QWidget *target, const QVector<FieldCopy> &copies)
{
    if (!target)
        return;
    for (const FieldCopy &c : copies) {
        QStringList parts;
        for (const QString &f : c.fields)
            parts << rec.text(f);
        FormBinder::setNamedText(target, c.control, parts.join(u' '));
    }
}

void loadCard(const Record &rec, int number, QWidget *card)
{
    // A card or an editor loads through its own load, which asks first when its record was
    // changed, places the record in its own controls and sets its own position; a window that
    // shows no record takes nothing.
    if (auto *window = dynamic_cast<ChosenRecordTarget *>(card))
        window->loadChosen(rec, number);
}

QWidget *callerOf(const QWidget *dialog)
{
    QWidget *owner = dialog ? dialog->parentWidget() : nullptr;
    return owner ? owner->window() : nullptr;
}

} // namespace ListTarget
