#pragma once
// The number New gives a document: the numbering start plus the documents already archived,
// optionally followed by "/" and the current year.
#include <QDate>
#include <QString>
#include <optional>

namespace DocumentNumbering {
// start: "Inizio" as read (blank means 1); solarYear: "Indicazione Anno Solare" as read.
// Nothing when the start is not a whole number.
std::optional<QString> newNumber(const QString &start, const QString &solarYear, int count,
                                 const QDate &today);
// The warning when the start read from the settings section is not a whole number: the value
// to correct, not the archive, is what is wrong.
QString startNotANumber(const QString &section);
} // namespace DocumentNumbering
