#pragma once
// The one renderer of prepared reports: draws the pages with QPainter on any device (printer,
// preview, PDF writer, image).
#include "common/report/ReportPreparer.h"

#include <QImage>

class QPainter;
class QPagedPaintDevice;

namespace ReportRenderer {
// Draws one page with the painter's origin at the corner of the sheet; pxPerMm is the
// device's resolution (device pixels per millimetre).
void drawPage(QPainter &painter, const PreparedPage &page, double pxPerMm);
// Draws every page, starting a new device page between them. False when the painter
// cannot begin on the device.
bool drawAll(const PreparedReport &report, QPagedPaintDevice &device, double pxPerMm);
// The page layout of the report's sheets, with no margins (the pages hold their own).
QPageLayout pageLayout(const PreparedReport &report);
// The PDF bytes of the report, or an empty array when it could not be drawn.
QByteArray pdfBytes(const PreparedReport &report);
// Writes the PDF file, replacing any older one. False when the file cannot be written.
bool writePdf(const PreparedReport &report, const QString &path);
// One page as a picture of the given resolution (white sheet).
QImage pageImage(const PreparedReport &report, int page, double dpi);
} // namespace ReportRenderer
