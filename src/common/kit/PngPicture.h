#pragma once
// PNG pictures decoded by libpng itself, pixel for pixel as Qt's own reader gives them: a
// QImageReader first looks through every image plugin installed (reading each library's
// description) before it falls back to its built-in PNG reader, which the login window would
// pay before its first paint for the picture of its "Esci".
#include <QByteArray>
#include <QImage>

namespace PngPicture {
// The picture in `png` as non-premultiplied 32-bit ARGB; a null image when it is no PNG.
QImage read(const QByteArray &png);
} // namespace PngPicture
