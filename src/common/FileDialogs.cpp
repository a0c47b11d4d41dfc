/*
 * Asks for a file to open through the installed sink, or through the Qt file dialog when none is
 * set.
 */
#include "common/FileDialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {

FileDialogSink *g_sink = nullptr;

class DialogFileSink : public FileDialogSink
{
public:
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        // "*.*" matches every file on Windows; here it would demand a dot in the name.
        QString qtFilter = filter;
        // Only a pattern standing alone is changed: "(*.*;*.txt)" becomes "(*;*.txt)", while
        // "a*.*" stays. The lookahead leaves the separator in place, so it can also begin the next
        // match.
        qtFilter.replace(QRegularExpression(QStringLiteral("(^|[\\s(;])\\*\\.\\*(?=[\\s);]|$)")),
                         QStringLiteral("\\1*"));
        return QFileDialog::getOpenFileName(parent, title, QString(), qtFilter);
    }
};

} // namespace

namespace FileDialogs {

QString openFile(QWidget *parent, const QString &title, const QString &filter)
{
    static DialogFileSink production;
    return (g_sink ? g_sink : &production)->openFile(parent, title, filter);
}

// Only the pointer is kept: the sink must outlive its use, and nullptr brings the Qt dialog back.
void setSink(FileDialogSink *sink) { g_sink = sink; }

} // namespace FileDialogs
