#pragma once
// Stand-in for a dialog still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmExpPreventivi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpPreventivi(QWidget *parent = nullptr);
};
