#pragma once
// The base of the warehouse windows still to come: a dialog that says so, with the hidden
// lblMemory a caller writes its word into.
#include <QDialog>

class WarehouseStandIn : public QDialog
{
    Q_OBJECT
public:
    WarehouseStandIn(const QString &objectName, const QString &title, QWidget *parent);
};
