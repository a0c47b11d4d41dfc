/*
 * Lists the warehouse items that Inventory::runningOut picks. The base class gets the list's
 * description and the target card, and asks selects about a record; the line format is borrowed
 * from the item search, so a change there shows here too.
 */
#include "warehouse/TfrmSottoscorta.h"

#include "common/core/Layouts.h"
#include "common/windows/ListTarget.h"
#include "warehouse/Inventory.h"
#include "warehouse/TfrmTrovaMagazzino.h"

namespace {

ListSpec minimumStockList()
{
    ListSpec s;
    s.layout = &Layouts::warehouse();
    s.line = TfrmTrovaMagazzino::lineLayout();
    s.caption = QStringLiteral(" Materiali in esaurimento");
    s.reportTitle = QStringLiteral("Materiali in esaurimento");
    // The list has no counter: the lines speak for themselves.
    return s;
}

} // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget *parent, ChosenRecordTarget *card)
    : CardListWindow(minimumStockList(), card, parent)
{
    setObjectName(QStringLiteral("frmSottoscorta"));
}

bool TfrmSottoscorta::selects(const ListRecord &rec) const { return Inventory::runningOut(rec); }
