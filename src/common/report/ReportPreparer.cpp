/*
 * Turns a report definition into pages of positioned items, measured in millimetres from the
 * corner of the printable area. prepare() hands the bands, in their listed order, to a
 * PageBuilder, which keeps the current height and appends items to the last page. Texts are first
 * split into lines that fit their box, then given alignment and baselines. Both steps measure
 * through one shared font cache, with fonts from ReportPreparer::font(), so positions agree with
 * the widths used for breaking. The footer's height must be known before the first page is made,
 * because it sets the limit where the other bands stop.
 */
#include "common/report/ReportPreparer.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>

#include <memory>

namespace {

using ReportPreparer::kMeasureDpi;
// At 1200 dpi one pixel is 25.4 / 1200, about 0.0212 mm.
constexpr double kMmPerPx = 25.4 / kMeasureDpi;

// Text widths in millimetres, measured once per font at print resolution.
class Measure
{
public:
    // Nothing is drawn on this image; it only gives the font metrics a device with the wanted
    // resolution.
    Measure() : m_device(8, 8, QImage::Format_RGB32)
    {
        // Images count dots per metre: 1200 / 0.0254 rounds to 47244.
        const int dotsPerMeter = qRound(kMeasureDpi / 0.0254);
        m_device.setDotsPerMeterX(dotsPerMeter);
        m_device.setDotsPerMeterY(dotsPerMeter);
    }
    const QFontMetricsF &metrics(const QFont &font)
    {
        // The key tells bold and italic variants apart, so each gets its own metrics.
        const QString key = font.key();
        auto it = m_cache.find(key);
        if (it == m_cache.end())
            it = m_cache.insert(key, std::make_shared<QFontMetricsF>(font, &m_device));
        // The hash holds pointers and entries are never removed, so a returned reference stays
        // valid when a later insert moves the hash's contents.
        return **it;
    }
    double width(const QFont &font, const QString &text)
    {
        return metrics(font).horizontalAdvance(text) * kMmPerPx;
    }

private:
    QImage m_device;
    QHash<QString, std::shared_ptr<QFontMetricsF>> m_cache;
};

Measure &measure()
{
    static Measure m;
    return m;
}

using Span = ReportMarkup::Span;
using Line = QList<Span>;

// Adds up the runs one by one, the same way textItem() advances x, so an aligned line ends where
// its last run does.
double lineWidth(const ReportObject &o, const Line &line)
{
    double w = 0;
    for (const Span &s : line)
        w += measure().width(ReportPreparer::font(o, s.bold, s.italic), s.text);
    return w;
}

// The longest prefix of a line that fits the width; the rest is cut off.
Line cutToWidth(const ReportObject &o, const Line &line, double width)
{
    Line out;
    double used = 0;
    for (const Span &s : line) {
        const QFont f = ReportPreparer::font(o, s.bold, s.italic);
        const double w = measure().width(f, s.text);
        if (used + w <= width) {
            out.append(s);
            used += w;
            continue;
        }
        // Binary search for the longest prefix that fits: lo characters are known to fit, more
        // than hi are not. The midpoint rounds up because with lo = 0 and hi = 1 rounding down
        // would give 0 again and the loop would not end.
        qsizetype lo = 0, hi = s.text.size();
        while (lo < hi) {
            const qsizetype mid = (lo + hi + 1) / 2;
            if (used + measure().width(f, s.text.left(mid)) <= width)
                lo = mid;
            else
                hi = mid - 1;
        }
        if (lo > 0)
            out.append({s.text.left(lo), s.bold, s.italic});
        // Stops at the first run that is cut, otherwise a shorter run after it could be joined on
        // with text missing in between.
        break;
    }
    return out;
}

// Words and the blanks between them, each keeping its style.
QList<Span> tokens(const Line &paragraph)
{
    QList<Span> out;
    for (const Span &s : paragraph) {
        qsizetype start = 0;
        // Runs up to the size itself so that the last token is closed too; that test comes first
        // and keeps at(i) in range. "ab  c" gives "ab", two blanks and "c".
        for (qsizetype i = 1; i <= s.text.size(); ++i) {
            if (i == s.text.size() || (s.text.at(i) == u' ') != (s.text.at(i - 1) == u' ')) {
                out.append({s.text.mid(start, i - start), s.bold, s.italic});
                start = i;
            }
        }
    }
    return out;
}

// A word wider than the box is broken into pieces that fit.
QList<Span> fittingTokens(const ReportObject &o, const Line &paragraph, double width)
{
    QList<Span> out;
    for (Span t : tokens(paragraph)) {
        while (!t.text.startsWith(u' ') && lineWidth(o, {t}) > width) {
            const Line head = cutToWidth(o, {t}, width);
            // If not even one character fits, one is taken anyway, so the word gets shorter each
            // round. With a width of 10 and characters 4 wide, "abcde" becomes "ab", "cd" and "e".
            const qsizetype n = head.isEmpty() ? 1 : head.first().text.size();
            out.append({t.text.left(n), t.bold, t.italic});
            t.text.remove(0, n);
        }
        if (!t.text.isEmpty())
            out.append(t);
    }
    return out;
}

// Fills each line with as many tokens as fit. With a width of 10 and characters 2 wide, "aa bb cc"
// puts "aa bb" on the first line at exactly 10; the next blank is kept for the moment, then
// dropped when "cc" moves to a new line.
QList<Line> wrap(const ReportObject &o, const Line &paragraph, double width)
{
    QList<Line> lines;
    Line current;
    double used = 0;
    for (const Span &t : fittingTokens(o, paragraph, width)) {
        const bool blank = t.text.startsWith(u' ');
        const double w = lineWidth(o, {t});
        if (used + w > width && !current.isEmpty() && !blank) {
            while (!current.isEmpty() && current.last().text.startsWith(u' '))
                current.removeLast();
            lines.append(current);
            current.clear();
            used = 0;
        }
        // Blanks never start a line, neither after a break nor at the start of the paragraph.
        if (current.isEmpty() && blank)
            continue;
        current.append(t);
        used += w;
    }
    // Appended even when empty, so that an empty paragraph still takes up one line.
    lines.append(current);
    // Cuts what may still stick out: trailing blanks on the last line, or a single character wider
    // than the box.
    for (Line &l : lines)
        l = cutToWidth(o, l, width);
    return lines;
}

// The lines of a text object, before positioning.
QList<Line> layoutLines(const ReportObject &o)
{
    QString text = o.text;
    // The pair has to be replaced first, or "\r\n" would count as two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QList<Span> spans = o.markup ? ReportMarkup::parse(text, o.bold, o.italic)
                                       : QList<Span>{{text, o.bold, o.italic}};
    // Each '\n' opens a new paragraph, while a run without one continues the last, so a paragraph
    // can mix styles. "a\n" gives "a" and an empty paragraph.
    QList<Line> paragraphs{Line{}};
    for (const Span &s : spans) {
        const QStringList parts = s.text.split(u'\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                paragraphs.append(Line{});
            if (!parts.at(i).isEmpty())
                paragraphs.last().append({parts.at(i), s.bold, s.italic});
        }
    }
    // An empty text has no lines at all, rather than the single empty one the loop below would
    // produce.
    if (text.isEmpty())
        return {};
    QList<Line> lines;
    for (const Line &p : paragraphs) {
        if (o.wordWrap)
            lines += wrap(o, p, o.rect.width());
        else
            lines.append(cutToWidth(o, p, o.rect.width()));
    }
    return lines;
}

// Uses the object's own style, not that of the runs, so lines stay evenly spaced whatever the
// mark-up.
double lineHeight(const ReportObject &o)
{
    return measure().metrics(ReportPreparer::font(o, o.bold, o.italic)).lineSpacing() * kMmPerPx;
}

double ascent(const ReportObject &o)
{
    return measure().metrics(ReportPreparer::font(o, o.bold, o.italic)).ascent() * kMmPerPx;
}

// A text item with the given lines placed inside rect.
PreparedItem textItem(const ReportObject &o, const QRectF &rect, const QList<Line> &lines)
{
    PreparedItem item;
    item.object = o;
    item.object.rect = rect;
    const double lh = lineHeight(o);
    const double block = lh * lines.size();
    // With two lines of 5 mm in a 20 mm box, centring moves the block down by 5 mm and bottom
    // alignment by 10 mm.
    double top = rect.top();
    if (o.alignment & Qt::AlignVCenter)
        top += (rect.height() - block) / 2;
    else if (o.alignment & Qt::AlignBottom)
        top += rect.height() - block;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines.at(i);
        const double w = lineWidth(o, line);
        double x = rect.left();
        if (o.alignment & Qt::AlignHCenter)
            x += (rect.width() - w) / 2;
        else if (o.alignment & Qt::AlignRight)
            x += rect.width() - w;
        // Runs are drawn from their baseline, not their top; one value per line keeps mixed styles
        // level.
        const double baseline = top + i * lh + ascent(o);
        QList<PreparedSpan> spans;
        for (const Span &s : line) {
            spans.append({s.text, s.bold, s.italic, QPointF(x, baseline)});
            x += measure().width(ReportPreparer::font(o, s.bold, s.italic), s.text);
        }
        item.lines.append(spans);
    }
    return item;
}

