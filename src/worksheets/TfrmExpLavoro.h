#pragma once
// The export of the open year's work sheets to "Schede_di_Lavoro.xls".
#include "common/core/YearArchive.h"
#include "common/windows/ExportWindow.h"

class TfrmExpLavoro : public ExportWindow
{
    Q_OBJECT
public:
    // `archive`: the year archive of the work-sheet window that opens the export.
    TfrmExpLavoro(YearArchive archive, QWidget *sheetWindow);
    static ExportSpec exportSpec();

protected:
    QString archivePath() const override;
    // The receipt column joins the receipt, " € " and the amount.
    void cells(const ListRecord &rec, QStringList &out) const override;
    bool writeRow(const ListRecord &rec, SpreadsheetExport::RowWriter &w) const override
    {
        return writeCells(rec, w);
    }

private:
    YearArchive m_archive;
};
