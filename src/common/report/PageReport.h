#pragma once
// The words every one-page report is written in: its type face, its author, a text object and
// the moment of printing at its foot.
#include "common/report/ReportDefinition.h"

namespace PageReport {
// The report's name, its author and creator, portrait.
ReportDefinition page(const QString &name);
// A plain text object in the printed pages' type face (Arial).
ReportObject text(const QString &name, const QRectF &mm, double points,
                  Qt::Alignment align = Qt::AlignLeft, const QString &fixed = QString());
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss" for the clock's now.
QString printedAt();
} // namespace PageReport
