#include "warehouse/TfrmMenuRiepilogo.h"

#include "common/Caption.h"

#include <QLabel>

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmMenuRiepilogo"));
    setWindowTitle(Caption::of(QStringLiteral("Inventario")));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
