#pragma once
// Opening files, folders, web addresses and "mailto:" links with the desktop.
#include <QString>
#include <QUrl>

// Where the desktop hand-off goes; tests record the URLs instead.
class DesktopSink
{
public:
    virtual ~DesktopSink() = default;
    virtual bool openUrl(const QUrl &url) = 0;
};

class TMisc
{
public:
    // Drops one enclosing pair of double quotes and hands the target to the desktop as one
    // URL: a local path as a file URL, "mailto:" and web addresses with their query values
    // percent-encoded. No command processor ever sees the text.
    static void Open(const QString &target);
    // The URL Open hands over.
    static QUrl targetUrl(const QString &target);
    static void setDesktopSink(DesktopSink *sink); // nullptr: QDesktopServices
};
