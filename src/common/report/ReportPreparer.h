#pragma once
// Preparing a report: the definition's bands laid out into pages of positioned objects, texts
// broken into lines and cut at their boxes. Renderers draw these pages; tests read them.
#include "common/report/ReportDefinition.h"

#include <QFont>

// A run of text on one line; its baseline starts at `origin` (mm, printable area).
struct PreparedSpan {
    QString text;
    bool bold = false;
    bool italic = false;
    QPointF origin;
};

struct PreparedItem {
    // The object as set when the report was prepared; rect is where it lands (mm from the
    // top-left corner of the printable area).
    ReportObject object;
    QList<QList<PreparedSpan>> lines; // text: the visible lines
    QRectF pictureRect;               // picture: where the scaled picture lands

    const QString &name() const { return object.name; }
    const QRectF &rect() const { return object.rect; }
    // The visible text, lines joined by '\n', mark-up read.
    QString text() const;
    // True when every visible character is bold.
    bool allBold() const;
};

struct PreparedPage {
    QSizeF size;       // mm, as oriented
    QMarginsF margins; // mm
    QList<PreparedItem> items;

    // The first item of that name, nullptr when the page has none.
    const PreparedItem *find(const QString &name) const;
};

struct PreparedReport {
    QString name;
    QString author;
    QString creator;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QList<PreparedPage> pages;
    // The copies the print dialog proposes; the pages are printed as many times as it says.
    int copies = 1;
};

namespace ReportPreparer {
// The resolution texts are measured at (that of the PDF writer): a renderer draws them as laid
// out at this resolution, whatever its device's.
constexpr double kMeasureDpi = 1200.0;
PreparedReport prepare(const ReportDefinition &definition);
// The font of a text object's run, as measured and drawn.
QFont font(const ReportObject &object, bool bold, bool italic);
} // namespace ReportPreparer
