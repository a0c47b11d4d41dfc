#include "documents/printing/TfrmAnteprimaFat.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmAnteprimaFat::TfrmAnteprimaFat(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Anteprima fattura"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
