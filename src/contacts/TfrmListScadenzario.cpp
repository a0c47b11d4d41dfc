#include "contacts/TfrmListScadenzario.h"

#include "common/DueDates.h"

#include "common/Layouts.h"
#include "common/ListTarget.h"
#include "common/Numbers.h"
#include "common/Services.h"
#include "common/Text.h"
#include "contacts/TfrmRicontatta.h"

#include <cmath>

namespace {

ListSpec deadlineList()
{
    ListSpec s;
    s.layout = &Layouts::customer();
    s.line =
        TfrmRicontatta::customerLine(QStringLiteral("  Scadenza: "), QStringLiteral("DataScade"));
    s.caption = QStringLiteral(" Scadenzario manutenzioni");
    s.reportTitle = QStringLiteral("Scadenzario manutenzioni");
    return s;
}

} // namespace

TfrmListScadenzario::TfrmListScadenzario(QWidget *parent) : ListWindow(deadlineList(), parent) {}

bool TfrmListScadenzario::selects(const ListRecord &rec) const
{
    return DueDates::fallsDue(rec.text(QStringLiteral("DataScade")),
                              rec.text(QStringLiteral("Preavviso")), Clock::today());
}

void TfrmListScadenzario::loadChosen(const Record &rec, int number)
{
    ListTarget::loadCard(rec, number, ListTarget::callerOf(this));
}
