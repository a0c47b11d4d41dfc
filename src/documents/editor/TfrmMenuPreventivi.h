#pragma once
// The year chooser of the preventivi archive.
#include "common/dialogs/YearChooser.h"

class TfrmMenuPreventivi : public YearChooser
{
    Q_OBJECT
public:
    explicit TfrmMenuPreventivi(QWidget *parent = nullptr);
    void btnApriPreventiviClick() { openArchive(); }
};
