#pragma once
// The start screen's pictures, and the logo of the start screen, login, splash and about
// windows, drawn by code.
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ShellPictures {
// Large area picture and its small button twin; `key` is the area's name ("Clienti", ...).
QPixmap areaPicture(const QString &key, const QString &caption);
QPixmap areaButton(const QString &caption);
// Round icon with a symbol and a caption below (guide, about, copyright, exit).
QPixmap toolPicture(const QString &symbol, const QString &caption, const QColor &colour);
// The program's mark and name in a picture of `size`: the picture made for that size when the
// program was built (the resource preparedLogo(size), logoPixels(size) as written by the build)
// when there is one, else drawn now. drawLogo always draws it, its texts with the face built
// into the program (never the machine's fonts), so both are the same pixels on any machine.
QPixmap logo(const QSize &size);
QPixmap drawLogo(const QSize &size);
QString preparedLogo(const QSize &size);
// The picture made for `size` when the program was built, over the resource's own bytes (no
// copy): what logo(size) shows when it is not null; null when the program has none for that size
// (no such resource, or one compressed or not of the size's length).
QImage preparedLogoPicture(const QSize &size);
// The drawn logo's pixels, row after row, each a 32-bit premultiplied ARGB value in the byte
// order of the machine (the build's, which is the program's).
QByteArray logoPixels(const QSize &size);
// The largest pixel size from the font's own down to `smallest` at which `text` is no wider
// than `room`; `smallest` when none is.
int fittingPixelSize(QFont font, const QString &text, qreal room, int smallest);
QPixmap subtitle(const QSize &size);
QPixmap technician(const QSize &size);
QPixmap siteStrip(const QSize &size);
} // namespace ShellPictures
