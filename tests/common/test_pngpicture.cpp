// Command pictures are decoded by libpng directly: the pixels must be exactly those of Qt's own
// PNG reader, for the pictures the program carries and for the other kinds of PNG a picture
// could be saved as.
#include "common/kit/CommandBar.h"
#include "common/kit/PngPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QImage qtReads(const QByteArray &png)
{
    QBuffer buffer;
    buffer.setData(png);
    QImageReader reader(&buffer, "png");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// A picture with every alpha level, colours and a gradient, in the format given.
QByteArray pngOf(QImage::Format format)
{
    QImage picture(37, 21, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 7, y * 12, (x * y) % 256, (x * 37 + y * 91) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(format).save(&buffer, "PNG");
    return png;
}

} // namespace

TEST(PngPicture, EveryCommandPictureHasThePixelsOfQtsReader)
{
    ASSERT_FALSE(CommandBar::icon(QStringLiteral("cmdEsci")).isNull()); // loads the pictures
    const QStringList names = QDir(QStringLiteral(":/icons")).entryList({"*.png"});
    ASSERT_GE(names.size(), 20);
    for (const QString &name : names) {
        SCOPED_TRACE(qPrintable(name));
        QFile file(QStringLiteral(":/icons/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        const QImage expected = qtReads(png);
        ASSERT_FALSE(expected.isNull());
        const QImage got = PngPicture::read(png);
        EXPECT_EQ(got.format(), QImage::Format_ARGB32);
        EXPECT_EQ(got, expected);
    }
}

TEST(PngPicture, EveryKindOfPngHasThePixelsOfQtsReader)
{
    const struct {
        const char *what;
        QImage::Format format;
    } kinds[] = {
        {"RGBA 8 bit", QImage::Format_ARGB32},
        {"RGB 8 bit", QImage::Format_RGB32},
        {"palette", QImage::Format_Indexed8},
        {"grey", QImage::Format_Grayscale8},
        {"grey 16 bit", QImage::Format_Grayscale16},
        {"RGBA 16 bit", QImage::Format_RGBA64},
        {"one bit", QImage::Format_Mono},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.what);
        const QByteArray png = pngOf(kind.format);
        const QImage expected = qtReads(png);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(PngPicture::read(png), expected);
    }
}

// A PNG with a chunk inserted after its header (length, type, data, CRC).
QByteArray withChunk(const QByteArray &png, const QByteArray &type, const QByteArray &data)
{
    auto crc32 = [](const QByteArray &bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char c : bytes) {
            crc ^= quint8(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    auto bigEndian = [](quint32 v) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char(v >> (24 - 8 * i));
        return bytes;
    };
    const qsizetype afterHeader = 8 + 8 + 13 + 4;
    const QByteArray chunk =
        bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
    return png.left(afterHeader) + chunk + png.mid(afterHeader);
}

// Qt keeps the stored samples whatever colour space the file names; so must the decoding.
TEST(PngPicture, AColourSpaceLeavesTheSamplesAsQtReadsThem)
{
    const QByteArray png = pngOf(QImage::Format_ARGB32);
    const struct {
        const char *type;
        QByteArray data;
    } chunks[] = {
        {"gAMA", QByteArray("\x00\x01\x86\xA0", 4)}, // gamma 1.0: linear samples
        {"gAMA", QByteArray("\x00\x00\xAF\xC8", 4)}, // gamma 0.45
        {"sBIT", QByteArray("\x05\x06\x05\x08", 4)},
    };
    for (const auto &chunk : chunks) {
        SCOPED_TRACE(chunk.type);
        const QByteArray marked = withChunk(png, chunk.type, chunk.data);
        const QImage expected = qtReads(marked);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(PngPicture::read(marked), expected);
    }
}

TEST(PngPicture, WhatIsNoWholePngGivesNoPicture)
{
    const QByteArray png = pngOf(QImage::Format_ARGB32);
    for (const QByteArray &bytes :
         {QByteArray(), QByteArray("GIF89a"), png.left(8), png.left(png.size() / 2)}) {
        SCOPED_TRACE(bytes.size());
        EXPECT_TRUE(PngPicture::read(bytes).isNull());
    }
}
