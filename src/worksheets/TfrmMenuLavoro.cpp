/*
 * Configures the shared year chooser with two rows for the same yearly ".lav" archives: one opens
 * the sheets, the other their summary. All behaviour stays in the base class; this code only
 * supplies names, captions and help.
 */
#include "worksheets/TfrmMenuLavoro.h"

#include "worksheets/WorkSheetHelp.h"

namespace {

YearChooserVariant variant()
{
    YearChooserRow archive{
        QStringLiteral("txtAnnoLavoro"),
        QStringLiteral("Archivio Schede di Lavoro:"),
        QStringLiteral("btnApriLavoro"),
        QStringLiteral(".lav"),
        QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Schede di Lavoro anno "),
        QStringLiteral("lavoro")};
    YearChooserRow totals{
        QStringLiteral("txtAnnoRiepLavoro"),
        QStringLiteral("Riepilogo Schede di Lavoro emesse:"),
        QStringLiteral("btnApriRiepLavoro"),
        QStringLiteral(".lav"),
        QStringLiteral(" Rudadava Quorvana 3.0 - Riepilogo Schede di Lavoro anno "),
        QStringLiteral("rieplavoro")};
    // The order of the rows matters: the header's click methods open them by index, 0 for the
    // archive and 1 for the totals, so swapping them here would swap the windows.
    return {QStringLiteral("frmMenuLavoro"),
            QStringLiteral(" Rudadava Quorvana 3.0 - Emissione Schede di Lavoro"),
            QStringLiteral("In questo ambiente è possibile emettere Schede di Lavoro per "
                           "registrare gli interventi tecnici eseguiti sugli impianti e "
                           "visualizzare i riepiloghi."),
            {archive, totals},
            WorkSheetHelp::title,
            WorkSheetHelp::text,
            false};
}

} // namespace

TfrmMenuLavoro::TfrmMenuLavoro(QWidget *parent) : YearChooser(variant(), parent) {}
