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
class QWidget;

namespace WindowRules {

// Shows the text of a line edit, or of an editable combo box, from its first character;
// other widgets are left alone.
void showFromStart(QWidget *control);
// Installs the rules on the application; running it again changes nothing.
void install();

} // namespace WindowRules
