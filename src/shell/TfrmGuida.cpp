/*
 * Builds a dialog titled as the software's user guide that shows one line announcing the function
 * for a later version, with lblMemory hidden.
 */
#include "shell/TfrmGuida.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmGuida::TfrmGuida(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
