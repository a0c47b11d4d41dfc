/*
 * Gives tests scripted answers to message boxes, temporary process-wide settings, and helpers that
 * drive widgets and files. The scoped classes change a global setting when built and undo it when
 * destroyed, so their lifetime marks how long the change holds. TestFolder clears its settings at
 * the end, while FileSizeLimit, WithoutModules and LoggedWarnings save the earlier value and put
 * it back, so nested ones must end in reverse order. pasteInto() sets the clipboard before acting,
 * except for a drop, which dropText() sends as events.
 */
#include "TestSupport.h"

#include "common/core/Cp1252.h"
#include "common/core/OptionalModule.h"
#include "common/core/YearArchive.h"
#include "shell/ProgramInstance.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/resource.h>

MsgAnswer FakeMessages::show(MsgKind kind, const QString &title, const QString &text,
                             MsgButtons buttons)
{
    if (buttons == MsgButtons::YesNoCancel) {
        leaveQuestions.append({kind, title, text, buttons});
        return leaveAnswers.isEmpty() ? leaveAnswer : leaveAnswers.takeFirst();
    }
    shown.append({kind, title, text, buttons});
    // A box without a choice uses up no queued answer. With answers holding one No, an Ok box
    // followed by two yes/no questions gives Ok, No, then defaultAnswer.
    if (buttons != MsgButtons::YesNo)
        return MsgAnswer::Ok;
    if (!answers.isEmpty())
        return answers.takeFirst();
    return defaultAnswer;
}

std::optional<QString> FakeMessages::ask(const QString &title, const QString &prompt,
                                         const QString &preset)
{
    asked.append(title + QStringLiteral(": ") + prompt + QStringLiteral(": ") + preset);
    if (!inputs.isEmpty())
        return inputs.takeFirst();
    return preset;
}

QStringList FakeMessages::leaveTexts() const
{
    QStringList out;
    for (const ShownMessage &m : leaveQuestions)
        out << m.text;
    return out;
}

QStringList FakeMessages::texts() const
{
    QStringList out;
    for (const auto &m : shown)
        out << m.text;
    return out;
}

TestFolder::TestFolder()
{
    ProgramFolder::setOverride(m_dir.path());
    Clock::setFixed(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0)));
}

TestFolder::~TestFolder()
{
    // This body runs before m_dir is destroyed, so the override is withdrawn while the folder
    // still exists.
    ProgramFolder::setOverride(QString());
    Clock::setFixed(QDateTime());
}

QString TestFolder::path() const { return m_dir.path() + u'/'; }

