#pragma once
// How a window copies a record it was handed (by a picker or a list) into its own controls:
// with its own table of controls and fields, or whole when it is a card.
#include "common/Record.h"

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
// Writes each listed control of `target` (controls it lacks are skipped).
void copy(const Record &rec, QWidget *target, const QVector<FieldCopy> &copies);
// Loads the whole record into a card as its browse commands do, with its 1-based number in
// lblPosizione.
void loadCard(const Record &rec, int number, QWidget *card);
// The window that opened a dialog: the top-level window of the dialog's owner, or nullptr.
QWidget *callerOf(const QWidget *dialog);
} // namespace ListTarget
