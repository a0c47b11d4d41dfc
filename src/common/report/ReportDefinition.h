#pragma once
// A report as data: the page, its bands and their named objects. Windows build a definition
// once, then find objects by name and set their texts and pictures before each output.
#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

enum class ReportObjectKind { Text, Picture, Line, Rect };

// One object of a band. Every length is in millimetres, relative to the top-left corner of
// the band (page objects: of the printable area, inside the margins).
struct ReportObject {
    QString name;
    ReportObjectKind kind = ReportObjectKind::Text;
    // A line runs from the top-left to the bottom-right corner of its rectangle.
    QRectF rect;

    // Text
    QString text;
    QString fontFamily = QStringLiteral("Liberation Sans");
    double pointSize = 8.0;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    // Without word wrap a longer line is cut at the right edge of the box.
    bool wordWrap = false;
    // Reads <b>, </b>, <i>, </i> and the entities &lt; &gt; &amp; &quot; in its text; every other
    // object prints its text exactly as it stands.
    bool markup = false;
    // Grows to hold all its lines (master data only); such a text splits across pages.
    bool stretch = false;

    // Background of a text or a rectangle; transparent for none.
    QColor fill = Qt::transparent;
    // Border of a rectangle, width of a line (0: no border).
    double penWidth = 0.2;
    QColor penColor = Qt::black;

    // Picture: scaled to fit keeping its proportions, at the top-left corner of the box.
    QImage picture;

    static ReportObject makeText(const QString &name, const QRectF &mm, double pointSize,
                                 bool markup = false, Qt::Alignment alignment = Qt::AlignLeft);
    static ReportObject makePicture(const QString &name, const QRectF &mm);
    static ReportObject makeLine(const QString &name, const QPointF &fromMm, const QPointF &toMm);
    static ReportObject makeRect(const QString &name, const QRectF &mm,
                                 const QColor &fill = Qt::transparent);
};

enum class ReportBandKind { Title, MasterData, PageFooter };

struct ReportBand {
    QString name;
    ReportBandKind kind = ReportBandKind::MasterData;
    double height = 0; // mm at design size; a master data band grows with its stretching texts
    QList<ReportObject> objects;

    ReportObject &add(const ReportObject &object);
};

class ReportDefinition
{
public:
    QString name;    // the report's name: PDF title and subject
    QString author;  // PDF author (empty: none)
    QString creator; // PDF creator

    QSizeF paperSize = QSizeF(210, 297); // portrait size in mm
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins = QMarginsF(10, 10, 10, 10);

    // Objects placed directly on the page: printed on every page, over the bands.
    QList<ReportObject> pageObjects;
    QList<ReportBand> bands;

    // Page size as oriented, and the area inside the margins.
    QSizeF pageSize() const;
    QSizeF printableSize() const;

    // The first object of that name on the page or in any band; nullptr when none.
    ReportObject *find(const QString &name);
    const ReportObject *find(const QString &name) const;

    // Sets the text of a text object. False when no text object has that name.
    bool setText(const QString &name, const QString &text);
    bool setPicture(const QString &name, const QImage &picture);

    // Places an object directly on the page.
    ReportObject &add(const ReportObject &object);
    ReportBand &addBand(ReportBandKind kind, const QString &name, double heightMm);
};

// The report's own mark-up: bold and italic tags, nothing else.
namespace ReportMarkup {
// A user text made safe for a mark-up object: "&", "<", ">" and '"' become entities.
QString escape(const QString &text);
// "<b>" + escape(text) + "</b>"
QString bold(const QString &text);

struct Span {
    QString text;
    bool bold = false;
    bool italic = false;
    bool operator==(const Span &) const = default;
};
// The styled runs of a mark-up text; a "<" that starts no known tag prints as it stands.
QList<Span> parse(const QString &markup, bool bold = false, bool italic = false);
} // namespace ReportMarkup
