/*
 * Shows the program's description and a way to write to customer support. The constructor makes
 * the widgets and leaves their placing to NoticeLayout::build. The mail icon and the address link
 * both lead to lnkWebClick, which hands the text from mailLink to DesktopOpener.
 */
#include "shell/TfrmInfo.h"

#include "common/kit/WindowPictures.h"
#include "common/seams/DesktopOpener.h"
#include "shell/NoticeLayout.h"
#include "shell/ShellPictures.h"

#include <QLabel>
#include <QPushButton>

TfrmInfo::TfrmInfo(QWidget *parent) : QDialog(parent, Qt::Dialog | ShellUi::kNoButtons)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Rudadava Quorvana 3.0"));
    setFixedSize(473, 579);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ShellPictures::logo(QSize(420, 96)));

    auto *about = new QLabel(this);
    about->setObjectName(QStringLiteral("lblInfo"));
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(11);
    about->setFont(f);
    about->setText(QStringLiteral(
        "Rudadava Quorvana 3.0\n\n"
        "Il gestionale per le ditte che riparano e mantengono elettrodomestici e impianti: "
        "clienti e impianti, fornitori, magazzino, preventivi, documenti di trasporto, "
        "fatture, schede di lavoro, contratti di manutenzione e scadenzario.\n\n"
        "Per informazioni, suggerimenti e assistenza tecnica scrivete al nostro servizio "
        "clienti: risponderemo nel più breve tempo possibile."));

    auto *imgEmail = new ClickLabel(this);
    imgEmail->setObjectName(QStringLiteral("imgEmail"));
    imgEmail->setPixmap(WindowPictures::emailIcon());
    auto *link = new ClickLabel(this);
    link->setObjectName(QStringLiteral("lnkWeb"));
    link->setText(supportAddress());
    WindowPictures::makeLink(link, 14);
    m_lnkWeb = link;
    // The icon acts as a second handle for the link: pressing either one is wired to the link's
    // colours, and a click on either runs the same slot.
    for (ClickLabel *source : {imgEmail, link}) {
        WindowPictures::wirePressColours(source, link);
        connect(source, &ClickLabel::clicked, this, &TfrmInfo::lnkWebClick);
    }

    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));
    connect(chiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
    NoticeLayout::build(this, logo, about, imgEmail, link, chiudi, 10);
}

// Puts the address, subject and body into one mailto text. The enclosing double quotes are part of
// the result, and the spaces in subject and body are left as they are.
QString TfrmInfo::mailLink()
{
    return u'"' + QStringLiteral("mailto:") + supportAddress() + QStringLiteral("?subject=") +
           QStringLiteral("Software Rudadava Quorvana 3.0") + QStringLiteral("&body=") +
           QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in "
                          "oggetto:") +
           u'"';
}

void TfrmInfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres the dialog at its first showing only, so showing the same object again keeps its
    // position.
    if (!m_centred) {
        ShellUi::centre(this);
        m_centred = true;
    }
}

void TfrmInfo::lnkWebClick()
{
    // The link gets its normal colour back before the mail link is opened, so it does not wait for
    // that call to return.
    WindowPictures::setLinkColour(m_lnkWeb, WindowPictures::kLinkColour);
    DesktopOpener::open(mailLink());
}

void TfrmInfo::btnChiudiClick() { close(); }
