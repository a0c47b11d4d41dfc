#include "documents/lists/TfrmRiepAnnuale.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Riepilogo annuale"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
