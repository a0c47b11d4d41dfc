#pragma once
// Amounts travel as text with a decimal comma; these are the conversions and the rounding
// every calculation of the program uses.
#include <QByteArrayView>
#include <QString>
#include <optional>

// Half-up rounding computed in 80-bit extended precision; a negative value rounds as minus
// the rounding of its absolute value.
double Rounder(double value, int decimals);
// Pads an amount text to at least two decimals; never rounds.
QString MoneyText(const QString &text);

namespace Numbers {
// Significant digits a number text holds; a value of 10^15 or more has no text.
constexpr int kMaxDigits = 15;
// True when the value is finite and its text is plain digits (below 10^15 in magnitude).
bool fits(double value);
// The general form: at most 15 significant digits, decimal comma, no trailing zeros, never
// an exponent. Empty for a value that does not fit (not finite, or too large).
QString toText(double value);
// Strict reading: optional sign, digits with at most one comma, optional exponent; fails for
// a value that does not fit.
std::optional<double> fromText(const QString &text);
// fromText of a number text as a record holds it, in Windows-1252 bytes, without decoding it
// first: the same answer for the same text.
std::optional<double> fromRecordText(QByteArrayView bytes);
// True for a text written as a number whose value does not fit (1E308, 10^16 in digits).
bool tooLarge(const QString &text);
// The warning a window shows when a typed or computed value is too large for any number of
// the program (more than 15 integer digits).
extern const QString kTooLargeMessage;
// The warning for a value too large for its field, which holds `integerDigits` integer digits:
// "Attenzione: valore troppo grande." and that limit.
QString tooLargeFor(int integerDigits);
// The integer digits a field of `capacity` characters holds for numbers shown with at least
// `decimals` decimals: ten characters with two decimals ("9999999,99") hold 7.
int integerDigits(int capacity, int decimals);
// tooLargeFor() for the number text `text` that does not fit a field of `capacity` characters:
// the integer digits the field holds for a number of its sign and its decimals ("-12,5" leaves
// the sign, the comma and one decimal out).
QString tooLargeFor(const QString &text, int capacity);
// toText of Rounder(value, decimals) passed through MoneyText; empty when it does not fit.
QString money(double value, int decimals = 2);
// A running sum as the totals of lists show it: its general text read back, rounded to four
// decimals, padded to two and preceded by "€ " ("€ 1234,50"); kTooLargeTotal for a sum of
// 10^15 or more.
QString euroTotal(double sum);
extern const QString kTooLargeTotal;
// The general text of a running sum read back: what a total label holding the sum is worth.
double shown(double sum);
} // namespace Numbers
