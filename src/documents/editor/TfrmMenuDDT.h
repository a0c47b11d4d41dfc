#pragma once
// The year chooser of the ddt archive.
#include "common/dialogs/YearChooser.h"

class TfrmMenuDDT : public YearChooser
{
    Q_OBJECT
public:
    explicit TfrmMenuDDT(QWidget *parent = nullptr);
    void btnApriNDCClick() { openArchive(); }
};
