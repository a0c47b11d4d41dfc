#pragma once
// The year chooser of the work sheets: one row opens the work-sheet window on a year's
// archive, the other the income summary of that year.
#include "common/dialogs/YearChooser.h"

class TfrmMenuLavoro : public YearChooser
{
    Q_OBJECT
public:
    // Row 0 opens the work-sheet window, row 1 the income summary's entry window (setWindow).
    explicit TfrmMenuLavoro(QWidget *parent = nullptr);
    void btnApriLavoroClick() { openArchive(0); }
    void btnApriRiepLavoroClick() { openArchive(1); }
};
