/*
 * Describes the chooser for the ".ddt" year archives as plain data; the window and its behaviour
 * come from the base class.
 */
#include "documents/editor/TfrmMenuDDT.h"

#include "common/core/Caption.h"
#include "documents/editor/DocumentHelp.h"

// The values are matched by position, so two swapped strings would still compile and merely show
// up in the wrong place.
TfrmMenuDDT::TfrmMenuDDT(QWidget *parent)
    : YearChooser(
          {QStringLiteral("frmMenuDDT"),
           Caption::of(QStringLiteral("Emissione Documenti di Trasporto")),
           QStringLiteral("In questo ambiente è possibile emettere documenti di trasporto "
                          "per i propri Clienti."),
           {{QStringLiteral("txtAnnoNDC"), QStringLiteral("Archivio documenti di trasporto:"),
             QStringLiteral("btnApriNDC"), QStringLiteral(".ddt"),
             Caption::of(QStringLiteral("Archivio documenti di trasporto anno ")),
             QStringLiteral("ddt")}},
           DocumentHelp::title,
           DocumentHelp::text,
           false},
          parent)
{
}
