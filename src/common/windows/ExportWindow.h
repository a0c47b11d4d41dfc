#pragma once
// The export window every archive shares: shown, it fills a grid with one row per record;
// Esporta writes the grid into a spreadsheet file in the program folder and offers to open it.
#include "common/core/ListLine.h"
#include "common/core/SpreadsheetExport.h"

#include <QDialog>

class ExportWindowModel;
class QLabel;
class QTableView;

struct ExportColumn {
    QString gridHeader;
    QStringList fields; // one field, or several joined by one blank (each trimmed)
    QString fileHeader;
    int fileWidth = 250;
    bool alignRight = false; // data cells of the file align right (amounts)
    int gridWidth = 0;       // 0: as wide as in the file
    // The cells hold amounts or quantities a spreadsheet calculates with: they stay numbers
    // (the right-aligned columns always do).
    bool number = false;

    // A column whose grid and file headers are the same.
    static ExportColumn same(const QString &header, const QStringList &fields, int width)
    {
        return {header, fields, header, width};
    }
};

struct ExportSpec {
    const RecordLayout *layout = nullptr;
    QString caption;
    QString fileName;  // "Clienti.xls"
    QString sheetName; // "Clienti e Impianti"
    QString helpTitle;
    QString helpText;
    QVector<ExportColumn> columns; // grid columns 1 to n; column 0 is "N."
};

class ExportWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ExportWindow(ExportSpec spec, QWidget *parent = nullptr);

    // The texts of grid columns 1 to n, row by row, as the export writes them.
    QVector<QStringList> gridRows() const;
    QString outputPath() const;
    const ExportSpec &spec() const { return m_spec; }

    void cmdEsportaClick();
    void cmdGuidaClick();

    static constexpr int kDesignRows = 10;
    // The most rows, and the widest span of records, of the runs of rows made side by side
    // when the file is written in the order of the archive.
    static constexpr int kChunkRows = 256;
    // The least size of the grid's text, in points: half a point over 10, so that the text
    // is still 10 points once rounded to whole pixels.
    static constexpr qreal kGridPoints = 10.5;
    // The grid width of a column designed `width` pixels wide: as many characters of the
    // grid's text as the design's font held.
    int gridColumnWidth(int width) const;
    // The headers of the file's columns.
    QVector<ExportHeader> fileHeaders() const;
    // The help text of an archive's export ("Clienti e impianti").
    static QString helpText(const QString &archive);

protected:
    // The archive exported; by default the layout's file in the program folder.
    virtual QString archivePath() const;
    // Whether a record has a row (all of them, by default).
    virtual bool selects(const ListRecord &rec) const;
    // The cells of one record (grid columns 1 to n).
    virtual void cells(const ListRecord &rec, QStringList &out) const;
    // Writes the row of one record into the file. By default the columns' fields go from the
    // record's Windows-1252 bytes straight into the file, as cells() would give them: a window
    // whose cells() computes other texts writes them with writeCells().
    // Called on several threads at once (each with its own writer) while the file is written:
    // an override, and the cells() it calls, only read the record and members set before the
    // export starts, and change nothing.
    virtual bool writeRow(const ListRecord &rec, SpreadsheetExport::RowWriter &w) const;
    bool writeCells(const ListRecord &rec, SpreadsheetExport::RowWriter &w) const;
    // Rows in the order of sortKey() (case ignored, equal keys in file order) and numbered 1,
    // 2, ... in file order; otherwise in file order, numbered by their record.
    virtual bool sortsRows() const { return false; }
    virtual QString sortKey(const ListRecord &rec) const;
    // Fills the grid from the archive; false on a file failure.
    bool fillGrid();

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Writes the row of every record row, in the grid's order.
    bool writeRecords(SpreadsheetExport::Writer &w) const;
    // The rows of a grid in file order cut into runs: the first row of each, then the end.
    QVector<int> rowChunks() const;
    // The rows of a grid in file order, its runs made on several threads.
    bool writeChunks(SpreadsheetExport::Writer &w, const QVector<int> &chunks) const;

    ExportSpec m_spec;
    QVector<QVector<int>> m_columnFields; // the field indexes of each column
    // Where each column's fields stand in a record: offset of the length byte, capacity.
    struct FieldAt {
        int offset;
        int capacity;
    };
    QVector<QVector<FieldAt>> m_columnBytes;
    QTableView *m_grid = nullptr;
    ExportWindowModel *m_model = nullptr;
    QLabel *m_info = nullptr;
    qreal m_widthScale = 1.0; // grid text width over design text width
    // The archive could not be read: the grid is not the archive, and nothing is exported.
    bool m_readFailed = false;
};
