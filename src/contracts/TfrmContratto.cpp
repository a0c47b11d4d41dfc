#include "contracts/TfrmContratto.h"

#include <QLabel>


TfrmContratto::TfrmContratto(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmContratto"));
    setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0 - Contratti di manutenzione"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
