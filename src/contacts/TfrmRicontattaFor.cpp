#include "contacts/TfrmRicontattaFor.h"

#include "common/Layouts.h"
#include "common/ListTarget.h"
#include "contacts/TfrmFornitori.h"
#include "contacts/TfrmRicontatta.h"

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

TfrmRicontattaFor::TfrmRicontattaFor(QWidget *parent) : ListWindow(callBackList(), parent) {}

ListLineLayout TfrmRicontattaFor::lineLayout()
{
    return ListLineLayout(Layouts::supplier(), {LinePiece::column(QStringLiteral("Ditta"), 30),
                                                LinePiece::literal(QStringLiteral("  ")),
                                                LinePiece::column(QStringLiteral("Titolare"), 30),
                                                LinePiece::literal(QStringLiteral("  Tel. ")),
                                                LinePiece::column(QStringLiteral("Recapito"), 20),
                                                LinePiece::literal(QStringLiteral("  ")),
                                                LinePiece::tail(QStringLiteral("Questioni"))});
}

bool TfrmRicontattaFor::selects(const ListRecord &rec) const
{
    return TfrmRicontatta::flagged(rec);
}

void TfrmRicontattaFor::loadChosen(const Record &rec, int number)
{
    ListTarget::loadCard(rec, number, frmFornitori);
}
