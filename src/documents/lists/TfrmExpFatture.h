#pragma once
// Stand-in for a dialog still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmExpFatture : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExpFatture(QWidget *parent = nullptr);
};
