#include "documents/lists/TfrmSospese.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmSospese::TfrmSospese(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Riepilogo fatture non saldate"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
