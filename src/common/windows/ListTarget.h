#pragma once
// How a window takes a record it was handed (by a picker or a list): it copies what it needs
// into its own controls with its own table, or, when it is a card or an editor, shows the whole
// record through its own load.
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
// Hands the whole record and its 1-based number to a card or an editor
// (ChosenRecordTarget::loadChosen), which shows it as its browse commands do; any other window
// takes nothing.
void loadCard(const Record &rec, int number, QWidget *card);
// The window that opened a dialog: the top-level window of the dialog's owner, or nullptr.
QWidget *callerOf(const QWidget *dialog);
} // namespace ListTarget
