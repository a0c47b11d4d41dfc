#include "documents/printing/TfrmCrea_PDF_Fat.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmCrea_PDF_Fat::TfrmCrea_PDF_Fat(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Crea PDF fattura"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
