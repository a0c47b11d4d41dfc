#pragma once
// Stand-ins for windows still to come, so that the program opens them and says so: an area
// window (the start screen shows again when it closes) and a dialog (with the hidden
// lblMemory a caller writes its word into). A later window replaces its stand-in's base.
#include "common/AreaWindow.h"

#include <QDialog>

class StandInArea : public AreaWindow
{
    Q_OBJECT
public:
    StandInArea(const QString &objectName, const QString &caption, QWidget *parent);
};

class StandInDialog : public QDialog
{
    Q_OBJECT
public:
    StandInDialog(const QString &objectName, const QString &title, QWidget *parent);
};
