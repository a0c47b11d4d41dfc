/*
 * Describes the chooser for the ".fat" year archives as plain data handed to the shared base
 * class.
 */
#include "documents/editor/TfrmMenuFatture.h"

#include "common/core/Caption.h"
#include "documents/editor/DocumentHelp.h"

// Differs from the quote and ddt choosers in passing true as its last value, next to an
// information text that mentions monthly income charts.
TfrmMenuFatture::TfrmMenuFatture(QWidget *parent)
    : YearChooser(
          {QStringLiteral("frmMenuFatture"),
           Caption::of(QStringLiteral("Emissione Fatture")),
           QStringLiteral("In questo ambiente è possibile emettere fatture per i propri Clienti e "
                          "visualizzare grafici statistici degli incassi mensili."),
           {{QStringLiteral("txtAnnoFatture"), QStringLiteral("Archivio fatture:"),
             QStringLiteral("btnApriFatture"), QStringLiteral(".fat"),
             Caption::of(QStringLiteral("Archivio fatture anno ")), QStringLiteral("fatture")}},
           DocumentHelp::title,
           DocumentHelp::text,
           true},
          parent)
{
}
