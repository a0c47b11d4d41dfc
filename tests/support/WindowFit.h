#pragma once
// Checks a shown window as a user at a small screen would see it: every caption, value and list
// line fits its control, no control lies outside its parent or over a sibling, and the window
// fits the screen's client area. Each fault is one readable line.
#include <QSize>
#include <QStringList>

class QWidget;

namespace WindowFit {

// The client area of a maximised window at 1024x768 with its title bar and a desktop panel.
inline const QSize kSmallClient{1016, 713};
// The same at 1920x1080.
inline const QSize kLargeClient{1912, 1025};

// Shows `window` at `client` (a window that is not resizable keeps its own size) and lays it
// out; returns the size it took.
QSize showAt(QWidget *window, QSize client);
// Every fault of the shown window; empty when it fits.
QStringList problems(QWidget *window, QSize client);
// The lines of the window's list "lstRecords" that cannot be read whole in it, scrolling
// sideways where they are longer than the list (a missing or empty list is named as a fault
// too).
QStringList cutListLines(QWidget *window);
// Saves window->grab() as <dir>/<name>.png when QV_SHOTS names a folder (for looking at it).
void shoot(QWidget *window, const QString &name);

// A realistic value of a small firm for a control, by what its name says it holds.
QString realisticValue(const QString &control);
// Fills every enabled, editable "txt" edit of the window with its realistic value, cut to the
// edit's capacity.
void fillRealistic(QWidget *window);

// The shown line edits (named by their control) whose text does not show from its first
// character: the cursor is not at the start, or the text is scrolled to the left.
QStringList notFromStart(QWidget *window);
// The named controls whose value does not show whole (a missing control is named too).
QStringList cutValues(QWidget *window, const QStringList &names);
// The shown lists and grids whose text is smaller than `points`.
QStringList smallListFonts(QWidget *window, qreal points);

} // namespace WindowFit
