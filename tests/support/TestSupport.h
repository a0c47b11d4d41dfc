#pragma once
// Fakes and fixtures shared by every test: a scripted message sink, a temporary program
// folder and a fixed clock.
#include "common/seams/Clock.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QWidget;

struct ShownMessage {
    MsgKind kind;
    QString title;
    QString text;
    MsgButtons buttons;
};

// Records every box; questions are answered from a queue, then with defaultAnswer.
class FakeMessages : public MessageSink
{
public:
    FakeMessages() { Msg::setSink(this); }
    ~FakeMessages() override { Msg::setSink(nullptr); }
    MsgAnswer show(MsgKind kind, const QString &title, const QString &text,
                   MsgButtons buttons) override;
    // Input boxes are recorded in `asked` and answered from `inputs` (nothing: cancelled),
    // then with their preset.
    std::optional<QString> ask(const QString &title, const QString &prompt,
                               const QString &preset) override;

    QList<ShownMessage> shown;
    QList<MsgAnswer> answers;
    MsgAnswer defaultAnswer = MsgAnswer::Yes;
    // The three-answer question asked before a changed record is left (Sì, No, Annulla) is
    // kept apart in leaveQuestions and answered from its own queue, then with leaveAnswer: a
    // test that leaves a changed card without a word about it discards the change.
    QList<ShownMessage> leaveQuestions;
    QList<MsgAnswer> leaveAnswers;
    MsgAnswer leaveAnswer = MsgAnswer::No;
    QStringList leaveTexts() const;
    QList<std::optional<QString>> inputs;
    QStringList asked; // "title: prompt: preset" of every input box

    int count() const { return int(shown.size()); }
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    MsgKind lastKind() const { return shown.isEmpty() ? MsgKind::Plain : shown.last().kind; }
    QStringList texts() const;
    void clear()
    {
        shown.clear();
        leaveQuestions.clear();
    }
};

// A fresh program folder for one test; the clock is fixed while it lives.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    QString path() const; // with trailing '/'
    QString file(const QString &name) const { return path() + name; }
    QByteArray read(const QString &name) const;
    void write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
};

// Every entry below `folder`, by its path inside it: a regular file with its bytes, anything
// else (a folder, a link, a FIFO) as "/". Only regular files are opened; nothing is followed.
QMap<QString, QByteArray> entriesBelow(const QString &folder);

// Writes bytes as the whole file at path, wherever it is (a file outside the program folder,
// say, that a link in the folder points at); false when it could not be written whole.
bool writeFile(const QString &path, const QByteArray &bytes);

// Bytes of a Windows-1252 text ("Sì" -> 53 EC).
QByteArray cp(const QString &text);

// While it lives, no file of this process may grow beyond `bytes` (RLIMIT_FSIZE), and SIGXFSZ
// is ignored as the program ignores it: a write that crosses the limit fails with an error.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();

private:
    unsigned long long m_soft = 0;
};

// While it lives, the program finds none of its modules (sound, chart, printer), as a program
// folder without them.
class WithoutModules
{
public:
    WithoutModules();
    ~WithoutModules();

private:
    QString m_folder;
    QTemporaryDir m_empty;
};

// While it lives, the warnings the program writes to its log (from any thread) are kept in
// `lines` instead of being printed.
class LoggedWarnings
{
public:
    LoggedWarnings();
    ~LoggedWarnings();
    QStringList lines() const;

private:
    QtMessageHandler m_previous = nullptr;
};

// Opens a window of a yearly archive on one archive file, as its year chooser does: the year
// is the file's name ("2026.fat" -> 2026). False when the window takes no year.
bool openYearFile(QWidget *window, const QString &path);

// Shows the window and makes it active, so that focus moves as it does for the user; false
// (and a failed expectation) when it does not become active.
bool showActive(QWidget *w);

// Lets a text dragged from another program go on the widget, as the pointer does: the drag
// enters, moves over it and is dropped. Nothing gives the widget the focus.
void dropText(QWidget *w, const QString &text);

// The ways a text reaches an edit from elsewhere: Ctrl+V, Shift+Insert and the context menu's
// paste of the clipboard, paste() called by the program, a drop from another program.
enum class PasteWay { CtrlV, ShiftInsert, Menu, Call, Drop };
inline constexpr PasteWay kPasteWays[] = {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::Menu,
                                          PasteWay::Call, PasteWay::Drop};
const char *pasteWayName(PasteWay way);
// Puts `text` on the clipboard and pastes it into the edit (which has the focus, its cursor and
// selection as the test left them) the way given; a drop goes through dropText.
void pasteInto(QWidget *edit, const QString &text, PasteWay way);
