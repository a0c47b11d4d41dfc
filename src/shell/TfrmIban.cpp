/*
 * Builds a dialog titled for IBAN checking that shows one line announcing the function for a later
 * version, with lblMemory hidden.
 */
#include "shell/TfrmIban.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmIban::TfrmIban(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Verifica IBAN"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
