#pragma once
// How a window takes a record a picker handed it: it copies what it needs into its own controls
// with its own table. (A card or an editor shows a whole record through its own load,
// ChosenRecordTarget.)
#include "common/core/Record.h"

#include <QStringList>
#include <QVector>

class QWidget;

struct FieldCopy {
    QString control;    // the receiving window's own control
    QStringList fields; // one field, or several joined by one blank (each trimmed)

    // One control from one field.
    static FieldCopy of(const char *control, const char *field)
    {
        return {QString::fromLatin1(control), {QString::fromLatin1(field)}};
    }
};

namespace ListTarget {
// Writes each listed control of `target`, the window that owns the table and calls this
// (controls it lacks are skipped).
void copy(const Record &rec, QWidget *target, const QVector<FieldCopy> &copies);
} // namespace ListTarget
