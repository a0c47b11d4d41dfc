#include "documents/lists/TfrmExpPreventivi.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Esportazione preventivi"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(
        new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
