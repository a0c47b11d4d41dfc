#include "documents/lists/TfrmExpFatture.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmExpFatture::TfrmExpFatture(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Esporta fatture"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
