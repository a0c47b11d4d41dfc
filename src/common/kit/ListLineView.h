#pragma once
// The list box of every list window: fixed-width lines in one fixed-width font at the size the
// window asks for, never shrunk; a line longer than the list scrolls sideways. Every line has
// the same size, measured once from the font and the longest line, so a list of 100,000 lines
// is laid out without shaping each one. The lines live in one block of text (ListLines); the
// view makes a string only for the rows it paints or is asked for. An optional heading over
// the lines names the columns and scrolls sideways with them.
#include <QListView>

#include <QStringList>
#include <QVector>
#include <vector>

class QLabel;

// Many list lines kept in one block of text, one after the other, and the order they are shown
// in. Appending a line costs no allocation of its own.
class ListLines
{
public:
    // Room for `lines` lines of at most `chars` characters each, so that the block is never
    // copied to grow while the lines are appended; the room not used is given back by squeeze().
    void reserve(qsizetype lines, qsizetype chars);
    void squeeze();
    // Starts a line at the end of the block; the caller appends its characters to text().
    QString &text() { return m_text; }
    // Ends the line begun at the last endLine (or at the start).
    void endLine();
    void append(const QString &line)
    {
        m_text += line;
        endLine();
    }
    // The lines of several parts one after the other, as appended in each: the parts are
    // copied into place side by side (see WorkerThreads), and left empty. Each part is copied by
    // one thread, which touches only that part and its own span of the result.
    static ListLines joined(std::vector<ListLines> &parts);

    int count() const { return int(m_starts.size() - 1); }
    // The line shown at `row` (in the order set, else as appended).
    QStringView view(int row) const
    {
        const int k = m_order.isEmpty() ? row : m_order.at(row);
        return QStringView(m_text).mid(m_starts.at(k), m_starts.at(k + 1) - m_starts.at(k));
    }
    QString line(int row) const { return view(row).toString(); }
    // The longest line without its trailing blanks.
    qsizetype widest() const { return m_widest; }

    // Puts the lines in the order of a sorted list: case-insensitive, equal texts by case,
    // then by `numbers` (one per line, as appended), which are put in the same order.
    void sort(QVector<int> &numbers);

private:
    QString m_text;
    QVector<qsizetype> m_starts{0};
    QVector<int> m_order; // appended index of each row; empty: as appended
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
