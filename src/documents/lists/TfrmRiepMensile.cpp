#include "documents/lists/TfrmRiepMensile.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmRiepMensile::TfrmRiepMensile(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Riepilogo mensile"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    auto *year = new QLabel(this);
    year->setObjectName(QStringLiteral("lblAnno"));
    year->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
