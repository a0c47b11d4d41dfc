#pragma once
// The year chooser of the fatture archive.
#include "common/dialogs/YearChooser.h"

class TfrmMenuFatture : public YearChooser
{
    Q_OBJECT
public:
    explicit TfrmMenuFatture(QWidget *parent = nullptr);
    void btnApriFattureClick() { openArchive(); }
};
