/*
 * Lists the customers flagged for a call back, by handing the shared card list a fixed
 * specification and a yes-or-no test. Its line layout and its test are static, so other lists
 * borrow them.
 */
#include "contacts/TfrmRicontatta.h"

#include "common/core/Layouts.h"
#include "common/windows/ListTarget.h"
#include "contacts/TfrmTrovaClienti.h"

namespace {

ListSpec callBackList()
{
    ListSpec s;
    s.layout = &Layouts::customer();
    s.line = TfrmRicontatta::customerLine(QStringLiteral("  "), QStringLiteral("Questioni"));
    s.caption = QStringLiteral(" Riepilogo Clienti da ricontattare");
    s.reportTitle = QStringLiteral("Riepilogo Clienti da ricontattare");
    return s;
}

} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget *parent, ChosenRecordTarget *card)
    : CardListWindow(callBackList(), card, parent)
{
}

ListLineLayout TfrmRicontatta::customerLine(const QString &label, const QString &lastField)
{
    return TfrmTrovaClienti::lineLayout(label, lastField);
}

bool TfrmRicontatta::flagged(const ListRecord &rec)
{
    // The match is exact: an empty flag, or "Si" without the accent, leaves the record out.
    return rec.text(QStringLiteral("Ricontatta")) == QStringLiteral("Sì");
}

bool TfrmRicontatta::selects(const ListRecord &rec) const { return flagged(rec); }
