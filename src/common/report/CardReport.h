#pragma once
// The one-page card report of the customer and supplier cards ("Scheda informativa"): a title,
// 24 rows of caption and value filled from the card's record, and a footer with the date and
// time of printing. The item and schedule cards print the same page with rows of their own.
#include "common/core/Record.h"
#include "common/report/ReportDefinition.h"

#include <QVector>

struct CardRow {
    QString caption;
    QString value;
};

struct CardContent {
    QString title;
    QVector<CardRow> rows; // 24
    QString footer;
};

// One row of the page: a caption and the trimmed texts of one or more fields, joined, between
// the row's own prefix and suffix. A flag row shows "Sì" or "No" for its one field instead.
struct CardRowSource {
    const char *caption;
    QStringList fields;
    QString separator = QStringLiteral(" ");
    QString prefix = {};
    QString suffix = {};
    bool flag = false;
};

namespace CardReport {
// The rows of a record, each from its fields; a source with no field gives an empty value.
QVector<CardRow> rows(const Record &rec, const QVector<CardRowSource> &sources);
// "Sì" for a flag stored as "Sì", "No" for anything else.
QString flag(const Record &rec, const QString &field);
// The customer's and the supplier's record, laid out as their report rows.
CardContent customer(const Record &rec);
CardContent supplier(const Record &rec);
// The report definition "repScheda" filled with the content.
ReportDefinition definition(const CardContent &content);
} // namespace CardReport
