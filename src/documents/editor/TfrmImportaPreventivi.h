#pragma once
// Stand-in for a dialog still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmImportaPreventivi : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget *parent = nullptr);
};
