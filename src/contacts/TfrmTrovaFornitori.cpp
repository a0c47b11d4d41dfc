#include "contacts/TfrmTrovaFornitori.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Ricerca Fornitori"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
