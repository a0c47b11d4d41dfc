#include "documents/lists/TfrmTrovaFatture.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmTrovaFatture::TfrmTrovaFatture(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Trova fatture"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
