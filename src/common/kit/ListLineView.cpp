#include "common/kit/ListLineView.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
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

qsizetype ListLines::widest() const
{
    qsizetype widest = 0;
    for (int k = 0; k < count(); ++k)
        widest = std::max(widest, visibleLength(view(k)));
    return widest;
}

void ListLines::sort(QVector<int> &numbers)
{
    static const Fold fold;
    const int n = count();
    m_order.clear();
    // Every line case-folded once, into one block beside the text: two lines then compare as
    // plain characters, however long the beginning they share.
    const qsizetype size = m_text.size();
    std::unique_ptr<char16_t[]> folded(new char16_t[size > 0 ? size : 1]);
    const auto *text = reinterpret_cast<const char16_t *>(m_text.utf16());
    for (qsizetype i = 0; i < size; ++i)
        folded[i] = fold(text[i]);
    // The first four folded characters of each line, packed so that comparing the keys
    // compares those characters: many lines are ordered without looking further.
    struct Key {
        quint64 prefix;
        qsizetype start;
        qsizetype length;
        int line;
    };
    std::vector<Key> keys(n);
    for (int k = 0; k < n; ++k) {
        const qsizetype start = m_starts.at(k);
        const qsizetype length = m_starts.at(k + 1) - start;
        quint64 prefix = 0;
        for (int i = 0; i < 4; ++i)
            prefix = (prefix << 16) | (i < length ? quint64(folded[start + i]) : 0);
        keys[k] = {prefix, start, length, k};
    }
    const char16_t *f = folded.get();
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (const int c =
                QStringView(f + a.start, a.length).compare(QStringView(f + b.start, b.length)))
            return c < 0;
        if (const int c = QStringView(text + a.start, a.length)
                              .compare(QStringView(text + b.start, b.length)))
            return c < 0;
        return numbers.at(a.line) < numbers.at(b.line);
    });
    QVector<int> order(n);
    QVector<int> sortedNumbers(n);
    for (int r = 0; r < n; ++r) {
        order[r] = keys[r].line;
        sortedNumbers[r] = numbers.at(keys[r].line);
    }
    m_order = std::move(order);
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

// Every line is as large as the longest: the view asks the size of none of them.
class LineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize size;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return size;
    }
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
