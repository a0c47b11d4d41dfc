#include "common/kit/ListLineView.h"
#include "common/kit/ScrollBars.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QRawFont>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// A line's length without its trailing blanks.
qsizetype visibleLength(QStringView line)
{
    qsizetype n = line.size();
    while (n > 0 && line.at(n - 1).isSpace())
        --n;
    return n;
}

// The case fold a case-insensitive comparison applies to a character; the first 256 from a
// table, since nearly every character of a line comes from the archive's code page.
struct Fold {
    std::array<char16_t, 256> table;
    Fold()
    {
        for (int c = 0; c < 256; ++c)
            table[c] = QChar(char16_t(c)).toCaseFolded().unicode();
    }
    char16_t operator()(char16_t c) const
    {
        return c < 256 ? table[c] : QChar(c).toCaseFolded().unicode();
    }
};

} // namespace

void ListLines::reserve(qsizetype lines, qsizetype chars)
{
    Block &last = m_blocks.back();
    last.text.reserve(last.text.size() + lines * chars);
    last.starts.reserve(last.starts.size() + lines);
}

void ListLines::squeeze()
{
    for (Block &block : m_blocks) {
        block.text.squeeze();
        block.starts.squeeze();
    }
}

ListLines ListLines::joined(std::vector<ListLines> &parts)
{
    ListLines out;
    out.m_blocks.clear();
    int lines = 0;
    for (ListLines &part : parts) {
        for (Block &block : part.m_blocks) {
            const int n = int(block.starts.size() - 1);
            if (n == 0)
                continue;
            block.first = lines;
            lines += n;
            out.m_blocks.push_back(std::move(block));
        }
        out.m_widest = std::max(out.m_widest, part.m_widest);
        part = ListLines();
    }
    if (out.m_blocks.empty())
        out.m_blocks.emplace_back();
    return out;
}

void ListLines::endLine()
{
    Block &last = m_blocks.back();
    const qsizetype start = last.starts.last();
    last.starts.append(last.text.size());
    m_widest = std::max(m_widest, visibleLength(QStringView(last.text).mid(start)));
}

QStringView ListLines::appended(int k) const
{
    // The block holding line k: the last one whose first line is not past it.
    auto block = m_blocks.cbegin();
    if (m_blocks.size() > 1)
        block =
            std::prev(std::upper_bound(m_blocks.cbegin(), m_blocks.cend(), k,
                                       [](int line, const Block &b) { return line < b.first; }));
    const qsizetype i = k - block->first;
    const qsizetype start = block->starts.at(i);
    return QStringView(block->text).mid(start, block->starts.at(i + 1) - start);
}

namespace {

// The order of ListLines::sort. The lines are put in order by their folded characters eight at
// a time, packed into two integers that compare as the characters do; only the lines that
// share those eight go on to the next eight. Before each step the beginning every line of a
// group shares is skipped at once, so lines that differ only far along (a name and a number
// after a long common text) cost one pass over that text, not one per comparison.
class LineSorter
{
public:
    LineSorter(const std::vector<QStringView> &lines, const QVector<int> &numbers)
        : m_lines(lines), m_numbers(numbers)
    {
    }

    // The appended index of each line, in list order.
    std::vector<int> order()
    {
        const int n = int(m_lines.size());
        std::vector<Item> items(n);
        for (int k = 0; k < n; ++k)
            items[k].line = k;
        std::vector<Group> groups{{0, n, 0}};
        while (!groups.empty()) {
            const Group g = groups.back();
            groups.pop_back();
            sortGroup(items.data() + g.first, g.last - g.first, g.depth, g.first, groups);
        }
        std::vector<int> lines(n);
        for (int r = 0; r < n; ++r)
            lines[r] = items[r].line;
        return lines;
    }

private:
    static constexpr int kChunk = 8; // characters per key
    struct Item {
        quint64 high = 0; // folded characters 0-3 of the chunk, 16 bits each
        quint64 low = 0;  // folded characters 4-7
        int line = 0;
        int present = 0; // characters of the line inside the chunk (0 to kChunk)
    };
    // Lines whose folded text is equal up to `depth`, at [first, last) of the items.
    struct Group {
        int first;
        int last;
        qsizetype depth;
    };

