#pragma once
// Rules every window of the program follows, installed once for the whole application by main,
// before the first window is made (no window installs them itself):
// - Long values read from their beginning. A line edit given a text shows its end (the cursor
//   follows the last character): "...presso Banca di Credito Cooperativo" where the user wants
//   to read "Bonifico bancario...". A loaded record and an edit the focus has left show their
//   first characters instead. When the program gives the focus back to such an edit (after a
//   warning, a message box, Enter moving it to a button and back) its cursor is where the user
//   left it; a Tab in selects the whole text and a click puts the cursor where clicked.
// - "Guida" and "Esci" look the same in every window: a button with one of these captions
//   carries the picture the command bars give them.
// - A window paints on the thread that draws it, as far as Qt lets it. Qt hands every fill of
//   more than about a hundred rows of pixels (a scroll bar's gradient, a list's background) to
//   its global thread pool in pieces and waits for them: on a busy machine, waking the pool's
//   threads costs more than the fill. The pool keeps a single thread, so a fill wakes one thread
//   at most; the program's own work on several threads has threads of its own (WorkerThreads).
//   The figure that needs it, bench/bench_summaries at 1920x1080 offscreen (load about 20,
//   medians of six alternate runs): the yearly summary window over an archive without invoices
//   is made, shown and painted in 22 ms with every pool thread, 11 ms with one; over 30,000
//   invoices, 5.1 times the read of the archive with every pool thread, 3.9 with one (target 2,
//   which the summary's own work meets at 1.1 to 1.4).
class QWidget;

namespace WindowRules {

// Shows the text of a line edit, or of an editable combo box, from its first character;
// other widgets are left alone.
void showFromStart(QWidget *control);
// Installs the rules on the application; running it again changes nothing.
void install();

} // namespace WindowRules
