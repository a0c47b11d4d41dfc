/*
 * Shows a dialog whose only visible content is a fixed notice; the second label starts empty and
 * hidden, reachable by its object name, and both labels belong to the dialog through their parent.
 */
#include "warehouse/WarehouseStandIn.h"

#include <QLabel>
#include <QVBoxLayout>

WarehouseStandIn::WarehouseStandIn(const QString &objectName, const QString &title,
                                   QWidget *parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *label =
        new QLabel(QStringLiteral("Questa funzione sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    layout->addWidget(label);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
}
