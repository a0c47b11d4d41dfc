#include "documents/printing/TfrmAnteprimaPrev.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmAnteprimaPrev::TfrmAnteprimaPrev(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Anteprima preventivo"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
