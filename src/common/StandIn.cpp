/*
 * Builds two placeholder windows that show a single message saying the function is still to come.
 * The caller gives each its object name and caption, while the inner labels have fixed object
 * names by which they can be looked up.
 */
#include "common/StandIn.h"

#include <QLabel>
#include <QVBoxLayout>

StandInArea::StandInArea(const QString &objectName, const QString &caption, QWidget *parent)
    : AreaWindow(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto *label =
        new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}

StandInDialog::StandInDialog(const QString &objectName, const QString &title, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
    // Given the dialog as parent, the layout installs itself.
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(
        QStringLiteral("Questa funzione sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    layout->addWidget(label);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
}
