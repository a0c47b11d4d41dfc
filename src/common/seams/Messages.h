#pragma once
// The message boxes and input boxes of the program; tests replace the sink.
#include <QString>
#include <optional>

enum class MsgKind { Information, Warning, Error, Question, Plain };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// Every message box of the program goes through one sink.
class MessageSink
{
public:
    virtual ~MessageSink() = default;
    virtual MsgAnswer show(MsgKind kind, const QString &title, const QString &text,
                           MsgButtons buttons) = 0;
    // An input box with a prompt and a preset text; nothing when the user cancels.
    virtual std::optional<QString> ask(const QString &title, const QString &prompt,
                                       const QString &preset);
};

// The production sink: a modal QMessageBox with the program's Italian buttons.
class DialogMessageSink : public MessageSink
{
public:
    MsgAnswer show(MsgKind kind, const QString &title, const QString &text,
                   MsgButtons buttons) override;
};

namespace Msg {
void setSink(MessageSink *sink); // nullptr restores the production sink
MessageSink &sink();
QString defaultTitle(MsgKind kind);
MsgAnswer show(MsgKind kind, const QString &text, MsgButtons buttons);
// Warning and error boxes carry OK and Cancel; their answer is not examined.
void warning(const QString &text);
void error(const QString &text);
// Information box with OK and Cancel, as the cards' confirmations.
void information(const QString &text);
// A plain box with OK only.
void plain(const QString &text);
// True unless the user answered No.
bool question(const QString &text);
// A question with Sì, No and Annulla: Yes, No or Cancel (closing the box is Annulla).
MsgAnswer questionOrCancel(const QString &text);
// The text typed into an input box; nothing when the box was cancelled.
std::optional<QString> ask(const QString &title, const QString &prompt, const QString &preset);
} // namespace Msg
