#pragma once
// The export of the open year's work sheets to "Schede_di_Lavoro.xls".
#include "common/ExportWindow.h"

class TfrmExpLavoro : public ExportWindow
{
    Q_OBJECT
public:
    // sheetWindow: the work-sheet window whose lblFile names the year archive.
    explicit TfrmExpLavoro(QWidget *sheetWindow);
    static ExportSpec exportSpec();

protected:
    QString archivePath() const override;
    // The receipt column joins the receipt, " € " and the amount.
    bool cells(const ListRecord &rec, QStringList &out) const override;
};
