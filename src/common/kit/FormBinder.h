#pragma once
// Copies a record to the controls of a window and back, by the control names of its layout:
// edits, combo edits, memos, labels and check boxes alike.
#include "common/core/Record.h"

#include <QStringList>
#include <functional>

class QWidget;

namespace FormBinder {
// Every field trimmed into its control; a flag other than "Sì"/"No" leaves its check box.
// Controls the window lacks are skipped.
void load(const Record &rec, QWidget *form);
// The same, leaving the controls of the fields named in `skip` as they are.
void load(const Record &rec, QWidget *form, const QStringList &skip);
// Every control trimmed and cut into its field; check boxes as "Sì"/"No".
void store(QWidget *form, Record &rec);
// The text a control shows (edit, combo, memo, label), empty for other widgets.
QString controlText(const QWidget *w);
void setControlText(QWidget *w, const QString &text);
// The capacity of the field the control holds ("txtQuant07" an element of "txtQuant"); 0 when
// the layout has no such control.
int capacity(const RecordLayout &layout, const QString &control);
// True when the trimmed text of every control named in `controls` fits its field. Otherwise
// shows the warning of a value too large for that field (Numbers::tooLargeFor, with the integer
// digits the field holds for numbers written with at least `decimals` decimals), hands the
// first control that does not fit to `focus` and gives false: a number is refused, never cut.
bool fits(QWidget *form, const RecordLayout &layout, const QStringList &controls, int decimals,
          const std::function<void(const QString &)> &focus);
} // namespace FormBinder

namespace FormBinder {
// The text of the control named `name` under root; empty when there is none.
QString namedText(QWidget *root, const QString &name);
// Sets the text of the control named `name` under root; nothing when there is none.
void setNamedText(QWidget *root, const QString &name, const QString &text);
} // namespace FormBinder
