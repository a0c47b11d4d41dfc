#include "documents/editor/TfrmMenuDDT.h"

#include <QLabel>

TfrmMenuDDT *frmMenuDDT = nullptr;

TfrmMenuDDT::TfrmMenuDDT(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmMenuDDT"));
    setWindowTitle(QStringLiteral(" Archivio documenti di trasporto"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
