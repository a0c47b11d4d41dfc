#pragma once
// Stand-in for a dialog still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmExpDDT : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpDDT(QWidget *parent = nullptr);
};
