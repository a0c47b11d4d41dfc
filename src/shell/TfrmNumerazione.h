#pragma once
// Stand-in for a dialog still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmNumerazione : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *parent = nullptr);
};
