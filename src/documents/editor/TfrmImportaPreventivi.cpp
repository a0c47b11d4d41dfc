#include "documents/editor/TfrmImportaPreventivi.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Importa preventivo"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
