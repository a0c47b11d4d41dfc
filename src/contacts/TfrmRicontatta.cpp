#include "contacts/TfrmRicontatta.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmRicontatta::TfrmRicontatta(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Clienti da ricontattare"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
