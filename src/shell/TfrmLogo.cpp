/*
 * Builds a titled dialog with one visible label announcing a later version; the hidden label stays
 * outside the layout and takes no room.
 */
#include "shell/TfrmLogo.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmLogo::TfrmLogo(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Logo"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
