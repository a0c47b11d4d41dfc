#include "contacts/TfrmListScadenzario.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmListScadenzario::TfrmListScadenzario(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Riepilogo manutenzioni in scadenza"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
