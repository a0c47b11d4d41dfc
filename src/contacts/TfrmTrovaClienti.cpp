#include "contacts/TfrmTrovaClienti.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmTrovaClienti::TfrmTrovaClienti(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Ricerca Clienti"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
