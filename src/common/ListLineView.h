#pragma once
// The list box of every list window: fixed-width lines in one fixed-width font at the size the
// window asks for, never shrunk; a line longer than the list scrolls sideways. Every line has
// the same size, measured once from the font and the longest line, so a list of 100,000 lines
// is laid out without shaping each one. An optional heading over the lines names the columns
// and scrolls sideways with them.
#include <QListWidget>

class QLabel;

class ListLineView : public QListWidget
{
    Q_OBJECT
public:
    // `itemWidth`: the least width of a line in pixels, so the sideways scroll is there even
    // for short lines.
    ListLineView(int pointSize, int itemWidth, QWidget *parent = nullptr);

    // Replaces the lines; the list hears of them once.
    void setLines(const QStringList &lines);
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

    class LineDelegate *m_delegate = nullptr;
    int m_itemWidth = 0;
    QWidget *m_headingStrip = nullptr;
    QLabel *m_heading = nullptr;
};
