#pragma once
// Stand-in for a dialog still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmSospesi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget *parent = nullptr);
};
