/*
 * Sends each request for a file either to an installed sink or to Qt's own dialog. Only the real
 * dialog gets the translated filter; a sink sees it as the caller wrote it.
 */
#include "common/dialogs/FileDialogs.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace {

// Not owned: whoever sets a sink keeps it alive until it is replaced or reset.
FileDialogSink *g_sink = nullptr;

class DialogFileSink : public FileDialogSink
{
public:
    QString openFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, QString(),
                                            FileDialogs::qtFilter(filter));
    }
};

} // namespace

namespace FileDialogs {

QString openFile(QWidget *parent, const QString &title, const QString &filter)
{
    static DialogFileSink production;
    return (g_sink ? g_sink : &production)->openFile(parent, title, filter);
}

void setSink(FileDialogSink *sink) { g_sink = sink; }

QString qtFilter(const QString &filter)
{
    // The separator before the pattern is captured and put back, the one after it only looked at,
    // so "(*.* *.*)" becomes "(* *)" while "*.*x" stays.
    static const QRegularExpression everyFile(QStringLiteral("(^|[\\s(;])\\*\\.\\*(?=[\\s);]|$)"));
    QString out = filter;
    out.replace(everyFile, QStringLiteral("\\1*"));
    return out;
}

} // namespace FileDialogs
