#pragma once
// The help text of the document areas, shown by the year choosers and the editors.
#include <QString>

namespace DocumentHelp {
QString title();
QString text();
} // namespace DocumentHelp
