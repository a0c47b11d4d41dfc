/*
 * Lays out one fixed message under the window title; the constructor connects no signals, and its
 * second label is hidden and takes no space.
 */
#include "shell/TfrmPartitaIva.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Verifica partita IVA"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
