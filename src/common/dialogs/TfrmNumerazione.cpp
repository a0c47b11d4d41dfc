/*
 * Lets the user choose the first number of one kind of document and stores it under "Inizio" in
 * that kind's section of the settings file. The constructor turns the caller's word into a section
 * name once; showEvent reads the stored number from there and btnApplicaClick writes it back.
 * Between the two, eventFilter watches the one field, draws its yellow focus frame and passes its
 * text through normalise when the focus leaves. An empty section means an unknown word: nothing is
 * read or written then.
 */
#include "common/dialogs/TfrmNumerazione.h"

#include "common/core/IniFile.h"
#include "common/core/Numbers.h"
#include "common/core/Text.h"
#include "common/kit/CardInput.h"
#include "common/kit/KeyFilter.h"
#include "common/kit/SettingsBlock.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
const QString kKey = QStringLiteral("Inizio");
} // namespace

TfrmNumerazione::TfrmNumerazione(QWidget *parent, const QString &callerWord) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNumerazione"));
    setWindowTitle(QStringLiteral("Impostazione inizio numerazione"));
    // CustomizeWindowHint drops the default title bar buttons, so the dialog is left through its
    // own buttons or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(420, 306);
    auto *v = new QVBoxLayout(this);
    // Two paragraphs that wrap at the dialog's width: a sentence is never cut where a fixed
    // line happened to end.
    const QString paragraphs[] = {
        QStringLiteral("Utilizzare la presente funzione se si vuole far partire la numerazione "
                       "automatica dei documenti da un numero superiore a 1."),
        QStringLiteral("Attenzione: per sfruttare la numerazione automatica bisogna premere il "
                       "pulsante Nuovo prima di compilare il documento.")};
    for (int i = 0; i < 2; ++i) {
        auto *text = new QLabel(paragraphs[i]);
        text->setObjectName(QStringLiteral("lblIstruzioni0%1").arg(i + 1));
        text->setWordWrap(true);
        v->addWidget(text);
    }

    auto *box = new QGroupBox(QStringLiteral(" Inizia numerazione da: "));
    auto *bl = new QHBoxLayout(box);
    m_inizio = new QLineEdit(QStringLiteral("1"));
    m_inizio->setObjectName(QStringLiteral("txtInizio"));
    m_inizio->setAlignment(Qt::AlignCenter);
    m_inizio->setMaxLength(5);
    // Qt runs the filter installed last first, so the paste filter that numericEdit adds next sees
    // a key before eventFilter here does.
    m_inizio->installEventFilter(this);
    // Paste and drop are held to digits like typing, and never cut.
    CardInput::numericEdit(m_inizio, false);
    bl->addWidget(m_inizio);
    // The frame is a child of the box but not in its layout; eventFilter places it by hand around
    // the field.
    m_frame = new QFrame(box);
    m_frame->setObjectName(QStringLiteral("effInizio"));
    m_frame->setStyleSheet(QStringLiteral("background-color: yellow;"));
    m_frame->hide();
    v->addWidget(box);

    auto *memory = new QLabel(callerWord, this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    m_section = sectionOf(callerWord);

    auto *buttons = new QHBoxLayout;
    m_apply = new QPushButton(QStringLiteral("Applica e chiudi"));
    m_apply->setObjectName(QStringLiteral("btnApplica"));
    auto *cancel = new QPushButton(QStringLiteral("Annulla"));
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    buttons->addWidget(m_apply);
    buttons->addWidget(cancel);
    v->addLayout(buttons);
    connect(m_apply, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The match is exact and case-sensitive after trimming: "ddt" gives "Numerazione Documenti di
// Trasporto", while "DDT" or an empty word gives an empty string.
QString TfrmNumerazione::sectionOf(const QString &callerWord)
{
    static const QHash<QString, QString> sections{{"fatture", "Numerazione Fatture"},
                                                  {"preventivi", "Numerazione Preventivi"},
                                                  {"ddt", "Numerazione Documenti di Trasporto"},
                                                  {"lavoro", "Numerazione Schede Lavoro"},
                                                  {"contratti", "Numerazione Contratti"}};
    return sections.value(Text::trim(callerWord));
}

// Blank text and text that is no number both become "1"; a number is rounded to no decimals, so
// "25" stays "25". The result is returned and the field untouched, which lets leaving and applying
// share it.
QString TfrmNumerazione::normalise(const QString &text)
{
    if (Text::trim(text).isEmpty())
        return QStringLiteral("1");
    const auto v = Numbers::fromText(text);
    if (!v)
        return QStringLiteral("1");
    return Numbers::toText(Rounder(*v, 0));
}

void TfrmNumerazione::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising; loading
    // again then would overwrite what the user has typed.
    if (event->spontaneous())
        return;
    if (!m_section.isEmpty()) {
        IniFile ini(ProgramFolder::file(SettingsBlock::kFileName));
        SettingsBlock::load(ini); // an unreadable file is told; the start shows "1"
        m_inizio->setText(ini.value(m_section, kKey));
        // A section or key not yet in the file reads as blank, and the numbering then starts from
        // 1.
        if (Text::trim(m_inizio->text()).isEmpty())
            m_inizio->setText(QStringLiteral("1"));
    }
    m_inizio->setFocus();
}

bool TfrmNumerazione::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_inizio)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Measured at each focus, since the layout has placed the field by then. A field at 10,20
        // sized 100 by 24 gets a frame at 7,17 sized 106 by 30, which shows as a 3 pixel border.
        m_frame->setGeometry(m_inizio->geometry().adjusted(-3, -3, 3, 3));
        // stackUnder works among siblings only: the frame and the field must both stay children of
        // the group box.
        m_frame->stackUnder(m_inizio);
        m_frame->show();
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Going to another program or opening a popup such as the context menu does not count as
        // leaving: the frame stays and half-typed text is not rewritten.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        m_frame->hide();
        m_inizio->setText(normalise(m_inizio->text()));
        break;
    }
    case QEvent::KeyPress:
        return KeyFilter::consume(static_cast<QKeyEvent *>(event), false, m_apply);
    default:
        break;
    }
    // False lets the field handle the focus event itself as well; true here would stop its own
    // focus handling.
    return false;
}

void TfrmNumerazione::btnApplicaClick()
{
    // A click leaves the field first; a programmatic apply normalises the same way.
    m_inizio->setText(normalise(m_inizio->text()));
    if (!m_section.isEmpty()) {
        IniFile ini(ProgramFolder::file(SettingsBlock::kFileName));
        bool ok = ini.load();
        // Save is reached only after a successful load, so a file that could not be read is not
        // written over.
        if (ok) {
            ini.setValue(m_section, kKey, Text::trim(m_inizio->text()));
            ok = ini.save();
        }
        if (!ok) {
            Msg::warning(SettingsBlock::kWriteFailure);
            // A failed read and a failed write end the same way: the dialog stays open with the
            // number still in the field, ready for another try.
            return;
        }
    }
    accept();
}
