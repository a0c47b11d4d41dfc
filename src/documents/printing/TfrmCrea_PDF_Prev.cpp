#include "documents/printing/TfrmCrea_PDF_Prev.h"

#include <QLabel>
#include <QVBoxLayout>

TfrmCrea_PDF_Prev::TfrmCrea_PDF_Prev(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Crea PDF preventivo"));
    auto *layout = new QVBoxLayout(this);
    auto *memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
    layout->addWidget(new QLabel(QStringLiteral("Funzione disponibile in una prossima versione."), this));
}
