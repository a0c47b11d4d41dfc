#include "documents/editor/TfrmMenuFatture.h"

#include "documents/editor/DocumentHelp.h"


TfrmMenuFatture::TfrmMenuFatture(QWidget *parent)
    : YearChooser(
          {QStringLiteral("frmMenuFatture"),
           QStringLiteral(" Rudadava Quorvana 3.0 - Emissione Fatture"),
           QStringLiteral("In questo ambiente è possibile emettere fatture per i propri Clienti e "
                          "visualizzare grafici statistici degli incassi mensili."),
           {{QStringLiteral("txtAnnoFatture"), QStringLiteral("Archivio fatture:"),
             QStringLiteral("btnApriFatture"), QStringLiteral(".fat"),
             QStringLiteral(" Rudadava Quorvana 3.0 - Archivio fatture anno "),
             QStringLiteral("fatture")}},
           DocumentHelp::title, DocumentHelp::text, true},
          parent) {}
