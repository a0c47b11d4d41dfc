#include "common/report/ReportRenderer.h"

#include "common/core/FileWrite.h"
#include "common/report/PdfInfo.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

QRectF scaled(const QRectF &mm, double k)
{
    return {mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k};
}

QPen pen(const ReportObject &o, double k)
{
    QPen p(o.penColor);
    p.setWidthF(qMax(o.penWidth * k, 1.0));
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

// A run of text as the preparation measured it. Below the measuring resolution (a screen, the
// preview) each glyph's advance is rounded to whole device pixels: a word comes out wider than
// measured and covers the blank after it, so that two words seem one. The run is drawn at the
// measuring resolution and scaled down to the device, every glyph where the layout put it.
void drawSpan(QPainter &painter, const ReportObject &o, const PreparedSpan &s, double k)
{
    QFont font = ReportPreparer::font(o, s.bold, s.italic);
    const double deviceDpi = painter.device()->logicalDpiY();
    const double measurePxPerMm = ReportPreparer::kMeasureDpi / 25.4;
    if (deviceDpi <= 0 || qAbs(k - measurePxPerMm) < 1e-6) {
        painter.setFont(font);
        painter.drawText(s.origin * k, s.text);
        return;
    }
    // The device turns points into pixels at its own resolution: ask for the size in points
    // that gives the measuring resolution's pixels.
    font.setPointSizeF(font.pointSizeF() * ReportPreparer::kMeasureDpi / deviceDpi);
    painter.save();
    painter.translate(s.origin * k);
    painter.scale(k / measurePxPerMm, k / measurePxPerMm);
    painter.setFont(font);
    painter.drawText(QPointF(0, 0), s.text);
    painter.restore();
}

void drawText(QPainter &painter, const PreparedItem &item, double k)
{
    const ReportObject &o = item.object;
    const QRectF box = scaled(o.rect, k);
    if (o.fill.alpha() > 0)
        painter.fillRect(box, o.fill);
    if (item.lines.isEmpty())
        return;
    painter.save();
    // The preparation already cut what lies outside the box; the clip only keeps a screen
    // font, measured slightly wider, from spilling over. Half a millimetre spares the last glyph.
    const double slack = 0.5 * k;
    painter.setClipRect(box.adjusted(-slack, -slack, slack, slack));
    painter.setPen(o.color);
    for (const auto &line : item.lines)
        for (const PreparedSpan &s : line)
            drawSpan(painter, o, s, k);
    painter.restore();
}

void drawItem(QPainter &painter, const PreparedItem &item, double k)
{
    const ReportObject &o = item.object;
    switch (o.kind) {
    case ReportObjectKind::Text:
        drawText(painter, item, k);
        break;
    case ReportObjectKind::Picture:
        if (!item.pictureRect.isEmpty()) {
            const QRectF target = scaled(item.pictureRect, k);
            painter.fillRect(target, Qt::white);
            painter.drawImage(target, o.picture);
        }
        break;
    case ReportObjectKind::Line:
        painter.setPen(pen(o, k));
        painter.drawLine(o.rect.topLeft() * k, o.rect.bottomRight() * k);
        break;
    case ReportObjectKind::Rect:
        if (o.fill.alpha() > 0)
            painter.fillRect(scaled(o.rect, k), o.fill);
        if (o.penWidth > 0) {
            painter.setPen(pen(o, k));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(scaled(o.rect, k));
        }
        break;
    }
}

QString xml(const QString &text) { return text.toHtmlEscaped(); }

// The document information beyond title and creator (subject, author) lives in the XMP
// packet; this one replaces the writer's own, so it carries title and creator as well.
QByteArray xmpMetadata(const PreparedReport &report)
{
    QString x = QStringLiteral(
        "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
        "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
        "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
        "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n");
    x += QStringLiteral("<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt>"
                        "</dc:title>\n")
             .arg(xml(report.name));
    x += QStringLiteral("<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li>"
                        "</rdf:Alt></dc:description>\n")
             .arg(xml(report.name));
    if (!report.author.isEmpty())
        x += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n")
                 .arg(xml(report.author));
    x += QStringLiteral("<xmp:CreatorTool>%1</xmp:CreatorTool>\n").arg(xml(report.creator));
    x +=
        QStringLiteral("<pdf:Producer>Qt %1</pdf:Producer>\n").arg(QString::fromLatin1(qVersion()));
    x += QStringLiteral("</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>");
    return x.toUtf8();
}

} // namespace

namespace ReportRenderer {

void drawPage(QPainter &painter, const PreparedPage &page, double pxPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(page.margins.left() * pxPerMm, page.margins.top() * pxPerMm);
    for (const PreparedItem &item : page.items)
        drawItem(painter, item, pxPerMm);
    painter.restore();
}

QPageLayout pageLayout(const PreparedReport &report)
{
    QSizeF size = report.pages.isEmpty() ? QSizeF(210, 297) : report.pages.first().size;
    if (size.width() > size.height())
        size.transpose();
    return QPageLayout(QPageSize(size, QPageSize::Millimeter), report.orientation,
                       QMarginsF(0, 0, 0, 0));
}

bool drawAll(const PreparedReport &report, QPagedPaintDevice &device, double pxPerMm)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (qsizetype i = 0; i < report.pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        drawPage(painter, report.pages.at(i), pxPerMm);
    }
    return painter.end();
}

QByteArray pdfBytes(const PreparedReport &report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(report.name);
        writer.setCreator(report.creator);
        writer.setDocumentXmpMetadata(xmpMetadata(report));
        writer.setPageLayout(pageLayout(report));
        if (!drawAll(report, writer, writer.resolution() / 25.4))
            return {};
    }
    // The writer sets title and creator alone; the subject and the author go into the
    // information dictionary afterwards, where every reader looks for them.
    return PdfInfo::withEntries(buffer.data(),
                                {{"Subject", report.name}, {"Author", report.author}});
}

bool writePdf(const PreparedReport &report, const QString &path)
{
    const QByteArray bytes = pdfBytes(report);
    if (bytes.isEmpty())
        return false;
    return FileWrite::whole(path, bytes);
}

QImage pageImage(const PreparedReport &report, int page, double dpi)
{
    if (page < 0 || page >= report.pages.size())
        return {};
    const double k = dpi / 25.4;
    const QSizeF mm = report.pages.at(page).size;
    QImage image(qRound(mm.width() * k), qRound(mm.height() * k), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPage(painter, report.pages.at(page), k);
    return image;
}

} // namespace ReportRenderer
