/*
 * Turns a target text into one URL and hands it to the desktop, or to a sink when one is set. The
 * start of the text decides between mail link, web address and local path; for the first two,
 * address and query are encoded apart so that their separators survive.
 */
#include "common/Misc.h"

#include "common/Text.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrlQuery>

namespace {
// Not owned: whoever sets a sink keeps it alive until it is replaced.
DesktopSink *g_desktop = nullptr;

// "a=b&c=d" with every value percent-encoded, whatever it holds.
QString encodeQuery(const QString &query)
{
    QStringList parts;
    for (const QString &pair : query.split(u'&')) {
        // Only the first "=" separates, so "body=a=b c" becomes "body=a%3Db%20c". Values must
        // arrive unencoded, since a "%20" would turn into "%2520".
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

QUrl withEncodedQuery(const QString &target, const QString &scheme)
{
    const qsizetype q = target.indexOf(u'?');
    const QString base = q < 0 ? target : target.left(q);
    QString text = QString::fromLatin1(QUrl::toPercentEncoding(base, ":/@.-_~+"));
    if (q >= 0)
        text += u'?' + encodeQuery(target.mid(q + 1));
    Q_UNUSED(scheme);
    return QUrl(text, QUrl::StrictMode);
}
} // namespace

QUrl TMisc::targetUrl(const QString &target)
{
    QString t = target;
    // The length test keeps a lone quote from counting as a pair.
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        t = t.mid(1, t.size() - 2);
    // The lowered copy serves the tests only; the URL keeps the case of t.
    const QString lower = Text::lowerAZ(t);
    if (lower.startsWith(QStringLiteral("mailto:")))
        return withEncodedQuery(t, QStringLiteral("mailto"));
    if (lower.startsWith(QStringLiteral("http://")) || lower.startsWith(QStringLiteral("https://")))
        return withEncodedQuery(t, QStringLiteral("http"));
    if (lower.startsWith(QStringLiteral("www.")))
        return withEncodedQuery(QStringLiteral("https://") + t, QStringLiteral("http"));
    return QUrl::fromLocalFile(QDir::cleanPath(t));
}

void TMisc::Open(const QString &target)
{
    const QUrl url = targetUrl(target);
    if (g_desktop)
        g_desktop->openUrl(url);
    else
        QDesktopServices::openUrl(url);
}

void TMisc::setDesktopSink(DesktopSink *sink) { g_desktop = sink; }
