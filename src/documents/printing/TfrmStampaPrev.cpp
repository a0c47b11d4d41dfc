#include "documents/printing/TfrmStampaPrev.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmStampaPrev::TfrmStampaPrev(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Stampa preventivo"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
