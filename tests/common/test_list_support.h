#pragma once
// Archives and windows for the list, search, export and picker tests.
#include "TestSupport.h"
#include "common/core/Record.h"
#include "common/core/RecordFile.h"
#include "common/kit/ListLineView.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

using Fields = QList<QPair<QString, QString>>;

inline Record makeRecord(const RecordLayout &layout, const Fields &fields)
{
    Record rec(layout);
    for (const auto &f : fields)
        rec.setText(f.first, f.second);
    return rec;
}

// Writes the records, in order, as the archive of the layout in the test's program folder.
inline void writeArchive(const TestFolder &folder, const RecordLayout &layout,
                         const QList<Fields> &records)
{
    QByteArray bytes;
    for (const Fields &f : records)
        bytes += makeRecord(layout, f).bytes();
    folder.write(layout.archiveName(), bytes);
}

inline Fields F(std::initializer_list<std::pair<const char *, QString>> list)
{
    Fields out;
    for (const auto &p : list)
        out.append({QString::fromLatin1(p.first), p.second});
    return out;
}

#include "common/core/Cp1252.h"

#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>

namespace ListTest {

// An exported spreadsheet file read back as a spreadsheet program reads it: rows of cell texts.
inline QList<QStringList> readSheet(const QByteArray &bytes)
{
    QTextDocument doc;
    doc.setHtml(Cp1252::decode(bytes));
    QList<QStringList> rows;
    for (QTextFrame *f : doc.rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            for (int r = 0; r < t->rows(); ++r) {
                QStringList row;
                for (int c = 0; c < t->columns(); ++c)
                    row << t->cellAt(r, c).firstCursorPosition().block().text();
                rows << row;
            }
    return rows;
}

// Selects a row of the window's lstRecords and double-clicks it as the user does.
inline void doubleClickRow(QWidget *w, int row)
{
    auto *list = w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
    list->setCurrentRow(row);
    const QPoint at = list->rowRect(row).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// An export window's grid "grdRecords" read as the user sees it: headers, cells, widths.
struct GridCell {
    QString value;
    QString text() const { return value; }
    const GridCell *operator->() const { return this; }
    explicit operator bool() const { return true; }
};
class Grid
{
public:
    explicit Grid(QTableView *view) : m_view(view) {}
    const Grid *operator->() const { return this; }
    int rowCount() const { return m_view->model()->rowCount(); }
    int columnCount() const { return m_view->model()->columnCount(); }
    int columnWidth(int column) const { return m_view->columnWidth(column); }
    GridCell item(int row, int column) const
    {
        return {m_view->model()->index(row, column).data().toString()};
    }
    GridCell horizontalHeaderItem(int column) const
    {
        return {m_view->model()->headerData(column, Qt::Horizontal).toString()};
    }
    QTableView *view() const { return m_view; }

private:
    QTableView *m_view;
};
inline Grid grid(QWidget *window)
{
    return Grid(window->findChild<QTableView *>(QStringLiteral("grdRecords")));
}

} // namespace ListTest
