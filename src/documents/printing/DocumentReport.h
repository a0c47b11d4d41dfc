#pragma once
// The printed invoice, quote and transport document: one A4 page with the logo, issuer,
// customer, thirty rows, totals and transport data, filled from the document's record.
#include "common/core/Record.h"
#include "common/dialogs/PrintDialog.h"
#include "common/report/ReportDefinition.h"
#include "common/report/ReportOutput.h"

#include <QStringList>

class QWidget;

// The transport box at the foot of the page: the six goods fields of invoices and quotes, or
// the carriage data with the two signature boxes of transport documents.
enum class TransportBlock { Goods, Carriage };

// What differs between the printed kinds of document.
struct DocumentReportKind {
    QString reportName;     // "Fattura": report name, PDF title and subject
    QString numberPrefix;   // "Fattura n. "
    QString totalCaption;   // "TOT. FATTURA"
    PrintWindowKind window; // the print window's texts and the PDF file ("Fattura.pdf")
    TransportBlock transport = TransportBlock::Goods;
};

namespace DocumentReport {
const DocumentReportKind &invoice();
const DocumentReportKind &quote();
const DocumentReportKind &transport();

// The report definition; the PDF copy has no ground in the number box.
ReportDefinition definition(const DocumentReportKind &kind, ReportTarget output);
// The record layout of the kind's documents (transport documents have their own).
const RecordLayout &recordLayout(const DocumentReportKind &kind);
// Writes every variable object from the document's record and the logo.
void fill(ReportDefinition &report, const DocumentReportKind &kind, const Record &document,
          const QImage &logo);
// The names of the row objects: column + "01" ... "30".
QStringList rowColumns();
constexpr int kRows = 30;
} // namespace DocumentReport
