#include "documents/lists/TfrmRiepTrimestrale.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Riepilogo trimestrale"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    auto *year = new QLabel(this);
    year->setObjectName(QStringLiteral("lblAnno"));
    year->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
