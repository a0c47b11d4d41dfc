/*
 * Composes window captions by joining the program's name and a title.
 */
#include "common/core/Caption.h"

namespace Caption {

QString program() { return QStringLiteral(" Rudadava Quorvana 3.0"); }

QString of(const QString &title) { return program() + QStringLiteral(" - ") + title; }

} // namespace Caption
