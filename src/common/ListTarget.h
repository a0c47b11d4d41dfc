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

// Where a picker writes for one CallerWord: the target window (looked up when the word is
// used, since the global windows are created at start-up) and its controls, or the whole
// record for a card.
struct CallerRoute {
    QString word;
    QWidget *(*target)() = nullptr; // nullptr: a target the program does not have
    QVector<FieldCopy> copies;
    bool wholeCard = false;
};

namespace ListTarget {
// The route of a trimmed CallerWord (compared exactly), nullptr for an unknown word.
const CallerRoute *find(const QVector<CallerRoute> &routes, const QString &word);
// Writes the record through the route of `word`; an unknown word writes nothing.
void route(const QVector<CallerRoute> &routes, const QString &word, const Record &rec, int number);
} // namespace ListTarget
