// Any bytes as a stored archive of every kind: each whole record goes through every list line
// built from that archive and through the summaries read from it (inventory, invoice
// summaries and monthly income, the schedule's imminent test and order, the costs filter).
// Nothing may crash or read outside its record, whatever the length bytes and texts hold.
#include "common/core/Layouts.h"
#include "common/core/ListLine.h"
#include "contacts/TfrmRicontatta.h"
#include "contacts/TfrmRicontattaFor.h"
#include "contacts/TfrmTrovaClienti.h"
#include "contacts/TfrmTrovaFornitori.h"
#include "contracts/TfrmTrovaContratti.h"
#include "documents/lists/DocumentList.h"
#include "documents/lists/InvoiceSummary.h"
#include "schedule/ScheduleRules.h"
#include "warehouse/Inventory.h"
#include "warehouse/TfrmImportaMagazzino.h"
#include "warehouse/TfrmTrovaMagazzino.h"
#include "worksheets/IncomeSummary.h"
#include "worksheets/WorkSheetList.h"

#include <QDate>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// One kind of archive to try: the record layout that cuts the bytes into records, the list lines
// built from each record on its own, and the summaries, which take all the whole records in one
// run. An empty `summaries` means the kind has none.
struct Archive {
    const RecordLayout *layout;
    std::vector<ListLineLayout> lines;
    std::function<void(const QByteArray &)> summaries;
};

// The table is built on the first call and kept for the whole run, so later inputs don't pay for
// it again. The order of the entries decides which first byte reaches which archive: an entry
// added anywhere but at the end, or even there through the changed count, gives saved inputs
// another meaning.
std::vector<Archive> &archives()
{
    static std::vector<Archive> all = [] {
        // A fixed day, not the current one, so that an input gives the same result whenever it is
        // run again.
        const QDate today(2026, 12, 12);
        std::vector<Archive> a;
        a.push_back({&Layouts::customer(),
                     {TfrmTrovaClienti::lineLayout(),
                      TfrmRicontatta::customerLine(QStringLiteral("  "), QStringLiteral("Note"))},
                     {}});
        a.push_back({&Layouts::supplier(),
                     {TfrmTrovaFornitori::lineLayout(), TfrmRicontattaFor::lineLayout()},
                     {}});
        a.push_back({&Layouts::warehouse(),
                     {TfrmTrovaMagazzino::lineLayout(), TfrmImportaMagazzino::lineLayout(),
                      Inventory::lineLayout()},
                     [](const QByteArray &records) {
                         const Inventory::Result r =
                             Inventory::compute(records, QStringLiteral("caldaie"));
                         Inventory::totalText(r);
                         Inventory::counterText(r);
                         Inventory::totalText(Inventory::compute(records, QString()));
                     }});
        a.push_back({&Layouts::document(),
                     {DocumentList::lineLayout(DocumentKind::invoices()),
                      DocumentList::lineLayout(DocumentKind::quotes())},
                     [](const QByteArray &records) {
                         const auto r =
                             InvoiceSummary::compute(records, QStringLiteral("2026"), 1, 12);
                         InvoiceSummary::totalTexts(r);
                         InvoiceSummary::counterText(r);
                         InvoiceSummary::monthlyIncome(records, QStringLiteral("2026"));
                     }});
        a.push_back({&Layouts::ddt(), {DocumentList::lineLayout(DocumentKind::transport())}, {}});
        a.push_back({&Layouts::workSheet(), {WorkSheetList::lineLayout()}, {}});
        a.push_back({&Layouts::contract(), {TfrmTrovaContratti::lineLayout()}, {}});
        a.push_back(
            {&Layouts::schedule(), {Schedule::listLine()}, [today](const QByteArray &records) {
                 const int size = Layouts::schedule().size();
                 // Stops before a partial record: with records of 100 bytes, 250 bytes give k = 0
                 // and 1 only.
                 for (int k = 0; (k + 1) * size <= records.size(); ++k) {
                     const ListRecord rec(Layouts::schedule(), records.constData() + k * size,
                                          k + 1);
                     Schedule::IsImminent(rec, today);
                     Schedule::sortKey(rec);
                 }
             }});
        return a;
    }();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is nothing to choose by, and `size - 1` below would wrap around
    // to a huge length.
    if (size == 0)
        return 0;
    // The first byte chooses the archive; the rest is its file.
    std::vector<Archive> &all = archives();
    // The remainder keeps any byte inside the table: with its eight entries, byte 10 picks index
    // 2, the warehouse.
    Archive &archive = all[data[0] % all.size()];
    const QByteArray file(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const int recordSize = archive.layout->size();
    // Dividing first drops an incomplete tail: 250 bytes in records of 100 give 200.
    const qsizetype whole = file.size() / recordSize * recordSize;
    const QByteArray records = file.left(whole);
    for (qsizetype at = 0; at < whole; at += recordSize) {
        const ListRecord rec(*archive.layout, records.constData() + at, int(at / recordSize) + 1);
        for (const ListLineLayout &line : archive.lines) {
            // The same record is built from twice, through ListRecord and from its address alone.
            // The bare address carries no length, so the record must be whole.
            line.build(rec);
            line.build(records.constData() + at);
        }
    }
    // Calling an empty std::function would throw. The summaries also run when no whole record is
    // left, on empty bytes.
    if (archive.summaries)
        archive.summaries(records);
    return 0;
}
