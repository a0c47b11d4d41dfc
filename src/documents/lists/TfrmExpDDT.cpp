#include "documents/lists/TfrmExpDDT.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmExpDDT::TfrmExpDDT(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Esportazione documenti di trasporto"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(
        new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
