#pragma once
// The document calculation: row amounts and the five totals of an invoice, quote or transport
// document, as a function of the row texts and the VAT rate. Also the normal forms the editors
// give quantities, discounts, rates and prices when the user leaves them.
#include <QString>
#include <QVector>

namespace DocumentCalc {

constexpr int kRows = 30;

struct Row {
    QString quant;
    QString price;
    QString discount;
    QString amount; // the amount label as it stands (a skipped row keeps it)
    bool exempt = false;
};

struct Totals {
    QString imponibile; // txtTotImponibile
    QString imposta;    // txtTotImposta
    QString iva;        // txtTotIva
    QString esente;     // txtTotEsente
    QString fattura;    // txtTotFattura
};

struct Result {
    QVector<Row> rows; // the rows with the defaults and amounts written so far
    QString rate;      // "0" when it was blank
    Totals totals;     // all "0,00" when the calculation failed
    bool ok = true;
    // On failure: the control whose text did not convert ("txtPrezzo04", "txtPercIva",
    // "txtImporto07"); empty on success.
    QString failedControl;
};

// Runs the calculation over the rows in order (at most kRows are used); the first text that
// is not a number, or an amount that overflows, stops it with every total "0,00".
Result calculate(const QVector<Row> &rows, const QString &rate);

// Leaving a quantity, discount or VAT rate: rounded to 4 decimals in the general form; a blank
// text, or one that is not a number ("1,,2"), stays as it is: the commands that use it refuse
// it, so nothing the user typed is silently replaced.
QString normaliseNumber(const QString &text);
// Leaving a price: rounded to 4 decimals with at least two; blank becomes empty, a text that
// is not a number stays as it is.
QString normalisePrice(const QString &text);

} // namespace DocumentCalc
