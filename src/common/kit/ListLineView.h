#pragma once
// The list box of every list window: fixed-width lines in one fixed-width font at the size the
// window asks for, never shrunk; a line longer than the list scrolls sideways. Every line has
// the same size, measured once from the font and the longest line, so a list of 100,000 lines
// is laid out without shaping each one. The lines live in a few blocks of text (ListLines);
// the view makes a string only for the rows it paints or is asked for. An optional heading over
// the lines names the columns and scrolls sideways with them.
#include <QListView>

#include <QStringList>
#include <QVector>
#include <vector>

class QLabel;

// Many list lines kept in blocks of text, one line after the other, and the order they are
// shown in. Appending a line costs no allocation of its own, and lines made in parts keep the
// blocks their parts wrote: a list of 100,000 lines is never copied whole.
class ListLines
{
public:
    // Room for `lines` more lines of at most `chars` characters each, so that the block is
    // never copied to grow while the lines are appended; the room not used is given back by
    // squeeze().
    void reserve(qsizetype lines, qsizetype chars);
    void squeeze();
    // Starts a line at the end of the last block; the caller appends its characters to text().
    QString &text() { return m_blocks.back().text; }
    // Ends the line begun at the last endLine (or at the start).
    void endLine();
    void append(const QString &line)
    {
        text() += line;
        endLine();
    }
    // The lines of several parts one after the other, as appended in each. The parts' blocks
    // are taken over as they are, not copied, and the parts are left empty.
    static ListLines joined(std::vector<ListLines> &parts);

    int count() const
    {
        const Block &last = m_blocks.back();
        return last.first + int(last.starts.size() - 1);
    }
    // The line shown at `row` (in the order set, else as appended).
    QStringView view(int row) const { return appended(m_order.isEmpty() ? row : m_order.at(row)); }
    QString line(int row) const { return view(row).toString(); }
    // The longest line without its trailing blanks.
    qsizetype widest() const { return m_widest; }

    // Puts the lines in the order of a sorted list: case-insensitive, equal texts by case,
    // then by `numbers` (one per line, as appended), which are put in the same order.
    void sort(QVector<int> &numbers);

private:
    // Lines one after the other in one text, each from its start to the next one's.
    struct Block {
        QString text;
        QVector<qsizetype> starts{0};
        int first = 0; // the appended index of its first line
    };
    // The line appended as the k-th (from 0).
    QStringView appended(int k) const;

    std::vector<Block> m_blocks{1}; // never empty; only the last one may have no line
    QVector<int> m_order;           // appended index of each row; empty: as appended
    qsizetype m_widest = 0;
};

class ListLineView : public QListView
{
    Q_OBJECT
public:
    // `itemWidth`: the least width of a line in pixels, so the sideways scroll is there even
    // for short lines.
    ListLineView(int pointSize, int itemWidth, QWidget *parent = nullptr);

    // Replaces the lines; the list hears of them once.
    void setLines(const QStringList &lines);
    void setLines(ListLines lines);
    void clear() { setLines(ListLines()); }

    int count() const;
    // The line at `row`, and every line in list order.
    QString line(int row) const;
    QStringList lines() const;
    // The current row (-1 when none); setting it selects that row alone.
    int currentRow() const;
    void setCurrentRow(int row);
    // Whether `row` is selected.
    bool isRowSelected(int row) const;
    // Where `row` is drawn, in the viewport's coordinates.
    QRect rowRect(int row) const;

    // The heading over the lines (empty: none), a label of that object name in the list's font.
    void setHeading(const QString &text, const QString &objectName);
    QLabel *heading() const { return m_heading; }

    // "Courier New" of the design: a fixed-width font, so the columns of the lines align.
    static QFont lineFont(int pointSize);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void placeHeading();
    int textIndent() const;

    class LineModel *m_model = nullptr;
    class LineDelegate *m_delegate = nullptr;
    int m_itemWidth = 0;
    QWidget *m_headingStrip = nullptr;
    QLabel *m_heading = nullptr;
};
