/*
 * Fills a window's named controls from a record, one table entry at a time, joining an entry's
 * fields with a blank; a null target is ignored.
 */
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

} // namespace ListTarget
