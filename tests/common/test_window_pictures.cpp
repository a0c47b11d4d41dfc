// The program's title picture fits its name to the width by the largest font size that fits:
// the same size as trying every size down from the largest, for every width from roomy to
// narrower than the smallest size allows. The command pictures show the pixels they always
// showed.
#include "common/kit/CommandBar.h"
#include "shell/ShellPictures.h"

#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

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

// Every command picture as a button shows it, 24 x 24, pixel for pixel: the digests were taken
// from the pictures as libpng decoded them, a reader independent of Qt's, so a decoding that
// changed a colour, an alpha level or the premultiplication shows here.
TEST(WindowPictures, CommandPicturesKeepTheirPixels)
{
    const struct {
        const char *command;
        const char *digest; // MD5 of the rows of the icon's pixels, 32-bit ARGB
    } pictures[] = {
        {"cmdNuovo", "8f27bd5b89002f8d9ce318d3ba2b4e8c"},
        {"cmdSalva", "e5c54fed58cb66ffa612815d6a0ceb22"},
        {"cmdDuplica", "1102137a99b20b53ee213ff2d49c96ca"},
        {"cmdTrova", "07b5c6ec95efd711db16478596226105"},
        {"cmdRicontatta", "51426a14bca98cac2d416d355e3fd7d9"},
        {"cmdSottoscorta", "ec270a7e8f50e5e1f3f775408050deb2"},
        {"cmdWeb", "f89c0167a8580800a46146a7240ae584"},
        {"cmdSospese", "31184a94304d7f12ee5227e86983fd65"},
        {"cmdDaEffettuare", "041f2668bad16eca3ebe044ecf3e0684"},
        {"cmdImporta", "f472b184f53d9a719b61bfa3c4ca1076"},
        {"cmdAllega", "973a9d33ba265cf0f828777e682c10a8"},
        {"cmdLogo", "43635f7778030a06f1806dc0f67e2705"},
        {"cmdEsporta", "5680b8803313a74d190dd7b7783bce17"},
        {"cmdAnteprima", "990e57217774900eed825ebfa7b1bb4e"},
        {"cmdStampa", "c832c0f7cc2f118943d8ebf33300407e"},
        {"cmdPDF", "ac4eae133d7342d58b6af34c8ae0a1fe"},
        {"cmdGuida", "2b254e094de202053a0660b031ec94f0"},
        {"cmdEsci", "10657a182252f97987ce92e29973a1b3"},
        {"cmdPrimo", "0bb1f05866103a0e557b902756a3d8b0"},
        {"cmdIndietro", "98cf7742e17a1c107720fd18d62199d9"},
        {"cmdAvanti", "217e6a82bdbc2a05f83296464910c5fd"},
        {"cmdUltimo", "8d220afbc3a7347d1158cb75d5082bba"},
        {"cmdCalcola", "483c82af832c2351f9402b192ff4195f"},
        {"btnEmail", "594b5a47d9be306a2b9c243a8dc7d957"},
    };
    for (const auto &picture : pictures) {
        SCOPED_TRACE(picture.command);
        const QIcon icon = CommandBar::icon(QString::fromLatin1(picture.command));
        ASSERT_FALSE(icon.isNull());
        const QImage image =
            icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(24, 24));
        QCryptographicHash md5(QCryptographicHash::Md5);
        for (int y = 0; y < image.height(); ++y)
            md5.addData(QByteArrayView(image.constScanLine(y), image.width() * 4));
        EXPECT_EQ(QString::fromLatin1(md5.result().toHex()), QString::fromLatin1(picture.digest));
    }
}
