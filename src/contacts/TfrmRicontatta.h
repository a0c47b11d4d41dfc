#pragma once
// Stand-in for the list still to be built: it opens empty and writes nothing back.
#include <QDialog>

class TfrmRicontatta : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *parent = nullptr);
};
