// The login window's logo is drawn once when the program is built and built into it: the login,
// the window the user waits for at start, copies that picture instead of loading the font the
// drawing needs, and shows exactly what the drawing makes. The drawing uses the face built into
// the program, so fonts installed after the build under the same names (a second generation of
// Liberation, which LibreOffice brings) change nothing.
#include "TestSupport.h"

#include "shell/ShellPictures.h"
#include "shell/TfrmPassword.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QRawFont>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QImage pixels(const QPixmap &picture)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The font files the process has opened so far (FreeType maps each face it loads).
QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where a TrueType table lies in a font file: its record in the table directory, its bytes.
struct Table {
    qsizetype record = -1;
    quint32 offset = 0;
    quint32 length = 0;
};

Table findTable(const QByteArray &font, const char *tag)
{
    const auto *bytes = reinterpret_cast<const uchar *>(font.constData());
    const int count = qFromBigEndian<quint16>(bytes + 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype record = 12 + 16 * i;
        if (font.mid(record, 4) == tag)
            return {record, qFromBigEndian<quint32>(bytes + record + 8),
                    qFromBigEndian<quint32>(bytes + record + 12)};
    }
    return {};
}

// Another font's glyphs under the names of `named`: `donor` (a face of the same weight and
// slant) with the naming table and the maker's code of `named`, so that the font database takes
// it for `named`, family, style and foundry, as it would take a newer version of it.
QByteArray impostor(const QByteArray &donor, const QByteArray &named)
{
    QByteArray font = donor;
    const Table names = findTable(named, "name");
    const Table oldNames = findTable(font, "name");
    const Table os2 = findTable(font, "OS/2");
    const Table namedOs2 = findTable(named, "OS/2");
    if (names.record < 0 || oldNames.record < 0 || os2.record < 0 || namedOs2.record < 0)
        return {};
    // The vendor code (achVendID) is at byte 58 of the OS/2 table.
    font.replace(os2.offset + 58, 4, named.mid(namedOs2.offset + 58, 4));
    // The naming table goes at the end, on a four-byte boundary; its record points there.
    while (font.size() % 4)
        font.append('\0');
    const quint32 at = quint32(font.size());
    font.append(named.mid(names.offset, names.length));
    uchar field[4];
    qToBigEndian<quint32>(at, field);
    font.replace(oldNames.record + 8, 4, reinterpret_cast<const char *>(field), 4);
    qToBigEndian<quint32>(names.length, field);
    font.replace(oldNames.record + 12, 4, reinterpret_cast<const char *>(field), 4);
    return font;
}

// The glyph outlines of the face the font database writes `font` with.
QByteArray outlinesOf(const QFont &font) { return QRawFont::fromFont(font).fontTable("glyf"); }

QFont pixelFont(const QString &family, bool italic)
{
    QFont f(family);
    f.setPixelSize(32);
    f.setBold(true);
    f.setItalic(italic);
    return f;
}

} // namespace

TEST(LoginLogo, PreparedWhenBuiltShownAsDrawnWithoutItsFonts)
{
    // The picture the build drew is in the program, whole: the logo shown is that one, never a
    // drawing of now compared with another drawing of now.
    const QImage prepared = ShellPictures::preparedLogoPicture(TfrmPassword::kLogoSize);
    ASSERT_FALSE(prepared.isNull())
        << qPrintable(ShellPictures::preparedLogo(TfrmPassword::kLogoSize));

    // Built and painted first, before anything else in this test draws a logo.
    auto login = std::make_unique<TfrmPassword>();
    login->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
    login->grab();
    const QByteArray mapped = mappedFiles();
    ASSERT_TRUE(mapped.contains(".ttf")) << "no font face seen at all";
    // The login itself writes in neither the bold DejaVu Sans nor an italic: the system's faces
    // of those are not loaded for it.
    EXPECT_FALSE(mapped.contains("DejaVuSans-Bold")) << mapped.constData();
    EXPECT_FALSE(mapped.contains("Italic")) << mapped.constData();

    // Drawn now as it was drawn when the program was built (on this machine, by the same code).
    EXPECT_EQ(pixels(ShellPictures::drawLogo(TfrmPassword::kLogoSize)), prepared);
    EXPECT_EQ(pixels(ShellPictures::logo(TfrmPassword::kLogoSize)), prepared);
    const auto *imgLogo = login->findChild<QLabel *>(QStringLiteral("imgLogo"));
    ASSERT_NE(imgLogo, nullptr);
    EXPECT_EQ(pixels(imgLogo->pixmap()), prepared);
}

// Fonts under the names of the faces the logo was once drawn with (Liberation Sans bold and
// bold italic, DejaVu Sans bold, the family of its own face too) are installed after the build,
// as a newer Liberation comes with LibreOffice: the logo drawn now is still the one drawn when
// the program was built.
TEST(LoginLogo, DrawnAsWhenBuiltWhateverFontsOfItsNamesAreAdded)
{
    const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
    const QString liberation = QStringLiteral("/usr/share/fonts/truetype/liberation/");
    const struct {
        QString named;
        QString donor;
        QString family;
        bool italic;
    } fonts[] = {
        {liberation + "LiberationSans-BoldItalic.ttf", dejavu + "DejaVuSerif-BoldItalic.ttf",
         QStringLiteral("Liberation Sans"), true},
        {liberation + "LiberationSans-Bold.ttf", dejavu + "DejaVuSerif-Bold.ttf",
         QStringLiteral("Liberation Sans"), false},
        {dejavu + "DejaVuSans-Bold.ttf", liberation + "LiberationSerif-Bold.ttf",
         QStringLiteral("DejaVu Sans"), false},
    };
    // The machine's fonts are known first, as they are to a program that has drawn anything: a
    // font added afterwards under the same names takes them over.
    ASSERT_FALSE(QFontDatabase::families().isEmpty());
    // Taken away again at the end, whatever happened: the next test of this process (a sanitizer
    // build runs them all in one) finds the machine's fonts.
    struct Added {
        std::vector<int> ids;
        ~Added()
        {
            for (const int id : ids)
                QFontDatabase::removeApplicationFont(id);
        }
    } added;
    for (const auto &f : fonts) {
        const QByteArray font = impostor(fileBytes(f.donor), fileBytes(f.named));
        ASSERT_FALSE(font.isEmpty()) << qPrintable(f.named);
        const int id = QFontDatabase::addApplicationFontFromData(font);
        ASSERT_GE(id, 0) << qPrintable(f.named);
        EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{f.family});
        added.ids.push_back(id);
    }
    // The added fonts are the ones the machine now writes with under those names: the outlines
    // in use are the donor's. (Compared with the outlines themselves, not with what the machine
    // drew before: a machine that already has such a font under those names draws the same.)
    for (const auto &f : fonts)
        EXPECT_EQ(outlinesOf(pixelFont(f.family, f.italic)),
                  QRawFont(fileBytes(f.donor), 32).fontTable("glyf"))
            << qPrintable(f.named);

    const QImage prepared = ShellPictures::preparedLogoPicture(TfrmPassword::kLogoSize);
    ASSERT_FALSE(prepared.isNull());
    EXPECT_EQ(pixels(ShellPictures::drawLogo(TfrmPassword::kLogoSize)), prepared);
}
