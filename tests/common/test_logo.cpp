// The logo dialog: what it shows, what "Applica e chiudi" writes as "Logo.bmp", and that the
// reports then print it.
#include "TestSupport.h"

#include "common/dialogs/FileDialogs.h"
#include "common/dialogs/TfrmLogo.h"
#include "common/report/ReportLogo.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Answers the file-open dialog with a fixed path and records what it was asked.
class ScriptedFiles : public FileDialogSink
{
public:
    // Registers itself for as long as it lives, so a test needs no setup call. The sink is one
    // global pointer: the destructor resets it to null, and two of these alive at once would take
    // it from each other.
    ScriptedFiles() { FileDialogs::setSink(this); }
    ~ScriptedFiles() override { FileDialogs::setSink(nullptr); }
    QString openFile(QWidget *, const QString &title, const QString &filter) override
    {
        titles << title;
        filters << filter;
        return answer;
    }
    // Returned by every openFile call until changed, so a test sets it before clicking
    // "btnSfoglia". Left empty, it stands for a cancelled dialog.
    QString answer;
    QStringList titles, filters;
};

// Each test gets a fresh fixture. Members are destroyed in reverse order, so the dialog goes
// first, while the file sink, the messages and the folder it may use still exist.
class Logo : public ::testing::Test
{
protected:
    // Tests that expect a particular "Logo.bmp" to be shown put it in the folder before calling
    // this. A second call builds the new dialog before the old one is destroyed.
    void open()
    {
        dialog = std::make_unique<TfrmLogo>();
        dialog->show();
    }
    // Looks the button up as QAbstractButton, so one helper serves both the push buttons and the
    // tool buttons. A failed ASSERT_TRUE returns from this helper only; the calling test goes on.
    void click(const char *name)
    {
        auto *b = dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Reads the file afresh from disk at each call, and gives a null image if it does not load as
    // BMP.
    QImage saved() const { return QImage(folder.file("Logo.bmp"), "BMP"); }
    static QImage solid(QSize size, QColor colour)
    {
        QImage i(size, QImage::Format_RGB32);
        i.fill(colour);
        return i;
    }
    // QImage comparison is false when the formats differ, even for equal pixels, so both sides are
    // brought to RGB32 first. Alpha is thereby ignored, sizes must still match, and two null
    // images count as equal.
    static bool same(const QImage &a, const QImage &b)
    {
        return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    }

    TestFolder folder;
    FakeMessages messages;
    ScriptedFiles files;
    std::unique_ptr<TfrmLogo> dialog;
};

} // namespace

TEST_F(Logo, WindowHasItsTextsAndControls)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), "Impostazione logo Ditta");
    EXPECT_EQ(dialog->size(), QSize(362, 371));
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog->findChild<QLabel *>("lblIstruzioni01")->text(),
              "Caricare il logo della Ditta in formato Jpeg o Bitmap");
    EXPECT_EQ(dialog->findChild<QLabel *>("lblIstruzioni02")->text(),
              "con dimensioni uguali a 297x184 pixel.");
    EXPECT_EQ(dialog->findChild<QLabel *>("imgLogo")->size(), QSize(297, 184));
    // The dialog is already shown here, so a false isVisible means these labels are hidden
    // themselves, not merely inside an unshown window.
    for (const char *name : {"imgTemp", "imgBianco"})
        EXPECT_FALSE(dialog->findChild<QLabel *>(name)->isVisible()) << name;
    for (const auto &[name, text] :
         QList<QPair<QString, QString>>{{"btnSfoglia", "Sfoglia..."},
                                        {"btnApplica", "Applica e chiudi"},
                                        {"btnAnnulla", "Annulla"}})
        EXPECT_EQ(dialog->findChild<QPushButton *>(name)->text(), text);
    EXPECT_TRUE(dialog->findChild<QToolButton *>("imgEuro"));
    EXPECT_TRUE(dialog->findChild<QToolButton *>("btnCancLogo"));
}

TEST_F(Logo, WithoutALogoTheDefaultPictureIsShownAndSaved)
{
    open();
    EXPECT_TRUE(same(dialog->picture(), ReportLogo::defaultPicture()));
    click("btnApplica");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(folder.read("Logo.bmp").startsWith("BM"));
    EXPECT_TRUE(same(saved(), ReportLogo::defaultPicture()));
    EXPECT_EQ(saved().size(), QSize(297, 184));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Logo, ExistingLogoIsShownAndCancelKeepsTheFile)
{
    // Deliberately not 297x184: the comparison below passes only if picture() keeps the file's own
    // size.
    const QImage old = solid({120, 60}, Qt::darkGreen);
    ASSERT_TRUE(old.save(folder.file("Logo.bmp"), "BMP"));
    const QByteArray before = folder.read("Logo.bmp");
    open();
    EXPECT_TRUE(same(dialog->picture(), old));
    // Changes the picture first, so that cancelling has something to discard.
    click("btnCancLogo");
    click("btnAnnulla");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(folder.read("Logo.bmp"), before);
}

