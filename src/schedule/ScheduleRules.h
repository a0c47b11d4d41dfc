#pragma once
// The rules of the schedule's cards that do not belong to a window: the imminent-deadline
// test, the month names of the date combo, the chronological key of the day, month and
// imminent grids and the list line of the schedule's lists.
#include "common/core/ListLine.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace Schedule {

// True when due date - notice days <= today <= due date, in whole days; the flags and the
// time play no part. A date that is not "dd/mm/yyyy" naming a real day, or a notice that is
// not a whole number, is never imminent: the alert and the imminent grid skip that card.
bool IsImminent(const QString &data, const QString &avviso, const QDate &today);
bool IsImminent(const ListRecord &rec, const QDate &today);

// "Gennaio" ... "Dicembre", as the month combo lists them.
const QStringList &monthNames();
// The month's two-digit number ("01" ... "12") for a month name in any A-Z case, or an
// empty text for a text that is no month.
QString monthNumber(const QString &name);

// The eight-digit key MMDDhhnn: the month from Data, then Giorno, OreApp and MinutiApp.
QString sortKey(const ListRecord &rec);

// The year file of a year: program folder + year + ".sca".
QString archivePath(const QString &year);

// "Causale  Data: dd/mm/yyyy  Ora: hh:nn  Da: Pagatore  A:  Beneficiario  € Costo".
const ListLineLayout &listLine();

} // namespace Schedule
