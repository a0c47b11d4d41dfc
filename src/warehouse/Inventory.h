#pragma once
// The two read-only views of the warehouse archive as functions of its records: the items at or
// under their minimum stock, and the inventory of a category with its total value.
#include "common/core/ListLine.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace Inventory {

// The item is at or under its minimum stock. A stock or threshold that is no number: false.
bool runningOut(const ListRecord &rec);

// The inventory line: code, make and model, cost, stock and stored value.
ListLineLayout lineLayout();

// The category filter: an empty filter, or one of blanks only, takes every item; any other
// takes, as typed and ignoring the case of A to Z, the items whose category holds it.
bool inCategory(const ListRecord &rec, const QString &filter);

struct Result {
    QVector<NumberedLine> lines; // sorted as the list shows them
    double total = 0;            // the running sum of the listed values
    int skipped = 0;             // items of the category whose value is no number
    QString title;               // the category shown, or "Tutti gli articoli in magazzino."
};

// Lists each item of the category once and sums its stored value (an item whose value is no
// number is skipped and counted in `skipped`).
Result compute(const QByteArray &records, const QString &filter);
// The same over the warehouse archive; false when it cannot be read.
bool computeFile(const QString &path, const QString &filter, Result &out);

// "€ 27,50" (or that the total is too large to show), "Il presente inventario contiene 2
// articoli." followed, when items were left out, by how many and why.
QString totalText(const Result &r);
QString counterText(const Result &r);

extern const QString kAllItems;

} // namespace Inventory
