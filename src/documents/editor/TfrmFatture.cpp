#include "documents/editor/TfrmFatture.h"

#include <QLabel>

TfrmFatture *frmFatture = nullptr;

TfrmFatture::TfrmFatture(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmFatture"));
    setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0 - Archivio fatture"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
