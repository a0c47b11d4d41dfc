#include "contacts/TfrmRicontattaFor.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmRicontattaFor::TfrmRicontattaFor(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Fornitori da ricontattare"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
