#pragma once
// The small text rules every window shares: trimming, A-Z casing, substrings and the
// digit and date tests.
#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <optional>

namespace Text {
// Removes characters up to U+0020 at both ends.
QString trim(const QString &s);
// Change only the letters A to Z.
QString upperAZ(const QString &s);
QString lowerAZ(const QString &s);
} // namespace Text

QString LeftStr(const QString &s, quint16 count);
QString RightStr(const QString &s, quint16 count);
QString MidStr(const QString &s, quint16 start, quint16 count);
// True when every character is 0-9 (also for the empty text).
bool IsStrANumber(const QString &s);
// Exactly dd/mm/yyyy naming a real date.
bool IsDate(const QString &s);
// The date of a text accepted by IsDate, otherwise an invalid date.
QDate textToDate(const QString &s);
// A date as a record holds it, in Windows-1252 bytes, read without decoding: the day, month and
// year of a text IsDate accepts, nothing for any other.
struct DayMonthYear {
    int day;
    int month;
    int year;
};
std::optional<DayMonthYear> recordDate(QByteArrayView bytes);
QString dateToText(const QDate &d);
