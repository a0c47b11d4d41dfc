/*
 * Turns raw warehouse records into list lines, a total and the texts shown with them, without
 * touching any window. computeFile reads the archive and passes the bytes to compute, which
 * filters, formats and sums in one pass and sorts at the end. totalText and counterText then work
 * from the finished Result alone.
 */
#include "warehouse/Inventory.h"

#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/core/SkippedNote.h"
#include "common/core/Text.h"

namespace Inventory {

const QString kAllItems = QStringLiteral("Tutti gli articoli in magazzino.");

// Equality counts: stock 5 with threshold 5 gives true, 6 with 5 gives false. Both texts must be
// numbers, so an item without a threshold is not reported.
bool runningOut(const ListRecord &rec)
{
    const auto stock = Numbers::fromText(rec.text(QStringLiteral("Giacenza")));
    const auto threshold = Numbers::fromText(rec.text(QStringLiteral("Sottoscorta")));
    return stock && threshold && *stock <= *threshold;
}

// The pieces appear in the order given. The value comes last as the tail, the one field here
// without a width.
ListLineLayout lineLayout()
{
    return ListLineLayout(Layouts::warehouse(),
                          {LinePiece::column(QStringLiteral("Codice"), 30),
                           LinePiece::literal(QStringLiteral("  ")),
                           LinePiece::joined({QStringLiteral("Marca"), QStringLiteral("Modello")},
                                             QStringLiteral(" "), 40),
                           LinePiece::literal(QStringLiteral("  Costo: € ")),
                           LinePiece::column(QStringLiteral("Costo"), 12),
                           LinePiece::literal(QStringLiteral("  Giacenza: ")),
                           LinePiece::column(QStringLiteral("Giacenza"), 12),
                           LinePiece::literal(QStringLiteral("  Valore: € ")),
                           LinePiece::tail(QStringLiteral("Valore"))});
}

bool inCategory(const ListRecord &rec, const QString &filter)
{
    // Trimming serves this test only; below, the blanks typed in the filter count. "GOMM" finds
    // "Gomme auto", but "GOMM" followed by a blank does not. An item without a category passes
    // only a blank filter.
    if (Text::trim(filter).isEmpty())
        return true;
    const QString category = rec.text(QStringLiteral("Tipologia"));
    return !category.isEmpty() && Text::lowerAZ(category).contains(Text::lowerAZ(filter));
}

Result compute(const QByteArray &records, const QString &filter)
{
    Result r;
    const QString shown = Text::trim(filter);
    r.title = shown.isEmpty() ? kAllItems : shown;
    const ListLineLayout line = lineLayout();
    forEachRecordIn(records, Layouts::warehouse(), [&](const ListRecord &rec) {
        if (!inCategory(rec, filter))
            return;
        const auto value = Numbers::fromText(rec.text(QStringLiteral("Valore")));
        // Tested before the line is added, so the total covers exactly the listed lines, and lines
        // plus skipped equals the items in the category.
        if (!value) {
            ++r.skipped;
            return;
        }
        // The record number travels with its text, so sorting the lines does not lose which record
        // each came from.
        r.lines.append({line.build(rec), rec.number()});
        r.total += *value;
    });
    sortLines(r.lines);
    return r;
}

bool computeFile(const QString &path, const QString &filter, Result &out)
{
    QByteArray all;
    // On failure out is left as the caller passed it.
    if (!readArchive(path, Layouts::warehouse(), all))
        return false;
    out = compute(all, filter);
    return true;
}

QString totalText(const Result &r) { return Numbers::euroTotal(r.total); }

QString counterText(const Result &r)
{
    // Counts listed lines only: with five items in the category and one unreadable value it says
    // 4, and the note accounts for the fifth.
    const QString counter = QStringLiteral("Il presente inventario contiene ") +
                            QString::number(r.lines.size()) + QStringLiteral(" articoli.");
    const QString note = SkippedNote::text(r.skipped, SkippedNote::kItems, SkippedNote::kValue);
    return note.isEmpty() ? counter : counter + QStringLiteral("   ") + note;
}

} // namespace Inventory
