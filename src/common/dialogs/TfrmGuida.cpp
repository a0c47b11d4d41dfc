/*
 * Shows a help text under its topic, with a link that opens the PDF manual through the desktop.
 * One constructor builds the widgets, and the other delegates to it and then fills in title and
 * text. Each show event runs FormShow, which tidies line breaks, returns to the top of the text
 * and centres the window the first time only.
 */
#include "common/dialogs/TfrmGuida.h"

#include "common/kit/WindowPictures.h"
#include "common/seams/DesktopOpener.h"
#include "common/seams/ProgramFolder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The delegated constructor runs to its end first, so the label and the edit exist when this body
// fills them.
TfrmGuida::TfrmGuida(QWidget *parent, const QString &title, const QString &text) : TfrmGuida(parent)
{
    // Topics and texts are never read as markup.
    m_lblTitolo->setTextFormat(Qt::PlainText);
    m_lblTitolo->setText(title);
    m_txtGuida->setPlainText(text);
}

// The three widget pointers have no initialiser in the class, so each must be set here before
// anything else uses it.
TfrmGuida::TfrmGuida(QWidget *parent) : QDialog(parent, Qt::Dialog | ShellUi::kNoButtons)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    // Opens at its design size; a long text reads better in a larger window, so it resizes.
    resize(670, 572);
    setMinimumSize(420, 300);
    setSizeGripEnabled(true);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    v->setSpacing(8);

    auto *titolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    titolo->setObjectName(QStringLiteral("lblTitolo"));
    m_lblTitolo = titolo;
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPointSize(16);
    big.setBold(true);
    titolo->setFont(big);
    titolo->setWordWrap(true);
    QPalette pal = titolo->palette();
    pal.setColor(QPalette::WindowText, WindowPictures::kCrimson);
    titolo->setPalette(pal);
    v->addWidget(titolo);

    m_txtGuida = new QPlainTextEdit(this);
    m_txtGuida->setObjectName(QStringLiteral("txtGuida"));
    m_txtGuida->setReadOnly(true);
    m_txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txtGuida->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont memo(QStringLiteral("Liberation Sans"));
    memo.setPointSize(12);
    memo.setBold(true);
    m_txtGuida->setFont(memo);
    // The stretch of 1 gives the extra height of an enlarged window to the text.
    v->addWidget(m_txtGuida, 1);

    auto *bottom = new QHBoxLayout;
    auto *imgPDF = new ClickLabel(this);
    imgPDF->setObjectName(QStringLiteral("imgPDF"));
    imgPDF->setPixmap(WindowPictures::pdfIcon());
    imgPDF->setFixedSize(32, 32);
    auto *link = new ClickLabel(this);
    link->setObjectName(QStringLiteral("lnkWeb"));
    link->setText(QStringLiteral("Visualizza guida in formato PDF"));
    WindowPictures::makeLink(link, 12);
    m_lnkWeb = link;
    // Icon and text act as one link: both run lnkWebClick, and both are wired with the text label
    // as the second argument.
    for (ClickLabel *source : {imgPDF, link}) {
        WindowPictures::wirePressColours(source, link);
        connect(source, &ClickLabel::clicked, this, &TfrmGuida::lnkWebClick);
    }
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));
    chiudi->setMinimumSize(120, 36);
    connect(chiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
    bottom->addWidget(imgPDF);
    bottom->addWidget(link);
    bottom->addStretch();
    bottom->addWidget(chiudi);
    v->addLayout(bottom);
}

void TfrmGuida::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// The window is centred once it has its frame. The caller's CR LF
// line breaks become the memo's own paragraph breaks.
void TfrmGuida::FormShow()
{
    const QString text = m_txtGuida->toPlainText();
    if (text.contains(u'\r')) {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_txtGuida->setPlainText(plain);
    }
    // A window shown again after scrolling starts at the top once more.
    m_txtGuida->moveCursor(QTextCursor::Start);
    // Centred once, so a window the user has moved is not pulled back when shown again.
    if (!m_centred) {
        ShellUi::centre(this);
        m_centred = true;
    }
}

void TfrmGuida::lnkWebClick()
{
    WindowPictures::setLinkColour(m_lnkWeb, WindowPictures::kLinkColour);
    // The path is handed over in double quotes, as the attachments dialog does.
    DesktopOpener::open(u'"' + ProgramFolder::file(QStringLiteral("Guida.pdf")) + u'"');
}

void TfrmGuida::btnChiudiClick() { close(); }
