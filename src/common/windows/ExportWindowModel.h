#pragma once
// The rows of an export window's grid, over the archive mapped in memory: the grid asks for the
// cells of the rows it paints, and only those are decoded. The same rows, in the same order,
// are what the export writes.
#include "common/core/ListLine.h"
#include "common/core/RecordFile.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <memory>

class ExportWindowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Cells = std::function<void(const ListRecord &rec, QStringList &out)>;
    static constexpr int kDesignRows = 10;

    // `headers`: grid columns 1 to n ("N." is column 0).
    ExportWindowModel(const RecordLayout &layout, const QStringList &headers, Cells cells,
                      QObject *parent = nullptr);

    // Maps the archive (a missing one is created empty) and keeps, in file order, the records
    // `keep` accepts. An archive with no record shows the design rows, empty. False when the
    // archive can be neither opened nor read: the grid then shows the design rows.
    bool load(const QString &path, const std::function<bool(const ListRecord &)> &keep);
    // Orders the rows by `key`, case ignored, equal keys in file order; column 0 then numbers
    // the rows 1, 2, ... in file order, so each number goes with its row.
    void sortBy(const std::function<QString(const ListRecord &)> &key);

    // The cells of grid columns 1 to n of a row (empty texts for a design row).
    QStringList rowCells(int row) const;
    // Whether the rows are records (not the empty design rows), and the record of a row.
    bool hasRecords() const { return m_records > 0; }
    ListRecord recordOfRow(int row) const { return record(m_rows.at(row)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    ListRecord record(int number) const;
    void release();

    const RecordLayout *m_layout;
    QStringList m_headers;
    Cells m_cells;
    std::unique_ptr<RecordFile> m_file; // holds the mapping
    QByteArray m_copy;                  // the archive read whole where it cannot be mapped
    const char *m_data = nullptr;
    qint64 m_records = 0;
    QVector<int> m_rows;   // the record number of each row
    QVector<int> m_labels; // column 0 of each row; empty: the record number
    mutable int m_cachedRow = -1;
    mutable QStringList m_cached;
};
