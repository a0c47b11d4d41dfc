#include "contacts/TfrmFornitori.h"

#include <QLabel>

TfrmFornitori *frmFornitori = nullptr;

TfrmFornitori::TfrmFornitori(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmFornitori"));
    setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Fornitori"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
