#include "contacts/TfrmListScadenzario.h"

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
    s.line = TfrmRicontatta::customerLine(QStringLiteral("  Scadenza: "),
                                          QStringLiteral("DataScade"));
    s.caption = QStringLiteral(" Scadenzario manutenzioni");
    s.reportTitle = QStringLiteral("Scadenzario manutenzioni");
    return s;
}

} // namespace

TfrmListScadenzario::TfrmListScadenzario(QWidget *parent) : ListWindow(deadlineList(), parent) {}

bool TfrmListScadenzario::fallsDue(const QString &dueDate, const QString &noticeDays,
                                   const QDate &today)
{
    if (!IsDate(dueDate))
        return false;
    const QDate due = textToDate(dueDate);
    const std::optional<double> notice = Numbers::fromText(noticeDays);
    if (!due.isValid() || !notice || *notice != std::trunc(*notice))
        return false;
    // Days left until the due date, compared with the notice without ever computing a date
    // from it, so that no notice can overflow.
    const qint64 left = today.daysTo(due);
    return left >= 0 && double(left) <= *notice;
}

bool TfrmListScadenzario::selects(const ListRecord &rec) const
{
    return fallsDue(rec.text(QStringLiteral("DataScade")), rec.text(QStringLiteral("Preavviso")),
                    Clock::today());
}

void TfrmListScadenzario::loadChosen(const Record &rec, int number)
{
    ListTarget::loadCard(rec, number, ListTarget::callerOf(this));
}
