#include "documents/lists/TfrmSospesiDDT.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmSospesiDDT::TfrmSospesiDDT(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Riepilogo DDT non consegnati"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(
        new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
