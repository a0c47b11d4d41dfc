#pragma once
// Stand-in for a dialog still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmTrovaPreventivi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget *parent = nullptr);
};
