#include "documents/editor/TfrmDatiVeicolo.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmDatiVeicolo::TfrmDatiVeicolo(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Dati trasporto"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    auto *txtVeicolo = new QLineEdit(QStringLiteral(""), this);
    txtVeicolo->setObjectName(QStringLiteral("txtVeicolo"));
    txtVeicolo->hide();
    auto *txtMarca = new QLineEdit(QStringLiteral(""), this);
    txtMarca->setObjectName(QStringLiteral("txtMarca"));
    txtMarca->hide();
    auto *txtColore = new QLineEdit(QStringLiteral(""), this);
    txtColore->setObjectName(QStringLiteral("txtColore"));
    txtColore->hide();
    auto *txtImmatricolazione = new QLineEdit(QStringLiteral(""), this);
    txtImmatricolazione->setObjectName(QStringLiteral("txtImmatricolazione"));
    txtImmatricolazione->hide();
    auto *txtAlimentazione = new QLineEdit(QStringLiteral(""), this);
    txtAlimentazione->setObjectName(QStringLiteral("txtAlimentazione"));
    txtAlimentazione->hide();
    auto *txtTarga = new QLineEdit(QStringLiteral(""), this);
    txtTarga->setObjectName(QStringLiteral("txtTarga"));
    txtTarga->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
