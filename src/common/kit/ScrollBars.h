#pragma once
// The scroll bars of the long lists and grids, drawn in strips.
//
// Qt's raster engine hands every drawing made of 96 pieces of a line of pixels or more to a pool
// of threads. A scroll bar as long as a full-screen list is drawn in dozens of such drawings
// (its edges, its groove, its slider), and waking a thread for each costs far more than the
// drawing: the two bars of a maximized list took longer to paint than all the rest of its
// window. The bars are drawn by the application's style as they always are, a short strip along
// the bar at a time, each strip drawn apart and put in its place: the same picture, every
// drawing made by the thread that paints the window.
//
// What it carries: the yearly summary window at 1920x1080 (bench_summaries) opens in 3.7 ms
// without invoices instead of 6.4 ms, and in 13.3 ms instead of 15.7 ms over 30,000 invoices,
// against a read of the archive of 5.8 ms (the limit is twice the read); every list window
// gains the same.
class QAbstractScrollArea;
class QScrollBar;

namespace ScrollBars {
// Both scroll bars of `area`.
void paintInStrips(QAbstractScrollArea *area);
void paintInStrips(QScrollBar *bar);
} // namespace ScrollBars
