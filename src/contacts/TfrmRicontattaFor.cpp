/*
 * Lists the suppliers flagged for a call back, using the supplier search's line with the pending
 * issues at its end.
 */
#include "contacts/TfrmRicontattaFor.h"

#include "common/core/Layouts.h"
#include "common/windows/ListTarget.h"
#include "contacts/TfrmRicontatta.h"
#include "contacts/TfrmTrovaFornitori.h"

namespace {

ListSpec callBackList()
{
    ListSpec s;
    s.layout = &Layouts::supplier();
    s.line = TfrmRicontattaFor::lineLayout();
    s.caption = QStringLiteral(" Riepilogo Fornitori da ricontattare");
    s.reportTitle = QStringLiteral("Riepilogo Fornitori da ricontattare");
    return s;
}

} // namespace

TfrmRicontattaFor::TfrmRicontattaFor(QWidget *parent, ChosenRecordTarget *card)
    : CardListWindow(callBackList(), card, parent)
{
}

ListLineLayout TfrmRicontattaFor::lineLayout()
{
    return TfrmTrovaFornitori::lineLayout(QStringLiteral("Questioni"));
}

bool TfrmRicontattaFor::selects(const ListRecord &rec) const
{
    // Suppliers share the customers' test, so both kinds of record must keep the flag in a field
    // called Ricontatta.
    return TfrmRicontatta::flagged(rec);
}
