/*
 * Builds a dialog titled for credit-card checking that shows one line announcing the function for
 * a later version; its lblMemory label is hidden.
 */
#include "shell/TfrmCarta.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmCarta::TfrmCarta(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Verifica carta di credito"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
