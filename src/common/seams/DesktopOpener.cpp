/*
 * Turns a text target into a QUrl and passes it to the desktop. A text goes through targetUrl(),
 * which strips quotes, picks mail, web or local path by prefix and encodes the result; the URL
 * overload then delivers it. Delivery tries the installed sink first, then xdg-open, then Qt's own
 * service.
 */
#include "common/seams/DesktopOpener.h"

#include "common/core/Text.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {
// Not owned: whoever installs a sink keeps it alive until another one or nullptr replaces it.
DesktopSink *g_desktop = nullptr;

// "a=b&c=d" with every value percent-encoded, whatever it holds.
QString encodeQuery(const QString &query)
{
    // Splits at "&" first and then at the first "=" of each part, so "a=b=c d" becomes
    // "a=b%3Dc%20d".
    QStringList parts;
    for (const QString &pair : query.split(u'&')) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0) {
            parts << QString::fromLatin1(QUrl::toPercentEncoding(pair));
            continue;
        }
        parts << QString::fromLatin1(QUrl::toPercentEncoding(pair.left(eq))) + u'=' +
                     QString::fromLatin1(QUrl::toPercentEncoding(pair.mid(eq + 1)));
    }
    return parts.join(u'&');
}

QUrl withEncodedQuery(const QString &target)
{
    const qsizetype q = target.indexOf(u'?');
    const QString base = q < 0 ? target : target.left(q);
    // Only the listed marks stay readable in the part before "?"; a "#" there becomes "%23" and
    // cannot start a fragment.
    QString text = QString::fromLatin1(QUrl::toPercentEncoding(base, ":/@.-_~+"));
    if (q >= 0)
        text += u'?' + encodeQuery(target.mid(q + 1));
    return QUrl(text, QUrl::StrictMode);
}
} // namespace

QUrl DesktopOpener::targetUrl(const QString &target)
{
    QString t = target;
    // The size test keeps a lone quote, which both starts and ends the text, from passing as a
    // pair.
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        t = t.mid(1, t.size() - 2);
    // The lowered copy serves the prefix tests alone; the URL is built from t, whose case is kept.
    const QString lower = Text::lowerAZ(t);
    if (lower.startsWith(QStringLiteral("mailto:")))
        return withEncodedQuery(t);
    if (lower.startsWith(QStringLiteral("http://")) || lower.startsWith(QStringLiteral("https://")))
        return withEncodedQuery(t);
    if (lower.startsWith(QStringLiteral("www.")))
        return withEncodedQuery(QStringLiteral("https://") + t);
    return QUrl::fromLocalFile(QDir::cleanPath(t));
}

QUrl DesktopOpener::mailTo(const QString &address)
{
    return QUrl(QStringLiteral("mailto:") +
                    QString::fromLatin1(QUrl::toPercentEncoding(address, "@")),
                QUrl::StrictMode);
}

void DesktopOpener::open(const QString &target) { open(targetUrl(target)); }

QString DesktopOpener::handOffText(const QUrl &url)
{
    // A file URL keeps only letters, digits, "-._~" and "/" unencoded, so blanks, quotes,
    // "$", "`" and ";" of a path reach the opener as escapes inside one word.
    if (url.isLocalFile())
        return QStringLiteral("file://") +
               QString::fromLatin1(QUrl::toPercentEncoding(url.toLocalFile(), "/"));
    return url.toString(QUrl::FullyEncoded);
}

void DesktopOpener::open(const QUrl &url)
{
    if (g_desktop) {
        g_desktop->openUrl(url);
        return;
    }
    // The desktop's opener gets the URL as its single argument; no command line is built.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty())
        QProcess::startDetached(opener, {handOffText(url)});
    else
        QDesktopServices::openUrl(url);
}

void DesktopOpener::setDesktopSink(DesktopSink *sink) { g_desktop = sink; }
