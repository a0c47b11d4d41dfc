#include "shell/TfrmSplash.h"

#include "common/core/Caption.h"
#include "common/kit/WindowPictures.h"
#include "common/seams/DesktopOpener.h"
#include "shell/NoticeLayout.h"
#include "shell/ShellPictures.h"
#include "shell/TfrmAvvio.h"

#include <QLabel>
#include <QPushButton>

TfrmSplash::TfrmSplash(QWidget *parent) : QDialog(parent, Qt::Dialog | ShellUi::kNoButtons)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(Caption::of(QStringLiteral("Copyright \u00A9 Quorvana Software")));
    setFixedSize(661, 467);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ShellPictures::logo(QSize(460, 100)));

    auto *notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("lblCopyright"));
    // The notice holds long paragraphs in a window of fixed width, so it must wrap; its own line
    // breaks only separate the paragraphs.
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(11);
    notice->setFont(f);
    notice->setText(QStringLiteral(
        "Rudadava Quorvana 3.0\n"
        "Copyright \u00A9 Quorvana Software. Tutti i diritti riservati.\n\n"
        "Questo programma è protetto dalle leggi sul diritto d'autore. La riproduzione o la "
        "distribuzione non autorizzata del programma, o di una sua parte, è vietata.\n\n"
        "Novità, aggiornamenti e assistenza sul nostro sito:"));

    auto *imgWeb = new ClickLabel(this);
    imgWeb->setObjectName(QStringLiteral("imgWeb"));
    imgWeb->setPixmap(WindowPictures::webIcon());
    auto *link = new ClickLabel(this);
    link->setObjectName(QStringLiteral("lnkWeb"));
    link->setText(TfrmAvvio::webAddress());
    WindowPictures::makeLink(link, 14);
    // Stored as a member because lnkWebClick recolours the text link even when the icon was
    // clicked.
    m_lnkWeb = link;
    for (ClickLabel *source : {imgWeb, link}) {
        WindowPictures::wirePressColours(source, link);
        connect(source, &ClickLabel::clicked, this, &TfrmSplash::lnkWebClick);
    }

    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));
    connect(chiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
    // Comes last because it needs all five widgets to exist.
    NoticeLayout::build(this, logo, notice, imgWeb, link, chiudi, 24);
}

void TfrmSplash::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred over the parent on the first show only, so a window the user has moved is not pulled
    // back.
    if (!m_centred) {
        ShellUi::centre(this, parentWidget());
        m_centred = true;
    }
}

void TfrmSplash::lnkWebClick()
{
    // The link gets its normal colour back before the address is handed to the desktop.
    WindowPictures::setLinkColour(m_lnkWeb, WindowPictures::kLinkColour);
    DesktopOpener::open(TfrmAvvio::webAddress());
}

void TfrmSplash::btnChiudiClick() { close(); }
