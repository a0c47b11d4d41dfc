#include "documents/printing/TfrmStampaFat.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmStampaFat::TfrmStampaFat(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Stampa fattura"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
