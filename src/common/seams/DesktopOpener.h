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

// The older program knew it as TMisc.Open.
class DesktopOpener
{
public:
    // Drops one enclosing pair of double quotes and hands the target to the desktop as one
    // URL: a local path as a file URL, "mailto:" and web addresses with their query values
    // percent-encoded. No command processor ever sees the text.
    static void open(const QString &target);
    // Hands a URL the caller built with its query values already encoded (a text whose values
    // may hold "&" cannot be split back into them).
    static void open(const QUrl &url);
    // "mailto:" with the whole address percent-encoded ("@" aside): an address holding
    // "?cc=...&subject=..." stays one address and adds no recipient nor header.
    static QUrl mailTo(const QString &address);
    // The URL Open hands over.
    static QUrl targetUrl(const QString &target);
    // The one argument the desktop's opener ("xdg-open") receives for url.
    static QString handOffText(const QUrl &url);
    static void setDesktopSink(DesktopSink *sink); // nullptr: QDesktopServices
};