// Moves an object from its band's coordinates to the page's. Line breaking can use the original
// rect because the shift leaves its width unchanged.
PreparedItem placed(const ReportObject &o, double dx, double dy)
{
    const QRectF rect = o.rect.translated(dx, dy);
    if (o.kind == ReportObjectKind::Text)
        return textItem(o, rect, layoutLines(o));
    PreparedItem item;
    item.object = o;
    item.object.rect = rect;
    if (o.kind == ReportObjectKind::Picture && !o.picture.isNull()) {
        // Keeps the proportions and the top-left corner: a 400 x 200 picture in a 50 x 50 mm box
        // lands as 50 x 25 mm.
        const QSizeF size = QSizeF(o.picture.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        item.pictureRect = QRectF(rect.topLeft(), size);
    }
    return item;
}

// Builds the pages band after band; a master data band that does not fit splits its
// stretching texts line by line onto the following pages.
class PageBuilder
{
public:
    // Keeps a reference to the definition and a pointer to its footer band, so the definition must
    // outlive the builder. If there are several footers, the last one counts.
    explicit PageBuilder(const ReportDefinition &d) : m_def(d)
    {
        for (const ReportBand &b : d.bands)
            if (b.kind == ReportBandKind::PageFooter)
                m_footer = &b;
        // Must be set before newPage(), which places the footer at this height. A printable height
        // of 277 mm with a 12 mm footer leaves 265 mm.
        m_bottom = d.printableSize().height() - (m_footer ? m_footer->height : 0);
        newPage();
    }

    void add(const ReportBand &band)
    {
        // newPage() has already put the footer on each page.
        if (band.kind == ReportBandKind::PageFooter)
            return;
        if (band.kind == ReportBandKind::Title) {
            placeWhole(band, band.height);
            return;
        }
        addMaster(band);
    }

    QList<PreparedPage> finish() { return m_pages; }

private:
    void newPage()
    {
        PreparedPage page;
        page.size = m_def.pageSize();
        page.margins = m_def.margins;
        // Page objects come before the bands' items, and since items are drawn in order they lie
        // underneath.
        for (const ReportObject &o : m_def.pageObjects)
            page.items.append(placed(o, 0, 0));
        if (m_footer)
            for (const ReportObject &o : m_footer->objects)
                page.items.append(placed(o, 0, m_bottom));
        m_pages.append(page);
        m_y = 0;
    }

    // Does no fit check of its own; the caller decides and passes the height to advance by.
    void placeWhole(const ReportBand &band, double height)
    {
        for (const ReportObject &o : band.objects) {
            PreparedItem item = placed(o, 0, m_y);
            if (o.stretch && o.kind == ReportObjectKind::Text) {
                const QList<Line> lines = layoutLines(o);
                QRectF r = item.object.rect;
                // The box grows to hold its lines but never shrinks below its set height.
                r.setHeight(qMax(r.height(), lines.size() * lineHeight(o)));
                item = textItem(o, r, lines);
            }
            m_pages.last().items.append(item);
        }
        m_y += height;
    }

    // A stretching text of a master data band and the lines it has still to place.
    struct Flow {
        // Points into the band's objects, so a flow must not outlive the band.
        const ReportObject *object;
        QList<Line> lines;
        double lineHeight;
    };

    static bool isFlow(const ReportObject &o)
    {
        return o.stretch && o.kind == ReportObjectKind::Text;
    }

    // Works out the height the band needs with its texts stretched, places it whole if that fits,
    // and otherwise deals the lines out page by page until every flow is empty.
    void addMaster(const ReportBand &band)
    {
        QList<Flow> flows;
        double height = band.height;
        for (const ReportObject &o : band.objects) {
            if (!isFlow(o))
                continue;
            Flow f{&o, layoutLines(o), lineHeight(o)};
            // The gap under the text is kept. In a 10 mm band, a text from 2 to 8 mm with five
            // lines of 4 mm needs 2 + 20 + 2 = 24 mm.
            const double below = qMax(0.0, band.height - o.rect.bottom());
            height = qMax(height, o.rect.top() + f.lines.size() * f.lineHeight + below);
            flows.append(f);
        }
        // The small tolerance keeps rounding from splitting a band that fits exactly. Past this
        // point there is at least one flow, which flows.first() below relies on.
        if (m_y + height <= m_bottom + 1e-6 || flows.isEmpty()) {
            placeWhole(band, height);
            return;
        }
        bool first = true;
        while (true) {
            QList<qsizetype> fit = linesThatFit(flows, m_bottom - m_y);
            const bool anything = std::any_of(fit.begin(), fit.end(), [](auto n) { return n > 0; });
            // Tries again on a fresh page, where m_y is 0, so this branch cannot repeat endlessly.
            if (!anything && m_y > 0) {
                newPage();
                continue;
            }
            if (!anything) // a line taller than the page still goes somewhere
                for (qsizetype i = 0; i < flows.size(); ++i)
                    fit[i] = qMin<qsizetype>(1, flows.at(i).lines.size());
            const double used = placeFragment(band, flows, fit, first);
            first = false;
            if (std::all_of(flows.begin(), flows.end(),
                            [](const Flow &f) { return f.lines.isEmpty(); })) {
                m_y += used + qMax(0.0, band.height - flows.first().object->rect.bottom());
                return;
            }
            newPage();
        }
    }

    static QList<qsizetype> linesThatFit(const QList<Flow> &flows, double space)
    {
        QList<qsizetype> fit;
        // With 50 mm of space, a text starting at 2 mm and lines of 4 mm, 12 lines fit. Too little
        // space gives 0, and the count never exceeds the lines left.
        for (const Flow &f : flows)
            fit.append(qBound<qsizetype>(
                0, qsizetype((space - f.object->rect.top() + 1e-6) / f.lineHeight),
                f.lines.size()));
        return fit;
    }

    // Places the next lines of every flow at the current height (the band's fixed objects
    // with the first part only); returns the height used.
    double placeFragment(const ReportBand &band, QList<Flow> &flows, const QList<qsizetype> &fit,
                         bool first)
    {
        if (first)
            for (const ReportObject &o : band.objects)
                if (!isFlow(o))
                    m_pages.last().items.append(placed(o, 0, m_y));
        double used = 0;
        for (qsizetype i = 0; i < flows.size(); ++i) {
            Flow &f = flows[i];
            const QList<Line> part = f.lines.mid(0, fit.at(i));
            f.lines.remove(0, fit.at(i));
            QRectF r = f.object->rect.translated(0, m_y);
            // The box is exactly as high as its lines, so vertical alignment does not move them
            // within a part.
            r.setHeight(part.size() * f.lineHeight);
            // The first part is added even without lines, so the object is present on that page;
            // later pages skip flows that have run out.
            if (!part.isEmpty() || first)
                m_pages.last().items.append(textItem(*f.object, r, part));
            used = qMax(used, f.object->rect.top() + r.height());
        }
        return used;
    }

    const ReportDefinition &m_def;
    const ReportBand *m_footer = nullptr;
    // Lower limit for the bands, and the top of the footer.
    double m_bottom = 0;
    // Height on the current page where the next band starts.
    double m_y = 0;
    QList<PreparedPage> m_pages;
};

} // namespace

