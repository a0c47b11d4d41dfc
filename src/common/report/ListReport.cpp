/*
 * Builds a landscape report of three bands, a title banner, one text object holding all the lines,
 * and a footer with the date, and sends it to the printer through ReportOutput. The body is a
 * single stretching text, so the break into pages is left to the report's preparation.
 */
#include "common/report/ListReport.h"

#include "common/core/Text.h"
#include "common/report/ReportOutput.h"
#include "common/seams/Clock.h"

namespace ListReport {

namespace {
const QColor kSlateGrey(0x70, 0x80, 0x90);

ReportObject banner(const QString &name, const QRectF &mm, double points)
{
    ReportObject o =
        ReportObject::makeText(name, mm, points, false, Qt::AlignHCenter | Qt::AlignVCenter);
    o.fontFamily = QStringLiteral("DejaVu Sans"); // Verdana
    o.bold = true;
    o.color = Qt::white;
    o.fill = kSlateGrey;
    return o;
}
} // namespace

ReportDefinition definition(const QString &title, const QStringList &lines)
{
    ReportDefinition def;
    def.name = QStringLiteral("Riepilogo dati");
    def.orientation = QPageLayout::Landscape;
    // Read after the orientation is set, since printableSize() depends on it: 297 mm less two
    // margins of 10 gives 277.
    const double width = def.printableSize().width();

    ReportBand &head = def.addBand(ReportBandKind::Title, QStringLiteral("ReportTitle"), 10);
    head.add(banner(QStringLiteral("txtTitolo"), QRectF(0, 0, width, 7), 9)).text = title;

    // Each line is given 12.822 report units, about 3.39 mm, so ten lines take about 33.9 mm; the
    // band adds 10 units, about 2.65 mm, below them.
    const double textHeight = lines.size() * 12.822 * kUnitMm;
    ReportBand &data = def.addBand(ReportBandKind::MasterData, QStringLiteral("MasterData"),
                                   textHeight + 10.0 * kUnitMm);
    ReportObject list =
        ReportObject::makeText(QStringLiteral("txtRiepilogo"), QRectF(0, 0, width, textHeight), 8);
    list.fontFamily = QStringLiteral("Liberation Mono"); // Courier New
    list.wordWrap = false;
    list.stretch = true;
    list.text = lines.join(u'\n');
    data.add(list);

    ReportBand &foot = def.addBand(ReportBandKind::PageFooter, QStringLiteral("PageFooter"), 8);
    // The date of printing.
    foot.add(banner(QStringLiteral("txtPagina"), QRectF(0, 1, width, 6), 8)).text =
        QStringLiteral("Stampa eseguita in data ") + dateToText(Clock::today());
    return def;
}

void print(const QString &title, const QStringList &lines, QWidget *parent)
{
    // The definition is built inside send()'s command, together with the printing. The file name
    // stays empty because only the PDF target uses it.
    ReportOutput::send([&] { return ReportPreparer::prepare(definition(title, lines)); },
                       ReportTarget::Print, QString(), parent);
}

} // namespace ListReport
