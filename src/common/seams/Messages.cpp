/*
 * Shows message and input boxes through one replaceable sink. The Msg helpers choose the kind,
 * title and buttons, and sink() returns the installed sink or the built-in dialog one. The answer
 * travels back as a MsgAnswer, which the question helpers reduce to what their callers need.
 */
#include "common/seams/Messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Not owned; it must outlive its use here or be reset with nullptr.
MessageSink *g_sink = nullptr;
} // namespace

MsgAnswer DialogMessageSink::show(MsgKind kind, const QString &title, const QString &text,
                                  MsgButtons buttons)
{
    // With no active window the parent is null and the box stands on its own.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // Messages carry what the user typed (a date, a name): shown as typed, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (kind) {
    case MsgKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgKind::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgKind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Names the button that Esc and the close button stand for, so leaving the box answers
        // Cancel rather than No.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    // Covers the OK button and any other result, so callers receive one of the four answers.
    default:
        return MsgAnswer::Ok;
    }
}

// Has a body although show() has none: a sink that overrides only show() still opens a real input
// box here.
std::optional<QString> MessageSink::ask(const QString &title, const QString &prompt,
                                        const QString &preset)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, preset, &ok);
    // The flag tells a cancelled box from an empty text confirmed with OK, which is returned as an
    // empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

namespace Msg {

void setSink(MessageSink *sink) { g_sink = sink; }

MessageSink &sink()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static DialogMessageSink production;
    return g_sink ? *g_sink : production;
}

QString defaultTitle(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Information:
        return QStringLiteral("Informazione");
    case MsgKind::Warning:
        return QStringLiteral("Attenzione");
    case MsgKind::Error:
        return QStringLiteral("Errore");
    case MsgKind::Question:
        return QStringLiteral("Conferma");
    // Plain has no title of its own and falls through to the program's name below.
    case MsgKind::Plain:
        break;
    }
    return QStringLiteral("Quorvana");
}

MsgAnswer show(MsgKind kind, const QString &text, MsgButtons buttons)
{
    return sink().show(kind, defaultTitle(kind), text, buttons);
}

void warning(const QString &text) { show(MsgKind::Warning, text, MsgButtons::OkCancel); }
void error(const QString &text) { show(MsgKind::Error, text, MsgButtons::OkCancel); }
void information(const QString &text) { show(MsgKind::Information, text, MsgButtons::OkCancel); }
void plain(const QString &text) { show(MsgKind::Plain, text, MsgButtons::Ok); }
bool question(const QString &text)
{
    // Only No gives false; a sink answering Ok or Cancel counts as agreement.
    return show(MsgKind::Question, text, MsgButtons::YesNo) != MsgAnswer::No;
}

MsgAnswer questionOrCancel(const QString &text)
{
    const MsgAnswer answer = show(MsgKind::Question, text, MsgButtons::YesNoCancel);
    // Folds Ok into Cancel, so a caller handles three answers whatever the sink returns.
    return answer == MsgAnswer::Yes || answer == MsgAnswer::No ? answer : MsgAnswer::Cancel;
}

std::optional<QString> ask(const QString &title, const QString &prompt, const QString &preset)
{
    return sink().ask(title, prompt, preset);
}

} // namespace Msg