QString PreparedItem::text() const
{
    QStringList out;
    for (const auto &line : lines) {
        QString l;
        for (const PreparedSpan &s : line)
            l += s.text;
        out << l;
    }
    return out.join(u'\n');
}

// An item without runs counts as bold, and blanks count like other characters.
bool PreparedItem::allBold() const
{
    for (const auto &line : lines)
        for (const PreparedSpan &s : line)
            if (!s.bold)
                return false;
    return true;
}

// A text split over several pages has an item of the same name on each, so this returns the page's
// own part. The pointer is valid only while the items stay unchanged.
const PreparedItem *PreparedPage::find(const QString &name) const
{
    for (const PreparedItem &item : items)
        if (item.object.name == name)
            return &item;
    return nullptr;
}

namespace ReportPreparer {

// Style is passed in because mark-up can change it from run to run. Hinting is turned off since it
// fits glyphs to a device's pixels, which could change widths from those measured.
QFont font(const ReportObject &object, bool bold, bool italic)
{
    QFont f(object.fontFamily);
    f.setPointSizeF(object.pointSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The pages hold copies of the objects, so the result does not depend on the definition
// afterwards. A definition without bands still gives one page.
PreparedReport prepare(const ReportDefinition &definition)
{
    PreparedReport report;
    report.name = definition.name;
    report.author = definition.author;
    report.creator = definition.creator;
    report.orientation = definition.orientation;
    PageBuilder builder(definition);
    for (const ReportBand &band : definition.bands)
        builder.add(band);
    report.pages = builder.finish();
    return report;
}

} // namespace ReportPreparer
