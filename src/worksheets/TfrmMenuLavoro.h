#pragma once
// The year chooser of the work sheets: one row opens the work-sheet window on a year's
// archive, the other the income summary of that year.
#include "common/YearChooser.h"

class TfrmMenuLavoro : public YearChooser
{
    Q_OBJECT
public:
    // sheets: the work-sheet window; summary: the income summary's entry window.
    explicit TfrmMenuLavoro(QWidget *sheets = nullptr, QWidget *summary = nullptr,
                            QWidget *parent = nullptr);
    void btnApriLavoroClick() { openArchive(0); }
    void btnApriRiepLavoroClick() { openArchive(1); }
};

extern TfrmMenuLavoro *frmMenuLavoro;
