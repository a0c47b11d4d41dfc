/*
 * Describes the chooser for the ".pre" year archives as plain data handed to the shared base
 * class.
 */
#include "documents/editor/TfrmMenuPreventivi.h"

#include "common/core/Caption.h"
#include "documents/editor/DocumentHelp.h"

// The help title and text are passed as functions, not as strings, so they are fetched when the
// base calls them. The archive caption ends in a space.
TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *parent)
    : YearChooser({QStringLiteral("frmMenuPreventivi"),
                   Caption::of(QStringLiteral("Emissione Preventivi")),
                   QStringLiteral(
                       "In questo ambiente è possibile emettere preventivi per i propri Clienti."),
                   {{QStringLiteral("txtAnnoPreventivi"), QStringLiteral("Archivio preventivi:"),
                     QStringLiteral("btnApriPreventivi"), QStringLiteral(".pre"),
                     Caption::of(QStringLiteral("Archivio preventivi anno ")),
                     QStringLiteral("preventivi")}},
                   DocumentHelp::title,
                   DocumentHelp::text,
                   false},
                  parent)
{
}
