#pragma once
// Input rules of the edits of cards and editors: key filters, casing and trimming while the
// user types, the Enter chain, the yellow focus frames and the hint line.
#include <QList>
#include <QStringList>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace CardInput {

// Rules of one edit (a line edit or an editable combo box); combine them with |.
enum Rule : unsigned {
    Digits = 1u << 0,      // only 0-9 are typed
    DigitsComma = 1u << 1, // only 0-9 and the comma are typed
    Upper = 1u << 2,       // letters a-z become A-Z
    Trim = 1u << 3,        // blanks go at both ends
    OnRelease = 1u << 4,   // Upper/Trim applied after every key release
    OnLeave = 1u << 5,     // Upper/Trim applied when the focus leaves the edit
    Amount = 1u << 6,      // leaving the edit makes its text an amount (amountText)
};

// Installs the rules on an edit. Digits and DigitsComma make it a numeric edit (numericEdit).
void apply(QWidget *edit, unsigned rules);
// The paste rule of a numeric edit (a line edit or an editable combo box): a text pasted or
// dropped loses its outer blanks and line breaks (" 12 ", "12" CR LF from a spreadsheet cell),
// then is taken whole or not at all. One with a character other than a digit (or the comma, when
// `comma`), or one that would make the text longer than the edit's maximum length (counting the
// selection it replaces), leaves the edit as it was: never a cut number. Ctrl+V, Shift+Insert, the
// context menu's paste, a drop and a paste() of the program alike. Through the keys or the menu,
// blanks alone or no text at all paste nothing: a selected number stays.
void numericEdit(QWidget *edit, bool comma);
// Enter in each widget moves the focus to the next; the last goes back to the first.
void enterChain(const QList<QWidget *> &chain);
// Enter in `from` moves the focus to `to` (and nowhere else).
void enterMovesTo(QWidget *from, QWidget *to);
// A yellow frame named `name` around the edit, shown only while the edit has the focus.
QFrame *focusFrame(QWidget *edit, const QString &name);
// Moving the pointer over the control writes text into the hint line; leaving it empties it.
void hint(QWidget *control, QLabel *line, const QString &text);
// Moving the pointer onto the background widget empties the hint line.
void clearsHint(QWidget *background, QLabel *line);

// The line edit of an edit or of an editable combo box, or nullptr.
QLineEdit *lineEditOf(QWidget *edit);
// The text an edit's Upper/Trim rules make of a text.
QString transformed(const QString &text, unsigned rules);

// An amount as the cards keep it: empty -> "0,00", else rounded to four decimals and shown
// with at least two. A text that is not a number ("1,,2") or a number too large to keep stays
// as typed: the commands that use it refuse it (numbersValid, Numbers::tooLarge).
QString amountText(const QString &text);
// A whole number: empty -> "0", else rounded to units; a text that is not a number stays as
// typed, as in amountText.
QString wholeText(const QString &text);
// The edit's text is passed through `normalise` whenever the edit loses the focus (its leave
// rule; OnLeave and Amount are leave rules too). A rule never cuts its own result: when it is
// longer than the edit's maximum length ("12345678" as a price of ten characters is
// "12345678,00"), the text stays as typed, and numbersValid refuses it.
void normaliseOnLeave(QLineEdit *edit, std::function<QString(const QString &)> normalise);
// Runs the leave rules of the edit that has the focus in `window`, as if the focus left it, and
// of every edit of `window` the user changed since its rule last ran (a text dropped on an edit
// that never had the focus): a command that takes no focus (a tool button) sees the texts the
// edits keep.
void applyLeaveRules(QWidget *window);
// Runs `body` with every edit of `window` showing what its leave rule would make of its text,
// then puts the texts back, signalling nothing: a normal form is not a change.
void asIfLeft(QWidget *window, const std::function<void()> &body);
// `hook` runs on every change of the edit's text by the user: typing, paste, cut or drop.
void onUserEdit(QWidget *edit, const std::function<void()> &hook);

// "Attenzione: valore non valido.": a numeric edit holds a text that is not a number.
extern const QString kInvalidNumber;
// The warning for a number too large for `edit`, naming the integer digits it holds: its
// maximum length less the comma and the decimals its leave rule writes (a price of ten
// characters shown with two decimals holds 7).
QString tooLargeFor(QWidget *edit);
// A command that uses the numbers of `inOrder` (line edits, or editable combo boxes) checks
// them first, in order. For the first text that is neither empty nor a number it shows the
// warning kInvalidNumber; for the first number the user put in whose normal form does not fit
// the edit (its leave rule keeps it as typed) it shows tooLargeFor(edit). Either way it puts the
// focus on that edit (through `focus` when given, e.g. to turn a page first) and returns false.
bool numbersValid(const QList<QWidget *> &inOrder,
                  const std::function<void(QWidget *)> &focus = {});

// The 112 Italian province codes of the province combo boxes, in list order.
const QStringList &provinces();

} // namespace CardInput
