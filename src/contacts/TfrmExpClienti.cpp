#include "contacts/TfrmExpClienti.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmExpClienti::TfrmExpClienti(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Esportazione Clienti"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
