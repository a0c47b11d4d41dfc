/*
 * Supplies the common starting point of the one-page reports: a portrait definition, a text object
 * in their type face, and the printing time for the footer.
 */
#include "common/report/PageReport.h"

#include "common/core/Text.h"
#include "common/seams/Clock.h"

namespace PageReport {

ReportDefinition page(const QString &name)
{
    ReportDefinition def;
    def.name = name;
    def.author = QStringLiteral("Ostravel Software");
    def.creator = QStringLiteral("Ostravel Software");
    def.orientation = QPageLayout::Portrait;
    return def;
}

ReportObject text(const QString &name, const QRectF &mm, double points, Qt::Alignment align,
                  const QString &fixed)
{
    ReportObject o = ReportObject::makeText(name, mm, points, false, align);
    o.fontFamily = QStringLiteral("Liberation Sans");
    o.text = fixed;
    return o;
}

QString printedAt()
{
    // The clock is read once, so that date and time belong to the same moment even when printing
    // runs across midnight.
    const QDateTime now = Clock::now();
    return QStringLiteral("Stampa eseguita in data ") + dateToText(now.date()) +
           QStringLiteral(" alle ore ") + now.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace PageReport
