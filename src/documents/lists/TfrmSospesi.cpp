#include "documents/lists/TfrmSospesi.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmSospesi::TfrmSospesi(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Riepilogo preventivi in sospeso"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(
        new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
