/*
 * Builds the shared dialog around one edit and steers its keys through an event filter. A key
 * press is first let through, swallowed or turned into a move of the focus; on release the text
 * may be rewritten in upper case. A click on "Controlla" passes the edit's text to the derived
 * class's verdict(), shows the answer and then either closes the dialog or returns to the edit.
 * The dialog keeps its own copy of the Setup, because the key rules are read from it long after
 * construction.
 */
#include "common/dialogs/IdentityDialog.h"

#include "common/core/Text.h"
#include "common/kit/KeyFilter.h"
#include "common/kit/WindowPictures.h"
#include "common/seams/Clock.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Limits what the user types or pastes. Unlike QLineEdit's maximum length it leaves a longer
// text set by the caller whole, so the dialog's length check reports it instead of checking a
// silently cut value.
class LengthValidator : public QValidator
{
public:
    LengthValidator(int maxLength, QObject *parent) : QValidator(parent), m_max(maxLength) {}
    State validate(QString &input, int &) const override
    {
        // Invalid makes the edit undo a change by the user that goes over the limit, while setText
        // keeps its text even so.
        return input.size() <= m_max ? Acceptable : Invalid;
    }

private:
    int m_max;
};

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool isDigitKey(const QKeyEvent *key)
{
    // Goes by the character produced, not the key code, so digits count whichever key or keyboard
    // layout gives them.
    const QString t = key->text();
    return t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9';
}

} // namespace

IdentityDialog::IdentityDialog(const Setup &setup, QWidget *parent)
    : QDialog(parent, Qt::Dialog | ShellUi::kNoButtons), m_setup(setup)
{
    setWindowTitle(setup.caption);

    auto *titolo = new QLabel(setup.instruction, this);
    titolo->setObjectName(QStringLiteral("lblTitolo"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(setup.editName);
    m_edit->setValidator(new LengthValidator(setup.maxLength, m_edit));
    m_edit->setText(setup.value);
    // The filter sees the edit's key events before the edit does.
    m_edit->installEventFilter(this);
    m_controlla = new QPushButton(QStringLiteral("Controlla"), this);
    m_controlla->setObjectName(QStringLiteral("btnControlla"));
    auto *chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_controlla);
    buttons->addWidget(chiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titolo);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_edit->setMinimumWidth(fontMetrics().horizontalAdvance(u'W') * 24);

    connect(m_controlla, &QPushButton::clicked, this, &IdentityDialog::btnControllaClick);
    connect(chiudi, &QPushButton::clicked, this, &IdentityDialog::btnChiudiClick);
}

void IdentityDialog::btnControllaClick()
{
    // The checks only compute; there is nothing to report or undo.
    CommandGuard::run(QStringLiteral("btnControllaClick"), [&] {
        // verdict() is pure virtual here, so it may be called from a click but not from the
        // constructor.
        const CheckVerdict v = verdict(m_edit->text());
        if (v.warning)
            Msg::warning(v.text);
        else
            Msg::information(v.text);
        if (v.closes)
            close();
        else
            m_edit->setFocus();
    });
}

void IdentityDialog::btnChiudiClick() { close(); }

void IdentityDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ShellUi::centre(this);
    m_edit->setFocus();
}

bool IdentityDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        // False passes the key on to the edit, which then handles it as usual.
        if (event->type() == QEvent::KeyPress)
            return filterKeyPress(static_cast<QKeyEvent *>(event));
        // By the release the edit has already taken the typed character, so the rewrite includes
        // it.
        if (event->type() == QEvent::KeyRelease && m_setup.upperOnRelease)
            upperCaseEdit();
    }
    return QDialog::eventFilter(watched, event);
}

// True swallows the key. Enter only moves on to "Controlla"; it never runs the check.
bool IdentityDialog::filterKeyPress(QKeyEvent *key)
{
    if (isEnter(key->key())) {
        m_controlla->setFocus();
        // Passed on, Enter would reach QDialog, which presses the default button.
        return true;
    }
    if (!m_setup.digitKeysOnly || KeyFilter::windowKey(key->key()))
        return false;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return false;
    default:
        // Shift and the keypad flag are allowed because some layouts need Shift for digits and
        // keypad digits carry the flag. A digit with Ctrl or Alt held is swallowed here.
        return !isDigitKey(key) || (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    }
}

void IdentityDialog::upperCaseEdit()
{
    const QString old = m_edit->text();
    const QString now = Text::upperAZ(Text::trim(old));
    // setText clears the selection and the undo history, so it is called only when the text really
    // changes.
    if (now == old)
        return;
    qsizetype leading = 0;
    while (leading < old.size() && old.at(leading) <= u' ')
        ++leading;
    // The cursor moves back by the blanks cut in front of it: in "  ab" with the cursor at 3,
    // leading is 2 and the cursor lands at 1, after the "A" of "AB".
    const qsizetype cursor = m_edit->cursorPosition() - leading;
    m_edit->setText(now);
    // The bounds catch a cursor that stood within the cut blanks: in front it would be negative,
    // behind it would lie past the end.
    m_edit->setCursorPosition(int(qBound<qsizetype>(0, cursor, now.size())));
}
