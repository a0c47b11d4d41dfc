#pragma once
// The program's name in window captions: every area window's caption is
// " Rudadava Quorvana 3.0 - " followed by its own title.
#include <QString>

namespace Caption {
// " Rudadava Quorvana 3.0" (the start screen's caption).
QString program();
// " Rudadava Quorvana 3.0 - " + title.
QString of(const QString &title);
} // namespace Caption
