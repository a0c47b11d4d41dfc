#pragma once
// How wide an edit of a card or editor is: as wide as the widest value it really holds (a tax
// code, an IBAN, a date, an amount up to 999999,99), or, for free text (names, addresses,
// notes), a least width from which it grows with the window.
#include <QString>

class QWidget;

namespace FieldWidth {

// The widest value a control holds, by what its name says it holds; empty for free text.
QString widestValue(const QString &control);
// Sizes `w` for the values of `control`: fixed to its widest value, or at least `freeChars`
// average characters and growing. Answers whether the control grows.
bool fit(QWidget *w, const QString &control, int freeChars = 35);
// The width a framed value field needs to show `sample` whole.
int valueWidth(const QWidget *w, const QString &sample);

} // namespace FieldWidth
