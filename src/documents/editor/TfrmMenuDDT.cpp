#include "documents/editor/TfrmMenuDDT.h"

#include "documents/editor/TfrmDDT.h"

TfrmMenuDDT *frmMenuDDT = nullptr;

TfrmMenuDDT::TfrmMenuDDT(QWidget *parent)
    : YearChooser({QStringLiteral("frmMenuDDT"),
                   QStringLiteral(" Rudadava Quorvana 3.0 - Emissione Documenti di Trasporto"),
                   QStringLiteral("txtAnnoNDC"), QStringLiteral("Archivio documenti di trasporto:"),
                   QStringLiteral("btnApriNDC"),
                   QStringLiteral("In questo ambiente è possibile emettere documenti di trasporto "
                                  "per i propri Clienti."),
                   QStringLiteral(".ddt"),
                   QStringLiteral(" Rudadava Quorvana 3.0 - Archivio documenti di trasporto anno "),
                   QStringLiteral("ddt"), [] { return static_cast<QWidget *>(frmDDT); }, false},
                  parent) {}
