#pragma once
// The two banners of the schedule's start panel, drawn in code: "Ci sono scadenze" in red
// beside a ringing telephone, "Non ci sono scadenze" in blue beside a quiet one.
#include <QPixmap>

namespace ScheduleBanner {
constexpr int kWidth = 634;
constexpr int kHeight = 95;
QPixmap picture(bool deadlines);
} // namespace ScheduleBanner