    const char16_t *at(int line) const { return m_lines[size_t(line)].utf16(); }
    qsizetype length(int line) const { return m_lines[size_t(line)].size(); }

    static char16_t fold(char16_t c)
    {
        static const Fold f;
        return f(c);
    }

    // How many folded characters from `depth` on every line of the group shares.
    qsizetype sharedFrom(const Item *items, int n, qsizetype depth) const
    {
        const char16_t *first = at(items[0].line) + depth;
        qsizetype shared = length(items[0].line) - depth;
        for (int k = 1; k < n && shared > 0; ++k) {
            const char16_t *other = at(items[k].line) + depth;
            const qsizetype most = std::min(shared, length(items[k].line) - depth);
            qsizetype i = 0;
            while (i < most && (first[i] == other[i] || fold(first[i]) == fold(other[i])))
                ++i;
            shared = i;
        }
        return shared;
    }

    void setKey(Item &item, qsizetype depth) const
    {
        const char16_t *c = at(item.line) + depth;
        const int present = int(std::clamp<qsizetype>(length(item.line) - depth, 0, kChunk));
        quint64 key[2] = {0, 0};
        for (int i = 0; i < kChunk; ++i)
            key[i / 4] = (key[i / 4] << 16) | (i < present ? fold(c[i]) : 0u);
        item.high = key[0];
        item.low = key[1];
        item.present = present;
    }

    // Lines equal once folded: by their own characters, then by record number.
    void sortEqual(Item *items, int n) const
    {
        std::sort(items, items + n, [&](const Item &a, const Item &b) {
            const QStringView x(at(a.line), length(a.line));
            const QStringView y(at(b.line), length(b.line));
            if (const int c = x.compare(y))
                return c < 0;
            return m_numbers.at(a.line) < m_numbers.at(b.line);
        });
    }

    void sortGroup(Item *items, int n, qsizetype depth, int offset, std::vector<Group> &groups)
    {
        if (n < 2)
            return;
        depth += sharedFrom(items, n, depth);
        for (int k = 0; k < n; ++k)
            setKey(items[k], depth);
        // Equal keys with fewer characters present: the shorter line is the other's beginning.
        const auto before = [](const Item &a, const Item &b) {
            if (a.high != b.high)
                return a.high < b.high;
            if (a.low != b.low)
                return a.low < b.low;
            return a.present < b.present;
        };
        std::sort(items, items + n, before);
        for (int first = 0; first < n;) {
            int last = first + 1;
            while (last < n && !before(items[first], items[last]))
                ++last;
            if (last - first > 1) {
                if (items[first].present == kChunk)
                    groups.push_back({offset + first, offset + last, depth + kChunk});
                else
                    sortEqual(items + first, last - first); // the lines end inside the chunk
            }
            first = last;
        }
    }

    const std::vector<QStringView> &m_lines; // as appended
    const QVector<int> &m_numbers;
};

} // namespace

void ListLines::sort(QVector<int> &numbers)
{
    m_order.clear();
    std::vector<QStringView> lines;
    lines.reserve(size_t(count()));
    for (const Block &block : m_blocks)
        for (qsizetype i = 0; i + 1 < block.starts.size(); ++i)
            lines.push_back(
                QStringView(block.text)
                    .mid(block.starts.at(i), block.starts.at(i + 1) - block.starts.at(i)));
    const std::vector<int> order = LineSorter(lines, numbers).order();
    QVector<int> rows(order.begin(), order.end());
    QVector<int> sortedNumbers(count());
    for (int r = 0; r < count(); ++r)
        sortedNumbers[r] = numbers.at(order[r]);
    m_order = std::move(rows);
    numbers = std::move(sortedNumbers);
}

// The lines as a read-only list model: a row's string is made when the view asks for it.
class LineModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;
    ListLines lines;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : lines.count();
    }
    // What the list model gives, without asking the row and column counts of itself: the view
    // asks the index of every row each time it lays the list out.
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override
    {
        return row >= 0 && row < lines.count() && column == 0 && !parent.isValid()
                   ? createIndex(row, 0)
                   : QModelIndex();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= lines.count())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return lines.line(index.row());
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }
    void reset(ListLines next)
    {
        beginResetModel();
        lines = std::move(next);
        endResetModel();
    }
};

