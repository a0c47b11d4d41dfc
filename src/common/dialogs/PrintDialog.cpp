/*
 * Builds one window that serves three outputs, with wording chosen by the target: the kind of
 * report supplies the print texts, while the preview and PDF texts are fixed here. The constructor
 * lays everything out with the built-in logo, and each show event reads the logo again into both
 * the member and its hidden label. The window fills the report only after the action button is
 * clicked: the click hands the output a callback that fills and prepares it, and the window closes
 * as accepted only when the output returns true.
 */
#include "common/dialogs/PrintDialog.h"

#include "common/kit/WindowPictures.h"
#include "common/report/ReportLogo.h"
#include "common/report/ReportOutput.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// textsFor fills this by position, so the order of the members must match its three brace lists;
// caption, title and button are all strings, and swapping two would still compile.
struct OutputTexts {
    QString caption, title, button;
    QStringList info, instructions;
    QSize size;
    int titlePoints;
};

OutputTexts textsFor(const PrintWindowKind &kind, ReportTarget output)
{
    switch (output) {
    case ReportTarget::Print:
        return {kind.printCaption,
                kind.printTitle,
                kind.printButton,
                {QStringLiteral("Questa operazione provvederà a"),
                 QStringLiteral("stampare su carta il documento con"),
                 QStringLiteral("i dati immessi nei campi di testo.")},
                kind.printInstructions,
                kind.printSize,
                kind.printTitlePoints};
    case ReportTarget::Preview:
        return {QStringLiteral("Anteprima di stampa"),
                QStringLiteral("Anteprima di stampa"),
                QStringLiteral("Mostra anteprima"),
                {QStringLiteral("Questa operazione consente di"),
                 QStringLiteral("visualizzare in anteprima i dati che"),
                 QStringLiteral("appariranno in stampa.")},
                {QStringLiteral("Fare clic su Mostra anteprima"),
                 QStringLiteral("per visualizzare il documento"),
                 QStringLiteral("sullo schermo prima di eseguire"),
                 QStringLiteral("la stampa su carta.")},
                QSize(364, 287),
                18};
    case ReportTarget::Pdf:
        break;
    }
    return {QStringLiteral("Esporta in PDF"),
            QStringLiteral("Esporta in PDF"),
            QStringLiteral("Crea PDF"),
            {QStringLiteral("Questa operazione provvederà a"),
             QStringLiteral("esportare in formato PDF il documento"),
             QStringLiteral("con i dati immessi nei campi di testo.")},
            {QStringLiteral("Premere il pulsante Crea PDF"),
             QStringLiteral("per esportare il documento in"),
             QStringLiteral("un file PDF oppure fare clic su"),
             QStringLiteral("Annulla se si desidera annullare"), QStringLiteral("l'operazione.")},
            QSize(363, 299),
            20};
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    return l;
}

// buildTexts drops the returned pointer, so the object name is what showEvent uses to find imgLogo
// again.
QLabel *hiddenPicture(QWidget *parent, const QString &name, const QImage &picture)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(QPixmap::fromImage(picture));
    l->hide();
    return l;
}

// The white panel: explanation, a grey bar, instructions.
QWidget *textPanel(const OutputTexts &t, const QFont &font)
{
    // Made without a parent: it belongs to nobody until buildTexts adds it to the window's layout,
    // which reparents it.
    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("panTesti"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setSpacing(0);
    // Numbers start at one and are padded to two digits here, so the first line is lblInfo01; the
    // instruction labels below are not padded and start at Label1.
    for (int i = 0; i < t.info.size(); ++i)
        panelLayout->addWidget(label(
            panel, QStringLiteral("lblInfo%1").arg(i + 1, 2, 10, QChar(u'0')), t.info.at(i), font));
    auto *bar = new QFrame(panel);
    bar->setObjectName(QStringLiteral("barSepara"));
    bar->setFixedHeight(3);
    panelLayout->addSpacing(4);
    panelLayout->addWidget(bar);
    panelLayout->addSpacing(4);
    for (int i = 0; i < t.instructions.size(); ++i)
        panelLayout->addWidget(
            label(panel, QStringLiteral("Label%1").arg(i + 1), t.instructions.at(i), font));
    return panel;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// The kind is kept by reference, not copied, and is read again when the button is clicked, so it
// must outlive the window. The record is moved into the window's own member.
PrintDialog::PrintDialog(const PrintWindowKind &kind, ReportTarget output, Record record,
                         QWidget *parent)
    : QDialog(parent), m_kind(kind), m_output(output), m_record(std::move(record)),
      m_logo(ReportLogo::defaultPicture())
{
    setWindowFlags(Qt::Dialog | ShellUi::kNoButtons);
    buildTexts();
}

void PrintDialog::buildTexts()
{
    const OutputTexts t = textsFor(m_kind, m_output);
    setWindowTitle(t.caption);
    setFixedSize(t.size);
    // This name and those of the panel and the bar are the selectors of the style sheet below;
    // renaming one without the other loses its colour.
    setObjectName(QStringLiteral("DocumentPrintDialog"));
    setStyleSheet(
        QStringLiteral("#DocumentPrintDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 #5F9EA0, stop:1 white); } #panTesti { background: white; } "
                       "#barSepara { background: #708090; }"));

    QFont verdana(QStringLiteral("DejaVu Sans"));
    // Only a print window can keep the default text size; preview and PDF windows use 12 points
    // whatever the flag says.
    if (!m_kind.printTextsInDefaultSize || m_output != ReportTarget::Print)
        verdana.setPointSize(12);
    QFont titleFont(QStringLiteral("DejaVu Sans"), t.titlePoints, QFont::Bold);

    auto *layout = new QVBoxLayout(this);
    auto *title = label(this, QStringLiteral("lblTitolo"), t.title, titleFont);
    title->setStyleSheet(QStringLiteral("color: #A52A2A;"));
    layout->addWidget(title);
    QWidget *panel = textPanel(t, verdana);
    layout->addWidget(panel);
    layout->addStretch();

    auto *cancel = button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    auto *action = button(this, QStringLiteral("btnStampa"), t.button);
    action->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(action);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &PrintDialog::btnAnnullaClick);
    connect(action, &QPushButton::clicked, this, &PrintDialog::btnStampaClick);

    hiddenPicture(this, QStringLiteral("imgLogo"), m_logo);
    hiddenPicture(this, QStringLiteral("imgTemp"), ReportLogo::defaultPicture());
}

void PrintDialog::showEvent(QShowEvent *event)
{
    // The logo is read each time the window is shown; a missing or unreadable file leaves the
    // built-in picture.
    m_logo = ReportLogo::load();
    // The hidden label got the built-in picture during construction, so it must be refreshed along
    // with m_logo or the two would differ.
    if (auto *img = findChild<QLabel *>(QStringLiteral("imgLogo")))
        img->setPixmap(QPixmap::fromImage(m_logo));
    QDialog::showEvent(event);
}

void PrintDialog::btnStampaClick()
{
    // The report is filled inside the callback, so filledReport runs when send asks for it and not
    // before. On false the window stays open for another try.
    if (ReportOutput::send([this] { return ReportPreparer::prepare(filledReport()); }, m_output,
                           m_kind.pdfFileName, this))
        accept();
}

void PrintDialog::btnAnnullaClick() { reject(); }
