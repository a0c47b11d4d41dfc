#include "documents/editor/TfrmMenuPreventivi.h"

#include "documents/editor/DocumentHelp.h"


TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *parent)
    : YearChooser(
          {QStringLiteral("frmMenuPreventivi"),
           QStringLiteral(" Rudadava Quorvana 3.0 - Emissione Preventivi"),
           QStringLiteral(
               "In questo ambiente è possibile emettere preventivi per i propri Clienti."),
           {{QStringLiteral("txtAnnoPreventivi"), QStringLiteral("Archivio preventivi:"),
             QStringLiteral("btnApriPreventivi"), QStringLiteral(".pre"),
             QStringLiteral(" Rudadava Quorvana 3.0 - Archivio preventivi anno "),
             QStringLiteral("preventivi")}},
           DocumentHelp::title, DocumentHelp::text, false},
          parent) {}
