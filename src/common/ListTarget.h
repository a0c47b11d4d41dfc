#pragma once
// How a list window writes a chosen record into another window's controls.
#include "common/Record.h"

#include <QStringList>
#include <QVector>

class QWidget;

struct FieldCopy {
    QString control;    // the target's control
    QStringList fields; // one field, or several joined by one blank (each trimmed)
};

namespace ListTarget {
// Writes each listed control of `target` (controls it lacks are skipped).
void copy(const Record &rec, QWidget *target, const QVector<FieldCopy> &copies);
// Loads the whole record into a card as its browse commands do, with its 1-based number in
// lblPosizione.
void loadCard(const Record &rec, int number, QWidget *card);
} // namespace ListTarget

// What a picker writes for one CallerWord: the caller's controls, or the whole record when the
// caller is a card. The word only chooses the copy table; the target is always the window that
// opened the picker (see callerOf), so a new window plugs in by opening the picker with itself
// as owner and the word of its table in lblMemory.
struct CallerRoute {
    QString word;
    QVector<FieldCopy> copies;
    bool wholeCard = false;
};

namespace ListTarget {
// The window that opened a dialog: the top-level window of the dialog's owner, or nullptr.
QWidget *callerOf(const QWidget *dialog);
// The route of a trimmed CallerWord (compared exactly), nullptr for an unknown word.
const CallerRoute *find(const QVector<CallerRoute> &routes, const QString &word);
// Writes the record into `target` through the route of `word`; an unknown word writes nothing.
void route(const QVector<CallerRoute> &routes, const QString &word, const Record &rec, int number,
           QWidget *target);
} // namespace ListTarget
