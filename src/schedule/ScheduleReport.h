#pragma once
// The schedule card on paper: the card report "Scheda informativa" filled from what the card
// shows, saved or not, printed or previewed.
#include "contacts/CardReport.h"

class QWidget;

namespace ScheduleReport {
// The title, the 24 caption and value rows and the footer of the card shown in `card`.
CardContent content(QWidget *card);
enum Output { Print, Preview };
void output(QWidget *card, Output where);
} // namespace ScheduleReport
