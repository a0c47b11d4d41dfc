// The login window's logo is drawn once when the program is built and built into it: the login,
// the window the user waits for at start, copies that picture instead of loading the fonts the
// drawing needs, and shows exactly what the drawing makes.
#include "TestSupport.h"

#include "shell/ShellPictures.h"
#include "shell/TfrmPassword.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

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

} // namespace

TEST(LoginLogo, PreparedWhenBuiltShownAsDrawnWithoutItsFonts)
{
    const QString prepared = ShellPictures::preparedLogo(TfrmPassword::kLogoSize);
    ASSERT_TRUE(QFile::exists(prepared)) << qPrintable(prepared);

    // Built and painted first, before anything else in this test draws a logo.
    auto login = std::make_unique<TfrmPassword>();
    login->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(login.get()));
    login->grab();
    const QByteArray mapped = mappedFiles();
    ASSERT_TRUE(mapped.contains(".ttf")) << "no font face seen at all";
    // The mark's "Q" (DejaVu Sans bold) and the name (Liberation Sans bold italic) are in the
    // picture only.
    EXPECT_FALSE(mapped.contains("DejaVuSans-Bold")) << mapped.constData();
    EXPECT_FALSE(mapped.contains("Italic")) << mapped.constData();

    const QImage drawn = pixels(ShellPictures::drawLogo(TfrmPassword::kLogoSize));
    EXPECT_EQ(pixels(ShellPictures::logo(TfrmPassword::kLogoSize)), drawn);
    const auto *imgLogo = login->findChild<QLabel *>(QStringLiteral("imgLogo"));
    ASSERT_NE(imgLogo, nullptr);
    EXPECT_EQ(pixels(imgLogo->pixmap()), drawn);
}