QByteArray TestFolder::read(const QString &name) const
{
    QFile f(file(name));
    // A file that can't be opened reads the same as an empty one; a test that must tell them apart
    // has to check that it exists.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void TestFolder::write(const QString &name, const QByteArray &bytes) const
{
    writeFile(file(name), bytes);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray cp(const QString &text) { return Cp1252::encode(text); }

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // Must come before the limit: by default SIGXFSZ ends the process, and the write would never
    // get to return its error.
    ProgramInstance::ignoreFileSizeSignal();
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    m_soft = lim.rlim_cur;
    // Only the soft limit is lowered. An ordinary process can raise it again up to the hard limit,
    // but could not undo a lowered hard limit.
    lim.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit()
{
    // Read again so that the hard limit is passed back as it is now.
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = rlim_t(m_soft);
    setrlimit(RLIMIT_FSIZE, &lim);
}

bool openYearFile(QWidget *window, const QString &path)
{
    // A null window also ends here with false.
    auto *yearWindow = dynamic_cast<YearArchiveWindow *>(window);
    if (!yearWindow)
        return false;
    // Only the last suffix is dropped: "2026.fat" gives "2026", "2026.old.fat" gives "2026.old".
    yearWindow->openYear({path, QFileInfo(path).completeBaseName()});
    return true;
}

bool showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    const bool active = QTest::qWaitForWindowActive(w);
    // An EXPECT, since a fatal ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(active);
    return active;
}

void dropText(QWidget *w, const QString &text)
{
    // The events hold only a pointer to this local object, which is enough because sendEvent()
    // delivers each one before returning.
    QMimeData mime;
    mime.setText(text);
    const QPoint at(2, w->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
}

const char *pasteWayName(PasteWay way)
{
    switch (way) {
    case PasteWay::CtrlV:
        return "Ctrl+V";
    case PasteWay::ShiftInsert:
        return "Shift+Insert";
    case PasteWay::Menu:
        return "menu paste";
    case PasteWay::Call:
        return "paste()";
    case PasteWay::Drop:
        return "drop";
    }
    return "";
}

void pasteInto(QWidget *edit, const QString &text, PasteWay way)
{
    // Taken before the clipboard is touched, so a drop leaves its content alone.
    if (way == PasteWay::Drop) {
        dropText(edit, text);
        return;
    }
    QApplication::clipboard()->setText(text);
    switch (way) {
    case PasteWay::CtrlV:
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteWay::ShiftInsert:
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWay::Menu: {
        // The menu the right button opens; its paste is the item with the paste keys.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    edit->mapToGlobal(QPoint(2, 2)));
        // The edit has to open its menu without blocking, as popup() does; with exec() this call
        // would not return until the menu closed.
        QApplication::sendEvent(edit, &menuEvent);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        // Qt's edit menus put the shortcut after a tab, as in "Paste\tCtrl+V", so the item is
        // found whatever the language of its label. The tab also keeps longer shortcuts that end
        // in the same keys from matching.
        const QString keys =
            u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction *paste = nullptr;
        for (QAction *a : menu->actions())
            if (a->text().endsWith(keys))
                paste = a;
        ASSERT_NE(paste, nullptr);
        ASSERT_TRUE(paste->isEnabled());
        // A menu set to delete itself on closing does so through deleteLater(), so the action is
        // still there to trigger.
        menu->close();
        paste->trigger();
        break;
    }
    case PasteWay::Call:
        // A combo box must be editable here, since otherwise its lineEdit() is null.
        if (auto *line = qobject_cast<QLineEdit *>(edit))
            line->paste();
        else if (auto *combo = qobject_cast<QComboBox *>(edit))
            combo->lineEdit()->paste();
        break;
    case PasteWay::Drop:
        break;
    }
}

// The present folder is saved in the initializer, before the body replaces it with the empty one.
WithoutModules::WithoutModules() : m_folder(OptionalModule::folder())
{
    OptionalModule::setFolder(m_empty.path());
}

WithoutModules::~WithoutModules() { OptionalModule::setFolder(m_folder); }

namespace {
// Qt's message handler is a plain function with no object attached, so the kept lines are global.
// It can be called from any thread, hence the lock around each access.
std::mutex g_warningsLock;
QStringList g_warnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Other message types are dropped, not passed on to the previous handler.
    if (type != QtWarningMsg)
        return;
    const std::lock_guard<std::mutex> hold(g_warningsLock);
    g_warnings.append(text);
}
} // namespace

LoggedWarnings::LoggedWarnings()
{
    const std::lock_guard<std::mutex> hold(g_warningsLock);
    // Emptied before the handler goes in, so lines() starts with none from an earlier object. The
    // list is shared: a nested object also clears what the outer one had kept.
    g_warnings.clear();
    m_previous = qInstallMessageHandler(keepWarning);
}

LoggedWarnings::~LoggedWarnings() { qInstallMessageHandler(m_previous); }

QStringList LoggedWarnings::lines() const
{
    const std::lock_guard<std::mutex> hold(g_warningsLock);
    return g_warnings;
}

QMap<QString, QByteArray> entriesBelow(const QString &folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QFile f(path);
        // isFile() follows links, so a link to a file has to be excluded separately.
        const bool file = info.isFile() && !info.isSymLink();
        // Keys are cut by the length of folder: below "/t/a/", "/t/a/b/c" becomes "b/c", while
        // "/t/a" would give "/b/c". Use the same form for two results to be compared. A regular
        // file that can't be opened also shows as "/".
        out.insert(path.mid(folder.size()),
                   file && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("/"));
    }
    return out;
}
