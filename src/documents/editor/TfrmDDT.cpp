#include "documents/editor/TfrmDDT.h"

#include <QLabel>

TfrmDDT *frmDDT = nullptr;

TfrmDDT::TfrmDDT(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmDDT"));
    setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0 - Archivio documenti di trasporto"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
