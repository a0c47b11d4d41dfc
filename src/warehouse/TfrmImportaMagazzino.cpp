#include "warehouse/TfrmImportaMagazzino.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmImportaMagazzino::TfrmImportaMagazzino(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Importa articolo"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    auto *txtQuant = new QLineEdit(QStringLiteral("0"), this);
    txtQuant->setObjectName(QStringLiteral("txtQuant"));
    txtQuant->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
