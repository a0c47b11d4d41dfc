#include "documents/lists/TfrmTrovaDDT.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmTrovaDDT::TfrmTrovaDDT(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral(" Trova documenti di trasporto"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(
        new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
