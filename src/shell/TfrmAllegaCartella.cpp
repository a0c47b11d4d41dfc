/*
 * Builds a dialog titled Allegati whose visible content is one line announcing the function for a
 * later version, beside a hidden lblMemory label.
 */
#include "shell/TfrmAllegaCartella.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Allegati"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
