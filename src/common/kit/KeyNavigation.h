#pragma once
// The keyboard rules every window of the program shares, installed once on the application:
// - a focused push or tool button is pressed by Return as by Space, so an Enter chain that
//   ends on a button ("Apri", "Visualizza riepilogo") runs it with a second Return;
// - every button shows a yellow frame while it has the focus, as the edits do;
// - Return on a list row does what a double-click does;
// - F4 presses the "..." (picker or import) beside the field that has the focus;
// - Escape in a dialog (any window but the area windows), whichever control has the focus,
//   presses its "Chiudi", "Annulla" or "Esci"; an area window that is a chooser like a dialog
//   (the year choosers) asks for the same with closeOnEscape().
// Qt's own dialogs (message boxes, file and print dialogs) keep their own keys.
class QAbstractButton;
class QWidget;

namespace KeyNavigation {

// Installs the rules on the application; a second call does nothing.
void install();
// Escape in `window`, a main window, presses its "Esci" as in a dialog.
void closeOnEscape(QWidget *window);
// The "..." button standing on the same line as `field`, at its right, or nullptr.
QAbstractButton *pickerOf(QWidget *field);
// The name of the yellow frame a focused button shows.
inline constexpr const char *kFocusMark = "effFocusMark";

} // namespace KeyNavigation
