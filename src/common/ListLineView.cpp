/*
 * Shows fixed-width lines in a list box whose item size is worked out once for each set of lines
 * and handed to the view through a delegate. The heading lives in a strip in the margin above the
 * viewport and is moved by hand after a resize or a sideways scroll. Font, delegate and size
 * depend on each other in that order, which the constructor follows.
 */
#include "common/ListLineView.h"

#include <QLabel>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// A line's length without its trailing blanks.
qsizetype visibleLength(const QString &line)
{
    // Padded lines end in blanks, which would otherwise widen the sideways scroll for nothing.
    qsizetype n = line.size();
    while (n > 0 && line.at(n - 1).isSpace())
        --n;
    return n;
}

} // namespace

// Every line is as large as the longest: the view asks the size of none of them.
class LineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Set by setLines before it inserts the items.
    QSize size;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return size;
    }
};

ListLineView::ListLineView(int pointSize, int itemWidth, QWidget *parent)
    : QListWidget(parent), m_itemWidth(itemWidth)
{
    setFont(lineFont(pointSize));
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_delegate = new LineDelegate(this);
    setItemDelegate(m_delegate);
    // Gives the delegate a valid size while the list is still empty; it needs the font and the
    // delegate set above.
    setLines({});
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
    qsizetype widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, visibleLength(line));
    const QFontMetrics fm(font());
    // In a fixed-width font one letter measures them all: 40 characters of 8 pixels take 320, and
    // with an indent of 3 the item is 320 + 6 + 4 = 330 wide, or m_itemWidth if that is more.
    const int textWidth = fm.horizontalAdvance(QString(widest, u'M'));
    m_delegate->size =
        QSize(std::max(m_itemWidth, textWidth + 2 * textIndent() + 4), fm.height() + 2);
    clear();
    insertItems(0, lines);
}

void ListLineView::setHeading(const QString &text, const QString &objectName)
{
    // Made at the first call and reused later. The strip is a child of the list, not of the
    // viewport, so scrolling the lines does not drag it along, and it clips the label that slides
    // inside it.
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
    // Must come before placeHeading, which reads the strip's height back from this margin. An
    // empty text closes the margin again.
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
    // The label starts left of the strip by the scrolled distance and is widened by as much: with
    // a port of 300 scrolled by 50 it runs from -50 to at least 300, leaving no gap on the right.
    m_heading->setGeometry(
        -scrolled, 0, std::max(port.width() + scrolled, m_heading->sizeHint().width()), height);
}

void ListLineView::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    placeHeading();
}

void ListLineView::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    // A purely vertical scroll leaves the heading where it is.
    if (dx)
        placeHeading();
}
