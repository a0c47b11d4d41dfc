#pragma once
// A window the start screen opens and hides behind: when it closes, the start screen shows
// again. Subclasses that do work on closing override onClose() and call the base.
#include <QMainWindow>
#include <QPointer>

#include <functional>

// A window handed to the window that leads to it: the program hands functions that create
// their window when first called and return that same window afterwards, so a window is made
// only when it is first opened. A window that already exists is handed as existingWindow(w).
using WindowFactory = std::function<QWidget *()>;
inline WindowFactory existingWindow(QWidget *window)
{
    return [p = QPointer<QWidget>(window)]() -> QWidget * { return p.data(); };
}

class AreaWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit AreaWindow(QWidget *parent = nullptr);
    // The start screen, set once at program start.
    static void setStartScreen(QWidget *startScreen);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Runs when the window closes, before the start screen shows again.
    virtual void onClose() {}
    // False keeps the start screen hidden (a year chooser that opens its archive instead).
    virtual bool returnsToStartScreen() const { return true; }
};
