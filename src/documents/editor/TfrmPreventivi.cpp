#include "documents/editor/TfrmPreventivi.h"

#include <QLabel>

TfrmPreventivi *frmPreventivi = nullptr;

TfrmPreventivi::TfrmPreventivi(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmPreventivi"));
    setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0 - Archivio preventivi"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
