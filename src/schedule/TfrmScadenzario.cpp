#include "schedule/TfrmScadenzario.h"

#include <QLabel>


TfrmScadenzario::TfrmScadenzario(QWidget *parent) : AreaWindow(parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(QStringLiteral(" Rudadava Quorvana 3.0 - Scadenzario"));
    auto *label = new QLabel(QStringLiteral("Quest'area sarà disponibile in una prossima versione."), this);
    label->setObjectName(QStringLiteral("lblInCostruzione"));
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}
