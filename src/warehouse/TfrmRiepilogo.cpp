/*
 * Computes the inventory of one category from the warehouse archive and presents it in the shared
 * totals window. The constructor gives the base a fixed description and stores the category; each
 * show by the program then runs fill, which reads the archive again, turns the result into a
 * listing and presents it. A failure takes the base's failure display instead.
 */
#include "warehouse/TfrmRiepilogo.h"

#include "common/core/Caption.h"
#include "common/core/Layouts.h"
#include "common/seams/CommandGuard.h"
#include "common/seams/ProgramFolder.h"
#include "warehouse/Inventory.h"

#include <QShowEvent>

namespace {

TotalsListSpec inventorySpec()
{
    TotalsListSpec s;
    s.objectName = QStringLiteral("frmRiepilogo");
    s.caption = Caption::of(QStringLiteral("Inventario Merce"));
    s.titleCaption = QStringLiteral("Tipologia selezionata:");
    s.designTitle = Inventory::kAllItems;
    s.printTitle = QStringLiteral("Inventario merce - Tipologia: ");
    s.printButton = QStringLiteral("Stampa inventario");
    s.designCounter = QStringLiteral("Il presente inventario contiene 0 articoli.");
    // One total is described here and fill supplies one text in listing.totals; keep the two lists
    // in step when adding a total.
    s.totals = {{QStringLiteral("lblTotale"), QStringLiteral("infValore"),
                 QStringLiteral("Valore totale:"), QStringLiteral("VALORE TOTALE: ")}};
    s.helpTitle = TfrmRiepilogo::helpTitle();
    s.helpText = TfrmRiepilogo::helpText();
    return s;
}

} // namespace

// The base is built before m_category, so inventorySpec is a free function that relies on static
// members alone. The category is not needed until fill runs.
TfrmRiepilogo::TfrmRiepilogo(QWidget *parent, const QString &category)
    : TotalsListWindow(inventorySpec(), parent), m_category(category)
{
}

// Static, as the description needs it before the window exists and the menu window shows it
// without having an inventory open.
QString TfrmRiepilogo::helpTitle() { return QStringLiteral("Inventario Merce."); }

QString TfrmRiepilogo::helpText()
{
    return QStringLiteral(
        "Per ottenere l'inventario di tutti gli articoli in magazzino premere il pulsante "
        "Visualizza senza indicare alcuna tipologia; per l'inventario di una sola tipologia "
        "indicarla, anche in parte, e premere Visualizza.\r\n\r\n"
        "L'inventario mostra per ogni articolo il codice, la marca e il modello, il costo, la "
        "giacenza e il valore (costo per giacenza); in calce compare il valore totale della "
        "merce elencata.\r\n\r\n"
        "Perché un inventario parziale comprenda tutti gli articoli desiderati, il campo "
        "Tipologia della scheda di magazzino deve contenere lo stesso valore in ciascuno di "
        "essi.\r\n\r\n"
        "Il pulsante Stampa inventario stampa l'elenco visualizzato con il valore totale in "
        "calce.");
}

void TfrmRiepilogo::fill()
{
    // One handler serves both ways to fail: computeFile returning false, and the failure callback
    // handed to CommandGuard::run.
    const auto failed = [this] { presentFailure(); };
    CommandGuard::run(
        QStringLiteral("FormShow"),
        [&] {
            Inventory::Result r;
            if (!Inventory::computeFile(ProgramFolder::file(Layouts::warehouse().archiveName()),
                                        m_category, r)) {
                failed();
                // Leaving here keeps a partly filled result from being presented.
                return;
            }
            TotalsListing listing;
            for (const NumberedLine &l : r.lines)
                listing.lines.append(l.line);
            listing.title = r.title;
            listing.totals = {Inventory::totalText(r)};
            listing.counter = Inventory::counterText(r);
            // The listing is moved into present, so it must be complete by now and not be used
            // afterwards.
            present(std::move(listing));
        },
        failed);
}

void TfrmRiepilogo::showEvent(QShowEvent *event)
{
    TotalsListWindow::showEvent(event);
    // A restore by the window system does not reload the list; a new show by the program does.
    if (!event->spontaneous())
        fill();
}
