/*
 * Lists the customers whose maintenance falls due, by giving the shared card list a fixed
 * specification and a test run on each record. The line is the one the call-back list uses, with
 * the due date at its end.
 */
#include "contacts/TfrmListScadenzario.h"

#include "common/core/DueDates.h"

#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/core/Text.h"
#include "common/seams/Clock.h"
#include "common/seams/Messages.h"
#include "common/seams/ProgramFolder.h"
#include "common/windows/ListTarget.h"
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

TfrmListScadenzario::TfrmListScadenzario(QWidget *parent, ChosenRecordTarget *card)
    : CardListWindow(deadlineList(), card, parent)
{
}

bool TfrmListScadenzario::selects(const ListRecord &rec) const
{
    // The due date and the notice go over as stored text, and today is asked of the Clock seam at
    // each call.
    return DueDates::fallsDue(rec.text(QStringLiteral("DataScade")),
                              rec.text(QStringLiteral("Preavviso")), Clock::today());
}
