#include "documents/editor/TfrmMenuFatture.h"

#include <QLabel>

TfrmMenuFatture *frmMenuFatture = nullptr;

TfrmMenuFatture::TfrmMenuFatture(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmMenuFatture"));
    setWindowTitle(QStringLiteral(" Archivio fatture"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
