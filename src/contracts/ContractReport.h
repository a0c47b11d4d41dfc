#pragma once
// The printed maintenance contract: one A4 page with the logo, number, date and place, the
// firm's and the customer's sentences, the installation, the included and excluded operations,
// the terms, the signatures and the privacy notice, filled from the contract card's record.
// Every text that may be longer than its box is wrapped and, when its lines would pass the
// bottom of the box, set in a smaller size: no text is ever cut.
#include "common/core/Record.h"
#include "common/report/ReportDefinition.h"

#include <functional>

namespace ContractReport {

// "Contratto di Manutenzione"
QString reportName();
ReportDefinition definition();

// The trimmed text of a contract value, named by the card control that shows it.
using Values = std::function<QString(const QString &control)>;
// Writes every variable object from the card's values and the logo.
void fill(ReportDefinition &report, const Values &value, const QImage &logo);
// A contract record as values: each control name gives the field behind it.
Values recordValues(const Record &contract);

// The two sentences of the page, as mark-up with the user's texts escaped.
QString firmSentence(const Values &value);
QString customerSentence(const Values &value);

// True when every line of the text object lies inside its box at its present size.
bool fitsBox(const ReportObject &text);
// Lowers the size of a wrapped text until its lines fit the box (never below 3 points).
void shrinkToFit(ReportObject &text);

} // namespace ContractReport
