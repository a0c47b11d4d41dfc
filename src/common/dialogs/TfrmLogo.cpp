/*
 * Lets the user choose the company logo and saves it as a bitmap in the program folder. m_picture
 * holds the current choice at full size and m_preview a version reduced to fit; setPicture changes
 * both, and loading, browsing, restoring the default and blanking all end in it. Each show event
 * reloads the saved file, so unsaved choices do not survive a new showing. Only the apply button
 * writes: it encodes m_picture in memory and then replaces the file as a whole.
 */
#include "common/dialogs/TfrmLogo.h"

#include "common/core/FileWrite.h"
#include "common/dialogs/DialogButtons.h"
#include "common/dialogs/FileDialogs.h"
#include "common/kit/WindowPictures.h"
#include "common/report/ReportLogo.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "common/seams/RegularFile.h"

#include <QBuffer>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

const QString TfrmLogo::kSaveFailure =
    QStringLiteral("Attenzione: il sistema non permette di salvare il logo.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");

namespace {

// The same size the instructions ask for. It bounds the preview alone: larger pictures are
// accepted and saved unreduced.
const QSize kPreviewSize(297, 184);

QLabel *hiddenPicture(QWidget *parent, const QString &name, const QImage &image)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(QPixmap::fromImage(image));
    l->hide();
    return l;
}

// The small pictures under the preview that act as buttons.
QToolButton *pictureButton(QWidget *parent, const QString &name, const QIcon &icon,
                           const QString &hint)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setToolTip(hint);
    return b;
}

QIcon eraserIcon()
{
    QPixmap pm(24, 24);
    // A new pixmap has undefined contents, so it is cleared before the cross is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB2, 0x22, 0x22), 3));
    p.drawLine(5, 5, 19, 19);
    p.drawLine(19, 5, 5, 19);
    return QIcon(pm);
}

} // namespace

TfrmLogo::TfrmLogo(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | ShellUi::kNoButtons);
    setWindowTitle(QStringLiteral("Impostazione logo Ditta"));
    setFixedSize(362, 371);

    auto *layout = new QVBoxLayout(this);
    auto *line1 =
        new QLabel(QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), this);
    line1->setObjectName(QStringLiteral("lblIstruzioni01"));
    auto *line2 = new QLabel(QStringLiteral("con dimensioni uguali a 297x184 pixel."), this);
    line2->setObjectName(QStringLiteral("lblIstruzioni02"));
    layout->addWidget(line1);
    layout->addWidget(line2);
    layout->addSpacing(8);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("imgLogo"));
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_preview->setFrameShape(QFrame::Box);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);

    hiddenPicture(this, QStringLiteral("imgTemp"), ReportLogo::defaultPicture());
    hiddenPicture(this, QStringLiteral("imgBianco"), ReportLogo::blankPicture());

    auto *small = new QHBoxLayout;
    auto *euro = pictureButton(this, QStringLiteral("imgEuro"),
                               QIcon(QPixmap::fromImage(ReportLogo::defaultPicture().scaled(
                                   24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation))),
                               QStringLiteral("Logo predefinito"));
    auto *erase = pictureButton(this, QStringLiteral("btnCancLogo"), eraserIcon(),
                                QStringLiteral("Nessun logo"));
    small->addSpacing(20);
    small->addWidget(euro);
    small->addStretch();
    small->addWidget(erase);
    small->addSpacing(20);
    layout->addLayout(small);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    auto *browse = new QPushButton(QStringLiteral("Sfoglia..."), this);
    browse->setObjectName(QStringLiteral("btnSfoglia"));
    auto *apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    apply->setObjectName(QStringLiteral("btnApplica"));
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    buttons->addWidget(browse);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(euro, &QToolButton::clicked, this, &TfrmLogo::imgEuroClick);
    connect(erase, &QToolButton::clicked, this, &TfrmLogo::btnCancLogoClick);
    connect(apply, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(cancel, &QPushButton::clicked, this, &TfrmLogo::btnAnnullaClick);

    // setPicture writes to m_preview, so it can run only after the label is made.
    setPicture(ReportLogo::defaultPicture());
    DialogButtons::noDefault(this);
}

// Keep every change of picture going through here, or the preview and the image that gets saved
// drift apart.
void TfrmLogo::setPicture(const QImage &picture)
{
    m_picture = picture;
    // boundedTo takes the smaller of each side. A 594x400 picture is bounded to 297x184, which
    // differs from its own size, so it is scaled to 273x184; a 100x50 one is unchanged by the
    // bound and shown as it is, never enlarged.
    m_preview->setPixmap(QPixmap::fromImage(
        picture.size().boundedTo(kPreviewSize) == picture.size()
            ? picture
            : picture.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmLogo::loadPicture(const QString &path)
{
    const QImage image = RegularFile::image(path);
    // A null image is replaced by the built-in logo, so a failed load does not leave m_picture
    // null.
    setPicture(image.isNull() ? ReportLogo::defaultPicture() : image);
}

void TfrmLogo::showEvent(QShowEvent *event)
{
    loadPicture(ProgramFolder::file(ReportLogo::fileName()));
    QDialog::showEvent(event);
}

void TfrmLogo::btnSfogliaClick()
{
    // A picture that cannot be taken shows the default one.
    CommandGuard::run(
        QStringLiteral("btnSfogliaClick"),
        [&] {
            const QString path = FileDialogs::openFile(
                this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
                QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
            // An empty path means nothing was chosen, and the current picture stays.
            if (!path.isEmpty())
                loadPicture(path);
        },
        [this] { setPicture(ReportLogo::defaultPicture()); });
}

void TfrmLogo::imgEuroClick() { setPicture(ReportLogo::defaultPicture()); }

// No logo means a blank picture: once applied, the file still exists and holds that image.
void TfrmLogo::btnCancLogoClick() { setPicture(ReportLogo::blankPicture()); }

void TfrmLogo::btnApplicaClick()
{
    // Written beside the old logo and swapped in, so a failed save keeps the old file whole;
    // the failure is told, never passed over.
    bool saved = false;
    // The flag starts false outside the callback, so a run that stops early still counts as
    // failed.
    CommandGuard::run(QStringLiteral("btnApplicaClick"), [&] {
        // The image is encoded in memory first, as BMP whatever format it was loaded from, and the
        // chain stops at the first failure, so a failed encoding never reaches the file.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        saved = buffer.open(QIODevice::WriteOnly) && m_picture.save(&buffer, "BMP") &&
                FileWrite::whole(ProgramFolder::file(ReportLogo::fileName()), bytes);
    });
    if (!saved) {
        setPicture(ReportLogo::defaultPicture());
        Msg::warning(kSaveFailure);
    }
    // Reached after a failed save as well: accepted means the dialog is done, not that the file
    // was written.
    accept();
}

void TfrmLogo::btnAnnullaClick() { reject(); }
