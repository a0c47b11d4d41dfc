#include "common/kit/PngPicture.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

#ifdef QUORVANA_LIBPNG
#include <png.h>
#endif

namespace {

// Whether the chunks before the pixels hold only what both readers take alike: a colour space
// (gAMA, cHRM, sRGB, iCCP) or significant bits (sBIT) make libpng convert the samples, where
// Qt keeps them as stored.
bool plainChunks(const QByteArray &png)
{
    static const QByteArray plain[] = {"IHDR", "PLTE", "tRNS", "pHYs", "tEXt",
                                       "zTXt", "iTXt", "tIME", "bKGD"};
    for (qsizetype at = 8; at + 8 <= png.size();) {
        const auto *p = reinterpret_cast<const uchar *>(png.constData() + at);
        const quint32 length =
            quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IDAT")
            return true;
        if (std::find(std::begin(plain), std::end(plain), type) == std::end(plain))
            return false;
        at += 12 + qsizetype(length);
    }
    return false;
}

QImage readWithQt(const QByteArray &png)
{
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

namespace PngPicture {

QImage read(const QByteArray &png)
{
#ifdef QUORVANA_LIBPNG
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.constData(), size_t(png.size())))
        return {};
    // libpng takes 16-bit samples as linear light and converts them to 8 bits with the sRGB
    // curve, where Qt keeps their values: such a picture (none of the program's) goes to Qt,
    // and so does one with a colour space.
    if ((image.format & PNG_FORMAT_FLAG_LINEAR) || !plainChunks(png)) {
        png_image_free(&image);
        return readWithQt(png);
    }
    // QImage::Format_ARGB32 holds each pixel as one 32-bit value: B, G, R, A in memory on a
    // little-endian machine, A, R, G, B on a big-endian one.
    image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage picture(int(image.width), int(image.height), QImage::Format_ARGB32);
    if (picture.isNull() || !png_image_finish_read(&image, nullptr, picture.bits(),
                                                   png_int_32(picture.bytesPerLine()), nullptr)) {
        png_image_free(&image);
        return {};
    }
    return picture;
#else
    return readWithQt(png);
#endif
}

} // namespace PngPicture
