#include "documents/editor/TfrmMenuPreventivi.h"

#include <QLabel>

TfrmMenuPreventivi *frmMenuPreventivi = nullptr;

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmMenuPreventivi"));
    setWindowTitle(QStringLiteral(" Archivio preventivi"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
