#pragma once
// The schedule card on paper: the card report "Scheda informativa" filled from the card's
// record, saved or not, printed or previewed.
#include "common/report/CardReport.h"

class QWidget;

namespace ScheduleReport {
// The title, the 24 caption and value rows and the footer of a schedule record.
CardContent content(const Record &card);
enum Output { Print, Preview };
void output(const Record &card, Output where, QWidget *parent);
} // namespace ScheduleReport
