// Build-time tool: writes what the installation places next to the program.
//   makefiles password <unins000.dll>          the password file with the first-access password
//   makefiles manual <Guida.md> <Guida.pdf>     the PDF manual from its Italian text
//   makefiles clauses <Clausole.md> <Clausole.pdf>  the contract's general clauses
#include "shell/TCrypt.h"

#include <QFile>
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

// An A4 PDF of a Markdown text.
int writeTextPdf(const QString &source, const QString &path, const QString &title)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        return 1;
    }
    QTextDocument doc;
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSize(11);
    doc.setDefaultFont(body);
    doc.setMarkdown(QString::fromUtf8(in.readAll()));

    QPdfWriter pdf(path);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Rudadava Quorvana 3.0"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    pdf.setResolution(300);
    doc.print(&pdf);
    return QFile::exists(path) ? 0 : 1;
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
            QStringLiteral("Rudadava Quorvana 3.0 - Guida all'utilizzo del software"));
    if (args.size() == 4 && args.at(1) == QLatin1String("clauses"))
        return writeTextPdf(args.at(2), args.at(3),
                            QStringLiteral("Condizioni generali del contratto di manutenzione "
                                           "programmata"));
    std::fprintf(stderr, "usage: makefiles password FILE | manual SOURCE.md FILE.pdf | "
                         "clauses SOURCE.md FILE.pdf\n");
    return 2;
}
