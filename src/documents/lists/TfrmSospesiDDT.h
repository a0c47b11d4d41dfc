#pragma once
// Stand-in for a dialog still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmSospesiDDT : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSospesiDDT(QWidget *parent = nullptr);
};
