#include "worksheets/TfrmMenuLavoro.h"

#include <QLabel>


TfrmMenuLavoro::TfrmMenuLavoro(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmMenuLavoro"));
    setWindowTitle(QStringLiteral(" Schede di lavoro"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
