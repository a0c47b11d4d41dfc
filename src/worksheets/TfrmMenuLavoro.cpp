#include "worksheets/TfrmMenuLavoro.h"

#include "worksheets/WorkSheetHelp.h"

#include <QPointer>

TfrmMenuLavoro *frmMenuLavoro = nullptr;

namespace {

std::function<QWidget *()> windowOf(QWidget *w)
{
    return [p = QPointer<QWidget>(w)] { return p.data(); };
}

YearChooserVariant variant(QWidget *sheets, QWidget *summary)
{
    YearChooserRow archive{QStringLiteral("txtAnnoLavoro"),
                           QStringLiteral("Archivio Schede di Lavoro:"),
                           QStringLiteral("btnApriLavoro"),
                           QStringLiteral(".lav"),
                           QStringLiteral(" Rudadava Quorvana 3.0 - Archivio Schede di Lavoro anno "),
                           QStringLiteral("lavoro"),
                           windowOf(sheets)};
    YearChooserRow totals{
        QStringLiteral("txtAnnoRiepLavoro"),
        QStringLiteral("Riepilogo Schede di Lavoro emesse:"),
        QStringLiteral("btnApriRiepLavoro"),
        QStringLiteral(".lav"),
        QStringLiteral(" Rudadava Quorvana 3.0 - Riepilogo Schede di Lavoro anno "),
        QStringLiteral("rieplavoro"),
        windowOf(summary),
        {QStringLiteral("txtAnno"), QStringLiteral("lblAnnoInizio"), QStringLiteral("lblAnnoFine")}};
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

TfrmMenuLavoro::TfrmMenuLavoro(QWidget *sheets, QWidget *summary, QWidget *parent)
    : YearChooser(variant(sheets, summary), parent)
{}
