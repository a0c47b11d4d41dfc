#pragma once
// Helpers of the report tests: reading PDFs back, a recording print output and a recording
// file opener.
#include "common/Misc.h"
#include "common/ReportOutput.h"

#include <QProcess>
#include <QStringList>
#include <QUrl>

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

// Records what would have gone to the printer or the preview.
class RecordingOutput : public ReportOutput
{
public:
    RecordingOutput() { ReportOutput::set(this); }
    ~RecordingOutput() override { ReportOutput::set(nullptr); }
    PrintResult print(const PreparedReport &report, QWidget *) override
    {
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
};

class RecordingDesktop : public DesktopSink
{
public:
    RecordingDesktop() { TMisc::setDesktopSink(this); }
    ~RecordingDesktop() override { TMisc::setDesktopSink(nullptr); }
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
};

namespace ReportTest {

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
