#pragma once
// Helpers of the report tests: reading PDFs back, a recording print output and a recording
// file opener.
#include "common/report/ReportOutput.h"
#include "common/report/ReportRenderer.h"
#include "common/seams/DesktopOpener.h"

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <QtMath>

#include <optional>
#include <stdexcept>

inline QString pdfTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF as pdftotext reads it (layout kept).
inline QString pdfText(const QString &path)
{
    return pdfTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

inline QString pdfInfo(const QString &path) { return pdfTool(QStringLiteral("pdfinfo"), {path}); }

// One entry of the PDF's document information as pdfinfo reads it ("Subject"); empty when the
// file has none.
inline QString pdfInfoEntry(const QString &path, const QString &key)
{
    const QString head = key + u':';
    for (const QString &line : pdfInfo(path).split(u'\n'))
        if (line.startsWith(head))
            return line.mid(head.size()).trimmed();
    return {};
}

// Records what would have gone to the printer or the preview.
class RecordingOutput : public ReportOutput
{
public:
    RecordingOutput() { ReportOutput::set(this); }
    ~RecordingOutput() override { ReportOutput::set(nullptr); }
    PrintResult print(const PreparedReport &report, QWidget *) override
    {
        if (printThrows)
            throw std::runtime_error("printer driver");
        printed.append(report);
        return printResult;
    }
    void preview(const PreparedReport &report, QWidget *parent) override
    {
        previewed.append(report);
        previewParent = parent;
    }
    QList<PreparedReport> printed;
    QList<PreparedReport> previewed;
    QWidget *previewParent = nullptr;
    PrintResult printResult = PrintResult::Printed;
    bool printThrows = false; // an error escapes the printer, as from a faulty driver
};

class RecordingDesktop : public DesktopSink
{
public:
    RecordingDesktop() { DesktopOpener::setDesktopSink(this); }
    ~RecordingDesktop() override { DesktopOpener::setDesktopSink(nullptr); }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

namespace ReportTest {

// Where a word and the blank after it stand on a prepared page: the blank's run and the next
// word's run of one line, found by their texts.
struct WordJoin {
    QPointF blankAt; // mm from the corner of the sheet, on the baseline
    QPointF nextAt;
    double ascent = 0; // mm, rough: the object's point size
};

inline std::optional<WordJoin> wordJoin(const PreparedPage &page, const QString &word,
                                        const QString &next)
{
    for (const PreparedItem &item : page.items)
        for (const auto &line : item.lines)
            for (qsizetype i = 0; i + 2 < line.size(); ++i)
                if (line.at(i).text == word && line.at(i + 1).text == QStringLiteral(" ") &&
                    line.at(i + 2).text == next) {
                    const QPointF corner(page.margins.left(), page.margins.top());
                    return WordJoin{line.at(i + 1).origin + corner, line.at(i + 2).origin + corner,
                                    item.object.pointSize * 25.4 / 72 * 0.7};
                }
    return std::nullopt;
}

// The widest run of blank columns (mm) between a word and the next as the page is drawn at the
// given resolution: the blank a reader sees between them.
inline double blankBetween(const PreparedReport &report, const WordJoin &join, double dpi)
{
    const QImage image = ReportRenderer::pageImage(report, 0, dpi);
    const double k = dpi / 25.4;
    const int x0 = qFloor((join.blankAt.x() - 1.0) * k);
    const int x1 = qCeil((join.nextAt.x() + 0.5) * k);
    const int y0 = qFloor((join.blankAt.y() - join.ascent) * k);
    const int y1 = qCeil(join.blankAt.y() * k);
    int best = 0, run = 0;
    for (int x = x0; x < x1; ++x) {
        bool blank = true;
        for (int y = y0; y < y1 && blank; ++y)
            blank = qGray(image.pixel(x, y)) >= 200;
        run = blank ? run + 1 : 0;
        best = qMax(best, run);
    }
    return best / k;
}

// The line of a pdftotext text that starts with a caption, blanks squeezed.
inline QString lineOf(const QString &text, const QString &caption)
{
    for (QString l : text.split(u'\n')) {
        l = l.simplified();
        if (l.startsWith(caption))
            return l;
    }
    return {};
}

// True when the texts occur in the given order.
inline bool inOrder(const QString &text, const QStringList &parts)
{
    qsizetype at = -1;
    for (const QString &p : parts) {
        const qsizetype next = text.indexOf(p, at + 1);
        if (next <= at)
            return false;
        at = next;
    }
    return true;
}

} // namespace ReportTest
