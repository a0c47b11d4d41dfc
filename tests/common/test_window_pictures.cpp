// The program's title picture fits its name to the width by the largest font size that fits:
// the same size as trying every size down from the largest, for every width from roomy to
// narrower than the smallest size allows. The command pictures are the pixels of their files,
// and their buttons show them.
#include "common/kit/CommandBar.h"
#include "shell/ShellPictures.h"

#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The size found by shrinking one pixel at a time.
int shrunkOneByOne(QFont font, const QString &text, qreal room, int smallest)
{
    while (font.pixelSize() > smallest && QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font.pixelSize();
}

QFont titleFont(int pixels)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(true);
    return f;
}

// A pixel with its colours scaled by its alpha, each rounded to the nearest step: exactly what
// a premultiplied pixel holds (c * a / 255 is never halfway between two steps).
QRgb premultiplied(QRgb p)
{
    const int a = qAlpha(p);
    auto scale = [a](int c) { return (c * a + 127) / 255; };
    return qRgba(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p)), a);
}

// The largest difference of one channel between two pixels.
int offBy(QRgb p, QRgb q)
{
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                     std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
}

} // namespace

TEST(WindowPictures, TheTitleTakesTheLargestSizeThatFits)
{
    const QString name = QStringLiteral("Rudadava Quorvana");
    // The heights of the logos the windows draw, and every room from none to twice the need.
    for (const int height : {84, 90, 96, 100}) {
        const QFont font = titleFont(int(height * 0.42));
        const qreal full = QFontMetricsF(font).horizontalAdvance(name);
        for (qreal room = 0; room <= full * 2; room += 3.5) {
            EXPECT_EQ(ShellPictures::fittingPixelSize(font, name, room, 8),
                      shrunkOneByOne(font, name, room, 8))
                << "height " << height << ", room " << room;
        }
    }
}

// Every command picture is its PNG's pixels, exactly, and its button shows them at 24 x 24.
// The digests are of the pictures as they are in their files (32-bit ARGB, not premultiplied),
// as an independent PNG decoder reads them: no step that rounds touches them, so a decoding that
// changed a colour or an alpha level shows here on any machine. The button paints a
// premultiplied copy (the pixmap Qt makes of the picture), whose rounding follows the
// processor's SIMD path: each of its channels is held within one step of the exact value.
TEST(WindowPictures, CommandPicturesKeepTheirPixels)
{
    const struct {
        const char *command;
        const char *file;   // in the resources, :/icons/<file>.png
        const char *digest; // MD5 of the rows of the file's pixels, 32-bit ARGB
    } pictures[] = {
        {"cmdNuovo", "document-new", "8f27bd5b89002f8d9ce318d3ba2b4e8c"},
        {"cmdSalva", "document-save", "103671e2f77224f9fe81882cc7360317"},
        {"cmdDuplica", "edit-copy", "e95e26fdf595135a71ea94b79f0e748a"},
        {"cmdTrova", "edit-find", "24d5deb2a9c94d72833ac71f901a9a46"},
        {"cmdRicontatta", "call-start", "27f9163c15e8035cc1628d0f4333e24a"},
        {"cmdSottoscorta", "dialog-warning", "07ab9aae69336412291c22aecc729371"},
        {"cmdWeb", "web-browser", "0d3d64c951c8ec0726a2b2c1e3325fd5"},
        {"cmdSospese", "appointment-soon", "d9de1fcfa242c8e6caf11d9762340dbb"},
        {"cmdDaEffettuare", "x-office-calendar", "041f2668bad16eca3ebe044ecf3e0684"},
        {"cmdImporta", "document-open", "f1e484e0bdb8d3507a72e8115bd0f191"},
        {"cmdAllega", "mail-attachment", "0c50eeb302f939660c7e33eca50c4d74"},
        {"cmdLogo", "document-properties", "43635f7778030a06f1806dc0f67e2705"},
        {"cmdEsporta", "x-office-spreadsheet", "ae9e077f0a6c4dd7a6aa774b72840895"},
        {"cmdAnteprima", "document-print-preview", "15dc2e1908534682d4f99bf88446631e"},
        {"cmdStampa", "document-print", "9294cbc5a0a9b0e3ab4e9e75722c1d2e"},
        {"cmdPDF", "x-office-document", "afa756d101c51383b1e935da3b05a381"},
        {"cmdGuida", "help-browser", "b2f3121d92905ec82bc7e968c9b3a869"},
        {"cmdEsci", "application-exit", "10657a182252f97987ce92e29973a1b3"},
        {"cmdPrimo", "go-first", "2f4450a8d81d62aebb93ce8fdbec4814"},
        {"cmdIndietro", "go-previous", "c5f00ab6652ef417d67a54e65fe32226"},
        {"cmdAvanti", "go-next", "32a011c96a9c3bd5b034ea6e5221edd4"},
        {"cmdUltimo", "go-last", "a07cc26c97d5b4ae0f1ada94ceb388df"},
        {"cmdCalcola", "accessories-calculator", "483c82af832c2351f9402b192ff4195f"},
        {"btnEmail", "mail-send", "594b5a47d9be306a2b9c243a8dc7d957"},
    };
    for (const auto &picture : pictures) {
        SCOPED_TRACE(picture.command);
        QToolButton button;
        button.setObjectName(QString::fromLatin1(picture.command));
        CommandBar::dress(&button, QString());
        ASSERT_FALSE(button.icon().isNull());
        ASSERT_EQ(button.iconSize(), QSize(24, 24));

        // The file's pixels as the PNG holds them: read as 32-bit ARGB, no conversion after.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(QLatin1String(picture.file)),
                            "png");
        const QImage file = reader.read();
        ASSERT_EQ(file.format(), QImage::Format_ARGB32) << qPrintable(reader.errorString());
        ASSERT_EQ(file.size(), QSize(24, 24));
        QCryptographicHash md5(QCryptographicHash::Md5);
        for (int y = 0; y < file.height(); ++y)
            md5.addData(QByteArrayView(file.constScanLine(y), file.width() * 4));
        EXPECT_EQ(md5.result().toHex().toStdString(), picture.digest);

        // What the button shows, premultiplied as it is painted.
        const QImage shown = button.icon()
                                 .pixmap(button.iconSize())
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), file.size());
        int farthest = 0;
        QPoint where;
        for (int y = 0; y < file.height(); ++y)
            for (int x = 0; x < file.width(); ++x) {
                const int off = offBy(premultiplied(file.pixel(x, y)),
                                      reinterpret_cast<const QRgb *>(shown.constScanLine(y))[x]);
                if (off > farthest) {
                    farthest = off;
                    where = QPoint(x, y);
                }
            }
        EXPECT_LE(farthest, 1) << "at " << where.x() << "," << where.y();
    }
}
