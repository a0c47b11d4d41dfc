#pragma once
// Stand-in for a dialog still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmCrea_PDF_Fat : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCrea_PDF_Fat(QWidget *parent = nullptr);
};