// Every line is as large as the longest: the view asks the size of none of them. The lines
// are in a fixed-width font and in the characters of the record files, so each character is its
// font's glyph, one advance after the one before: the lines are drawn as such glyphs, in the
// place the style would draw their text, without laying each line out as running text (which
// cost more than the rest of painting a list). A line with a character the font lacks is drawn
// as the style draws text, with the fonts that have it.
// What it carries: the yearly summary window over 30,000 invoices at 1920x1080 shows in
// 14.0 ms with it against 17.0 ms with the style's text drawing (medians of five alternate
// runs), where the target is twice the read of the archive from memory, 6 to 10 ms.
class LineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize size;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return size;
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The selected line, light on dark, is drawn by the style: its glyphs are blended
        // with the selection the way only the style's text drawing does.
        if (opt.text.isEmpty() || (opt.state & QStyle::State_Selected) ||
            !hasGlyphs(opt.font, opt.text)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget *widget = opt.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        // Where the style puts the text: inside its margins, aligned as the item asks.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // The style lays the whole text out to tell where it goes, which costs more than
        // drawing it: the place is asked without the text, which is the same place.
        const QString line = std::exchange(opt.text, QString());
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget)
                                   .adjusted(margin, 0, -margin, 0);
        const QFontMetricsF fm(opt.font);
        const QSizeF text(line.size() * m_advance, fm.ascent() + fm.descent());
        const QRect at =
            QStyle::alignedRect(opt.direction, opt.displayAlignment, text.toSize(), textRect);
        // The panel, the selection and the focus as the style draws them, then the glyphs.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active)
                                               ? QPalette::Normal
                                               : QPalette::Inactive;
        painter->save();
        painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected)
                                                     ? QPalette::HighlightedText
                                                     : QPalette::Text));

        // Only the glyphs in the part of the line being painted (a line is often far wider
        // than the list shows), and none for a blank, which has nothing to draw.
        const qsizetype n = line.size();
        qsizetype first = 0;
        qsizetype last = n;
        if (const QRectF painted = painter->clipBoundingRect(); !painted.isEmpty()) {
            first = std::clamp<qsizetype>(qsizetype((painted.left() - at.left()) / m_advance) - 1,
                                          0, n);
            last = std::clamp<qsizetype>(qsizetype((painted.right() - at.left()) / m_advance) + 2,
                                         first, n);
        }
        QList<quint32> indexes;
        QList<QPointF> positions;
        indexes.reserve(last - first);
        positions.reserve(last - first);
        const char16_t *const chars = reinterpret_cast<const char16_t *>(line.constData());
        for (qsizetype i = first; i < last; ++i) {
            if (chars[i] == u' ')
                continue;
            indexes.append(glyphOf(chars[i]));
            positions.append(QPointF(i * m_advance, 0));
        }
        if (!indexes.isEmpty()) {
            QGlyphRun run;
            run.setRawFont(m_raw);
            run.setGlyphIndexes(indexes);
            run.setPositions(positions);
            painter->drawGlyphRun(QPointF(at.left(), at.top() + fm.ascent()), run);
        }
        painter->restore();
    }

