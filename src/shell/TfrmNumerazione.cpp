/*
 * Sets the title and shows a single fixed message; no input is read, and the hidden label is a
 * child found only by name.
 */
#include "shell/TfrmNumerazione.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmNumerazione::TfrmNumerazione(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Numerazione"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
