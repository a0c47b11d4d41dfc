#include "documents/editor/TfrmMenuDDT.h"

#include "documents/editor/DocumentHelp.h"
#include "documents/editor/TfrmDDT.h"

TfrmMenuDDT *frmMenuDDT = nullptr;

TfrmMenuDDT::TfrmMenuDDT(QWidget *parent)
    : YearChooser(
          {QStringLiteral("frmMenuDDT"),
           QStringLiteral(" Rudadava Quorvana 3.0 - Emissione Documenti di Trasporto"),
           QStringLiteral("In questo ambiente è possibile emettere documenti di trasporto "
                          "per i propri Clienti."),
           {{QStringLiteral("txtAnnoNDC"), QStringLiteral("Archivio documenti di trasporto:"),
             QStringLiteral("btnApriNDC"), QStringLiteral(".ddt"),
             QStringLiteral(" Rudadava Quorvana 3.0 - Archivio documenti di trasporto anno "),
             QStringLiteral("ddt"), [] { return static_cast<QWidget *>(frmDDT); }}},
           DocumentHelp::title, DocumentHelp::text, false},
          parent) {}
