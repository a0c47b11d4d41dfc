/*
 * Puts a year prompt in front of a quote search and turns the year entered into the path of that
 * year's archive. The window opens with the year panel on top and the search criteria hidden; Apri
 * checks the year, stores the path and swaps the two. The search then gets the stored path through
 * archivePath, which is empty until Apri has accepted a year.
 */
#include "documents/editor/TfrmImportaPreventivi.h"

#include "common/core/Text.h"
#include "common/dialogs/YearChooser.h"
#include "common/kit/CardInput.h"
#include "common/seams/Clock.h"
#include "common/seams/ProgramFolder.h"
#include "documents/lists/DocumentList.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

const QString TfrmImportaPreventivi::kYearRefused =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");

namespace {

// Starts from the standard quote search and replaces two settings afterwards, so later changes to
// the shared spec also reach this window.
ListSpec importSpec()
{
    ListSpec s = DocumentList::spec(DocumentKind::quotes(), DocumentList::Mode::Search);
    s.caption = QStringLiteral(" Importa dati da preventivo");
    s.searchFailure = MsgKind::Information;
    return s;
}

QLabel *text(QWidget *parent, const char *name, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setWordWrap(true);
    return l;
}

} // namespace

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *parent) : PickerWindow(importSpec(), parent)
{
    m_panAnno = buildYearPanel();
    // The base window must have a QBoxLayout: for another layout type the cast gives null and this
    // call has no object to work on. Index 0 places the panel above what the base has already
    // built.
    qobject_cast<QBoxLayout *>(layout())->insertWidget(0, m_panAnno, 1);
    criteriaPanel()->hide();
}

// Builds the panel and wires its buttons, but leaves the year empty; showEvent fills it in.
QWidget *TfrmImportaPreventivi::buildYearPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panAnno"));
    auto *v = new QVBoxLayout(panel);
    auto *title =
        text(panel, "lblTitolo", QStringLiteral("Importa dati da archivio annuale preventivi."));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    v->addWidget(title);
    v->addWidget(text(panel, "lblRigo07",
                      QStringLiteral("Utilizzare questo ambiente per compilare il documento "
                                     "attingendo i dati da un preventivo.")));
    v->addWidget(
        text(panel, "lblRigo08", QStringLiteral("Indicare l'anno solare e premere Apri.")));
    m_txtAnno = new YearEdit(panel);
    m_txtAnno->setObjectName(QStringLiteral("txtAnno"));
    m_txtAnno->setAlignment(Qt::AlignCenter);
    // Room for four digits in the current font, plus 24 pixels for frame and margins.
    m_txtAnno->setFixedWidth(m_txtAnno->fontMetrics().horizontalAdvance(QStringLiteral("0000")) +
                             24);
    v->addWidget(m_txtAnno);
    v->addWidget(text(panel, "lblRigo09",
                      QStringLiteral("N.B. Ciascun documento può importare i dati da un solo "
                                     "preventivo.")));
    v->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *close = button(panel, "btnClose", QStringLiteral("Chiudi"));
    // The search of this panel waits for a year: it has no command.
    auto *search = button(panel, "btnCercaAnno", QStringLiteral("Cerca"));
    search->setEnabled(false);
    auto *open = button(panel, "btnApri", QStringLiteral("Apri"));
    buttons->addWidget(close);
    buttons->addWidget(search);
    buttons->addWidget(open);
    v->addLayout(buttons);

    CardInput::apply(m_txtAnno, CardInput::Digits);
    CardInput::enterMovesTo(m_txtAnno, open);
    connect(open, &QPushButton::clicked, this, &TfrmImportaPreventivi::btnApriClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return panel;
}

void TfrmImportaPreventivi::showEvent(QShowEvent *event)
{
    ListWindow::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored; refilling then would overwrite a typed year. isHidden tests the panel's own hide
    // flag, so once Apri has hidden it, a later show leaves year and focus alone.
    if (event->spontaneous() || m_panAnno->isHidden())
        return;
    m_txtAnno->setText(Clock::today().toString(QStringLiteral("yyyy")));
    m_txtAnno->setFocus();
}

void TfrmImportaPreventivi::btnApriClick()
{
    const QString year = m_txtAnno->text();
    if (!YearChooser::isYear(year)) {
        Msg::warning(kYearRefused);
        m_txtAnno->setFocus();
        return;
    }
    // The path is set before the criteria appear, so no search can be started from them without an
    // archive. "2024" gives the file name "2024.pre"; "24" has been refused above and leaves the
    // path as it was.
    m_archivePath = ProgramFolder::file(year + QStringLiteral(".pre"));
    m_panAnno->hide();
    criteriaPanel()->show();
    // The field belongs to the criteria built by the base and is found by object name; if none
    // matches, the focus is simply not moved.
    if (auto *first = findChild<QLineEdit *>(QStringLiteral("txtNumFatt")))
        first->setFocus();
}

QString TfrmImportaPreventivi::archivePath() const { return Text::trim(m_archivePath); }
