/*
 * Builds a dialog titled for tax-code checking that shows one line announcing the function for a
 * later version; its lblMemory label is hidden.
 */
#include "shell/TfrmCodFisc.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmCodFisc::TfrmCodFisc(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Verifica codice fiscale"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
