#include "contacts/TfrmClienti.h"

#include <QLabel>

TfrmClienti *frmClienti = nullptr;

TfrmClienti::TfrmClienti(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Clienti e impianti"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
