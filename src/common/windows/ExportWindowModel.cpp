/*
 * Presents an archive as table rows without decoding it up front. load() maps the bytes, or copies
 * them where mapping fails, and keeps just the numbers of the accepted records; sortBy() then
 * reorders these numbers, so it must follow load(). data() and the export both reach a record
 * through its row's number, which keeps grid and file in step. A load drops the former archive
 * first, because m_data points into its mapping or its copy.
 */
#include "common/windows/ExportWindowModel.h"

#include <algorithm>
#include <numeric>

ExportWindowModel::ExportWindowModel(const RecordLayout &layout, const QStringList &headers,
                                     Cells cells, QObject *parent)
    : QAbstractTableModel(parent), m_layout(&layout), m_headers(headers), m_cells(std::move(cells))
{
}

void ExportWindowModel::release()
{
    m_file.reset();
    m_copy.clear();
    m_data = nullptr;
    m_records = 0;
    m_rows.clear();
    m_labels.clear();
    m_cachedRow = -1;
}

bool ExportWindowModel::load(const QString &path,
                             const std::function<bool(const ListRecord &)> &keep)
{
    beginResetModel();
    release();
    auto file = std::make_unique<RecordFile>(path, *m_layout);
    bool ok = file->open();
    if (ok) {
        qint64 bytes = 0;
        m_data = file->mapAll(bytes);
        if (m_data) {
            m_file = std::move(file);
        } else if ((ok = file->readAll(m_copy))) {
            m_data = m_copy.constData();
            bytes = m_copy.size();
        }
        // Whole division leaves out an incomplete record at the end: 250 bytes of 100-byte records
        // count as 2.
        m_records = m_data ? bytes / m_layout->size() : 0;
    }
    if (ok) {
        for (qint64 k = 0; k < m_records; ++k)
            if (keep(record(int(k + 1))))
                m_rows.append(int(k + 1));
    } else {
        release();
    }
    endResetModel();
    return ok;
}

void ExportWindowModel::sortBy(const std::function<QString(const ListRecord &)> &key)
{
    beginResetModel();
    QVector<QString> keys;
    keys.reserve(m_rows.size());
    for (const int number : m_rows)
        keys.append(key(record(number)));
    // Positions are sorted, not rows, so each key is computed once. Rows 4, 7, 9 with keys "b",
    // "A", "c" give the order 1, 0, 2: the rows become 7, 4, 9 and their labels 2, 1, 3.
    QVector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys.at(a).compare(keys.at(b), Qt::CaseInsensitive) < 0;
    });
    QVector<int> rows;
    m_labels.clear();
    for (const int k : order) {
        rows.append(m_rows.at(k));
        m_labels.append(k + 1);
    }
    m_rows = std::move(rows);
    m_cachedRow = -1;
    endResetModel();
}

ListRecord ExportWindowModel::record(int number) const
{
    // Record numbers start at 1, so record 3 of 100 bytes begins at byte 200. The cast comes
    // before the multiplication, or the offset would overflow an int in a large archive.
    return ListRecord(*m_layout, m_data + qsizetype(number - 1) * m_layout->size(), number);
}

QStringList ExportWindowModel::rowCells(int row) const
{
    QStringList out;
    if (m_records == 0) {
        for (int c = 0; c < m_headers.size(); ++c)
            out << QString();
        return out;
    }
    m_cells(record(m_rows.at(row)), out);
    return out;
}

int ExportWindowModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // An archive whose records were all refused by `keep` has 0 rows; the design rows stand only
    // for an archive without records.
    return m_records == 0 ? kDesignRows : int(m_rows.size());
}

int ExportWindowModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size()) + 1;
}

QVariant ExportWindowModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || m_records == 0)
        return {};
    const int row = index.row();
    if (index.column() == 0)
        return QString::number(m_labels.isEmpty() ? m_rows.at(row) : m_labels.at(row));
    // A grid paints a row's cells one after the other: the row is decoded once for them all.
    if (row != m_cachedRow) {
        m_cached = rowCells(row);
        m_cachedRow = row;
    }
    return m_cached.value(index.column() - 1);
}

QVariant ExportWindowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("N.") : m_headers.value(section - 1);
}
