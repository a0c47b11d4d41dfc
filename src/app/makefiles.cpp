// Build-time tool: writes what the installation places next to the program.
//   makefiles password <unins000.dll>          the password file with the first-access password
//   makefiles manual <Guida.md> <Guida.pdf>     the PDF manual from its Italian text
//   makefiles clauses <Clausole.md> <Clausole.pdf>  the contract's general clauses, on one page
//   makefiles logo <logo.argb32>                the login window's logo, built into the program
#include "common/report/PdfInfo.h"
#include "shell/ShellPictures.h"
#include "shell/TCrypt.h"
#include "shell/TfrmPassword.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

int writePassword(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray text =
        "[Accesso]\r\nValore=" + TCrypt::Encripta(QStringLiteral("QUORVANA")).toLatin1() + "\r\n";
    return f.write(text) == text.size() ? 0 : 1;
}

// The pages of a PDF the writer below made: its page objects.
int pageCount(const QByteArray &pdf)
{
    int pages = 0;
    for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0;
         at = pdf.indexOf("/Type /Page", at + 1))
        if (pdf.mid(at + 11, 1) != "s")
            ++pages;
    return pages;
}

// An A4 PDF of a Markdown text in the body font of the given size.
QByteArray textPdf(const QString &markdown, const QString &title, qreal points, qreal marginMm)
{
    QTextDocument doc;
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(points);
    doc.setDefaultFont(body);
    doc.setMarkdown(markdown);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Rudadava Quorvana 3.0"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(marginMm, marginMm, marginMm, marginMm),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        doc.print(&pdf);
    }
    return buffer.data();
}

// Writes the PDF of a Markdown file. The contract clauses are the back of one sheet: their text
// takes the largest body size, down to a still readable one, at which it fits one page.
int writeTextPdf(const QString &source, const QString &path, const QString &title, bool onePage)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        return 1;
    }
    const QString markdown = QString::fromUtf8(in.readAll());
    QByteArray bytes = textPdf(markdown, title, 11, 20);
    if (onePage) {
        bytes.clear();
        for (qreal points = 10; points >= 7 && bytes.isEmpty(); points -= 0.5) {
            const QByteArray tried = textPdf(markdown, title, points, 15);
            if (pageCount(tried) == 1)
                bytes = tried;
        }
        if (bytes.isEmpty()) {
            std::fprintf(stderr, "%s does not fit one page\n", qPrintable(source));
            return 1;
        }
    }
    bytes = PdfInfo::withEntries(bytes, {{"Subject", title}});
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

// The login window's logo, drawn here once so that the program only copies its pixels at start.
int writeLogo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray pixels = ShellPictures::logoPixels(TfrmPassword::kLogoSize);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(pixels) != pixels.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("password"))
        return writePassword(args.at(2));
    if (args.size() == 4 && args.at(1) == QLatin1String("manual"))
        return writeTextPdf(
            args.at(2), args.at(3),
            QStringLiteral("Rudadava Quorvana 3.0 - Guida all'utilizzo del software"), false);
    if (args.size() == 4 && args.at(1) == QLatin1String("clauses"))
        return writeTextPdf(args.at(2), args.at(3),
                            QStringLiteral("Condizioni generali del contratto di manutenzione "
                                           "programmata"),
                            true);
    if (args.size() == 3 && args.at(1) == QLatin1String("logo"))
        return writeLogo(args.at(2));
    std::fprintf(stderr, "usage: makefiles password FILE | manual SOURCE.md FILE.pdf | "
                         "clauses SOURCE.md FILE.pdf | logo FILE.argb32\n");
    return 2;
}
