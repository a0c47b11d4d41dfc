#include "warehouse/TfrmMagazzino.h"

#include <QLabel>

TfrmMagazzino *frmMagazzino = nullptr;

TfrmMagazzino::TfrmMagazzino(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmMagazzino"));
    setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Magazzino"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
