#include "contacts/TfrmExpFornitori.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmExpFornitori::TfrmExpFornitori(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Esportazione Fornitori"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