private:
    // Whether every character of `text` is a glyph of `font`, drawn one advance after the one
    // before.
    bool hasGlyphs(const QFont &font, const QString &text) const
    {
        if (!m_raw.isValid() || font != m_font) {
            m_font = font;
            m_raw = QRawFont::fromFont(font);
            m_advance = 0;
            m_latin.fill(kUnknown);
            m_other.clear();
            if (m_raw.isValid()) {
                const QList<quint32> m = m_raw.glyphIndexesForString(QStringLiteral("M"));
                const QList<QPointF> advances = m_raw.advancesForGlyphIndexes(m);
                m_advance = advances.isEmpty() ? 0 : advances.first().x();
            }
        }
        if (!m_raw.isValid() || m_advance <= 0)
            return false;
        for (const QChar c : text) {
            // Surrogates, marks and control characters are left to the text layout.
            if (c.unicode() < 0x20 || c.isSurrogate() || c.isMark())
                return false;
            if (c != u' ' && glyphOf(c.unicode()) == 0)
                return false;
        }
        return true;
    }
    // The font's glyph for `c` (0: none), looked up once: the lines are in the few characters
    // of the record files.
    quint32 glyphOf(char16_t c) const
    {
        if (c < m_latin.size()) {
            quint32 &glyph = m_latin[c];
            if (glyph == kUnknown)
                glyph = lookUp(c);
            return glyph;
        }
        auto it = m_other.constFind(c);
        if (it == m_other.cend())
            it = m_other.insert(c, lookUp(c));
        return *it;
    }
    quint32 lookUp(char16_t c) const
    {
        const QList<quint32> glyph = m_raw.glyphIndexesForString(QString(QChar(c)));
        return glyph.size() == 1 ? glyph.first() : 0;
    }

    static constexpr quint32 kUnknown = 0xffffffff;
    mutable QFont m_font;
    mutable QRawFont m_raw;
    mutable qreal m_advance = 0;
    mutable std::array<quint32, 256> m_latin{};
    mutable QHash<char16_t, quint32> m_other;
};

ListLineView::ListLineView(int pointSize, int itemWidth, QWidget *parent)
    : QListView(parent), m_itemWidth(itemWidth)
{
    setFont(lineFont(pointSize));
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBars::paintInStrips(this);
    m_delegate = new LineDelegate(this);
    setItemDelegate(m_delegate);
    m_model = new LineModel(this);
    setModel(m_model);
    setLines(ListLines());
}

QFont ListLineView::lineFont(int pointSize)
{
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPointSize(pointSize);
    return f;
}

int ListLineView::textIndent() const
{
    // where the item view's style draws the first character of a line
    return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}

void ListLineView::setLines(const QStringList &lines)
{
    ListLines all;
    for (const QString &line : lines)
        all.append(line);
    setLines(std::move(all));
}

void ListLineView::setLines(ListLines lines)
{
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(QString(lines.widest(), u'M'));
    m_delegate->size =
        QSize(std::max(m_itemWidth, textWidth + 2 * textIndent() + 4), fm.height() + 2);
    m_model->reset(std::move(lines));
}

int ListLineView::count() const { return m_model->lines.count(); }

QString ListLineView::line(int row) const
{
    return row >= 0 && row < count() ? m_model->lines.line(row) : QString();
}

QStringList ListLineView::lines() const
{
    QStringList out;
    out.reserve(count());
    for (int row = 0; row < count(); ++row)
        out << m_model->lines.line(row);
    return out;
}

int ListLineView::currentRow() const { return currentIndex().row(); }

void ListLineView::setCurrentRow(int row)
{
    selectionModel()->setCurrentIndex(m_model->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

bool ListLineView::isRowSelected(int row) const
{
    return selectionModel()->isSelected(m_model->index(row, 0));
}

QRect ListLineView::rowRect(int row) const { return visualRect(m_model->index(row, 0)); }

void ListLineView::setHeading(const QString &text, const QString &objectName)
{
    if (!m_heading) {
        m_headingStrip = new QWidget(this);
        m_heading = new QLabel(m_headingStrip);
        m_heading->setStyleSheet(QStringLiteral("color: navy;"));
    }
    m_heading->setObjectName(objectName);
    // the lines' own font, so that each name stands over its column's first character
    const QFont f = font();
    m_heading->setFont(f);
    m_heading->setIndent(textIndent());
    m_heading->setText(text);
    m_headingStrip->setVisible(!text.isEmpty());
    setViewportMargins(0, text.isEmpty() ? 0 : QFontMetrics(f).height() + 4, 0, 0);
    placeHeading();
}

void ListLineView::placeHeading()
{
    if (!m_heading)
        return;
    const QRect port = viewport()->geometry();
    const int height = viewportMargins().top();
    m_headingStrip->setGeometry(port.x(), port.y() - height, port.width(), height);
    const int scrolled = horizontalScrollBar()->value();
    m_heading->setGeometry(
        -scrolled, 0, std::max(port.width() + scrolled, m_heading->sizeHint().width()), height);
}

void ListLineView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    placeHeading();
}

void ListLineView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    if (dx)
        placeHeading();
}
