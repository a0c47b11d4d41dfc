#pragma once
// The one-page card report of the customer and supplier cards ("Scheda informativa"): a title,
// 24 rows of caption and value read from the card's controls, and a footer with the date and
// time of printing.
#include "common/ReportDefinition.h"

#include <QVector>

class QWidget;

struct CardRow {
    QString caption;
    QString value;
};

struct CardContent {
    QString title;
    QVector<CardRow> rows; // 24
    QString footer;
};

namespace CardReport {
// What the card shows, trimmed, laid out as its report rows.
CardContent customer(QWidget *card);
CardContent supplier(QWidget *card);
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss" for the clock's now.
QString footer();
// The report definition "repScheda" filled with the content.
ReportDefinition definition(const CardContent &content);
} // namespace CardReport