TEST_F(Logo, ChosenJpegIsStoredAsBitmapAtItsOwnSize)
{
    const QImage jpeg = solid({640, 400}, QColor(200, 30, 30));
    ASSERT_TRUE(jpeg.save(folder.file("marchio.jpg"), "JPG"));
    open();
    files.answer = folder.file("marchio.jpg");
    click("btnSfoglia");
    ASSERT_EQ(files.titles.size(), 1);
    EXPECT_EQ(files.titles.at(0), "Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
    EXPECT_EQ(files.filters.at(0), "Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");
    EXPECT_EQ(dialog->picture().size(), QSize(640, 400));
    click("btnApplica");
    EXPECT_TRUE(folder.read("Logo.bmp").startsWith("BM"));
    const QImage stored = saved();
    EXPECT_EQ(stored.size(), QSize(640, 400));
    // JPEG is lossy, so the centre pixel's red may be anything from 192 to 208 rather than exactly
    // 200.
    EXPECT_NEAR(stored.pixelColor(320, 200).red(), 200, 8);
    // The reports read the new logo.
    EXPECT_EQ(ReportLogo::load().size(), QSize(640, 400));
}

TEST_F(Logo, BrowsingCancelledOrUnreadableAndThePictureButtons)
{
    const QImage old = solid({50, 50}, Qt::blue);
    ASSERT_TRUE(old.save(folder.file("Logo.bmp"), "BMP"));
    open();
    files.answer.clear();
    click("btnSfoglia");
    EXPECT_TRUE(same(dialog->picture(), old)) << "cancelling changes nothing";

    folder.write("rotto.jpg", "not a picture");
    files.answer = folder.file("rotto.jpg");
    click("btnSfoglia");
    // Unlike a cancelled choice, an unreadable file does replace the picture: the old blue logo
    // gives way to the default.
    EXPECT_TRUE(same(dialog->picture(), ReportLogo::defaultPicture()));

    // The default is already showing at this point; going to blank first makes the effect of
    // "imgEuro" visible.
    click("btnCancLogo");
    EXPECT_TRUE(same(dialog->picture(), ReportLogo::blankPicture()));
    click("imgEuro");
    EXPECT_TRUE(same(dialog->picture(), ReportLogo::defaultPicture()));
}

TEST_F(Logo, BlankPictureGivesReportsABlankLogo)
{
    open();
    click("btnCancLogo");
    click("btnApplica");
    const QImage stored = ReportLogo::load();
    EXPECT_TRUE(same(stored, ReportLogo::blankPicture()));
    // Checks the colour itself, since the comparison above would hold for a blank picture of any
    // colour.
    for (int y = 0; y < stored.height(); ++y)
        for (int x = 0; x < stored.width(); ++x)
            EXPECT_EQ(stored.pixelColor(x, y), QColor(Qt::white));
}

// A logo that cannot be written is told: the preview falls back to the default picture, the
// dialog closes as always, and the old file stays whole.
TEST_F(Logo, FailedSaveWarnsAndKeepsTheOldFile)
{
    // A directory under the logo's name makes the save fail without relying on file permissions.
    QDir().mkpath(folder.file("Logo.bmp"));
    open();
    click("btnCancLogo");
    click("btnApplica");
    EXPECT_FALSE(dialog->isVisible());
    // The dialog is closed but the fixture still owns it, so its picture can be read.
    EXPECT_TRUE(same(dialog->picture(), ReportLogo::defaultPicture()));
    EXPECT_TRUE(QFileInfo(folder.file("Logo.bmp")).isDir());
    EXPECT_EQ(messages.texts(), QStringList{TfrmLogo::kSaveFailure});
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);

    // A size limit that the rewrite crosses: the old logo is kept byte for byte.
    QDir().rmdir(folder.file("Logo.bmp"));
    const QImage old = solid(QSize(4, 4), Qt::red);
    ASSERT_TRUE(old.save(folder.file("Logo.bmp"), "BMP"));
    const QByteArray before = folder.read("Logo.bmp");
    // Drops the first warning, so the list below must hold exactly the one from the second save.
    messages.clear();
    open();
    click("btnCancLogo"); // a blank picture, far larger than the old one
    {
        // Leaves room for the old file's size plus 100 bytes, too little for the blank picture.
        // The inner block confines the limit to the click.
        FileSizeLimit limit(before.size() + 100);
        click("btnApplica");
    }
    EXPECT_EQ(messages.texts(), QStringList{TfrmLogo::kSaveFailure});
    EXPECT_EQ(folder.read("Logo.bmp"), before);
    // Hidden files are listed too, so a partly written temporary file left behind would fail the
    // test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Logo.bmp")});
}

// A FIFO named "Logo.bmp", or chosen as the logo, is a missing picture: the dialog and the
// reports show the built-in picture at once instead of waiting on it for ever. The logo
// saved is its user's alone.
TEST_F(Logo, AFifoInPlaceOfTheLogoIsAMissingPicture)
{
    const QString fifo = folder.file("Logo.bmp");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Unless cancelled, SIGALRM ends the whole test process after 20 seconds, turning an endless
    // wait into a failure.
    alarm(20); // a FIFO opened for good would hang here
    EXPECT_TRUE(same(ReportLogo::load(), ReportLogo::defaultPicture()));
    open();
    EXPECT_TRUE(same(dialog->picture(), ReportLogo::defaultPicture()));
    const QString chosen = folder.file("scelto.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(chosen).constData(), 0600), 0);
    files.answer = chosen;
    // Blank first, so the default picture seen next must come from the failed choice and not from
    // opening the dialog.
    click("btnCancLogo");
    click("btnSfoglia");
    EXPECT_TRUE(same(dialog->picture(), ReportLogo::defaultPicture()));
    alarm(0);
    click("btnApplica");
    // The save has to replace the FIFO with a regular file; writing into it would leave a FIFO
    // here.
    EXPECT_TRUE(QFileInfo(fifo).isFile());
    // Qt keeps owner, user, group and other rights in one hex digit each, and the mask covers all
    // four. Read and write for owner and user give 0x6600, so any group or other right fails the
    // comparison.
    EXPECT_EQ(QFileInfo(fifo).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
    EXPECT_EQ(messages.count(), 0);
}
