#pragma once
// A window the start screen opens and hides behind: when it closes, the start screen shows
// again. Subclasses that do work on closing override onClose() and call the base.
#include <QMainWindow>

class AreaWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit AreaWindow(QWidget *parent = nullptr);
    // The start screen, set once at program start.
    static void setStartScreen(QWidget *startScreen);
    static QWidget *startScreen();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Runs when the window closes, before the start screen shows again.
    virtual void onClose() {}
    // False keeps the start screen hidden (a year chooser that opens its archive instead).
    virtual bool returnsToStartScreen() const { return true; }
};
