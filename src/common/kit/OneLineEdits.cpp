#include "common/kit/OneLineEdits.h"

#include "common/core/IniFile.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>

namespace OneLineEdits {

namespace {

const char *const kKept = "oneLineKept";

// Every widget is polished once before it is first shown: the moment to take each line
// edit in, whoever made it.
class PolishWatcher : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                keep(edit);
        return false;
    }
};

void mend(QLineEdit *edit, const QString &text)
{
    const QString one = oneLine(text);
    if (one == text)
        return;
    // A CR LF gives one blank: the cursor moves back by what went before it.
    const int cursor = edit->cursorPosition();
    const int before = int(oneLine(text.left(cursor)).size());
    edit->setText(one);
    edit->setCursorPosition(before);
}

} // namespace

QString oneLine(const QString &text) { return IniFile::oneLine(text); }

void keep(QLineEdit *edit)
{
    if (!edit || edit->property(kKept).toBool())
        return;
    edit->setProperty(kKept, true);
    // Only what the user typed, pasted or dropped; a text the program sets is its own.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [edit](const QString &text) { mend(edit, text); });
}

void install()
{
    static bool installed = false;
    // Only a widget program has line edits: the build's own tools run with a QGuiApplication or
    // a QCoreApplication, which must not be taken for a QApplication.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (installed || !app)
        return;
    installed = true;
    app->installEventFilter(new PolishWatcher(app));
    for (QWidget *w : QApplication::allWidgets())
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            keep(edit);
}

} // namespace OneLineEdits
