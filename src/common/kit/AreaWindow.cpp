/*
 * Closing an area window runs the subclass's onClose first, then shows the start screen if the
 * subclass agrees, and finally hides the window.
 */
#include "common/kit/AreaWindow.h"

#include <QCloseEvent>
#include <QPointer>

namespace {
// Becomes null by itself if the start screen is destroyed.
QPointer<QWidget> g_startScreen;
}

AreaWindow::AreaWindow(QWidget *parent) : QMainWindow(parent) {}

void AreaWindow::setStartScreen(QWidget *startScreen) { g_startScreen = startScreen; }

void AreaWindow::closeEvent(QCloseEvent *event)
{
    onClose();
    if (returnsToStartScreen() && g_startScreen)
        g_startScreen->show();
    hide();
    event->accept();
}
