#include "documents/lists/TfrmTrovaPreventivi.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Trova preventivi"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(
        new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
