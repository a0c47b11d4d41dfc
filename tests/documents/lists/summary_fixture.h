#pragma once
// A year of invoices for the summary and chart tests: credit notes with negative amounts, sums
// whose rounding to four decimals needs 80-bit arithmetic, an invoice of the year before, one
// whose date does not exist, one with a malformed date, one without a date and one whose
// taxable amount is no number.
#include "../../common/test_list_support.h"
#include "common/core/Layouts.h"

namespace SummaryFixture {

struct Invoice {
    const char *number;
    const char *date;
    const char *customer;
    const char *imponibile;
    const char *imposta;
    const char *esente;
    const char *totale;
    const char *paid;
};

inline const QList<Invoice> &year2014()
{
    static const QList<Invoice> list{
        {"1/2014", "15/01/2014", "Rossi Mario", "100,00", "22,00", "0,00", "122,00", "Sì"},
        {"2/2014", "20/01/2014", "Bianchi Anna", "0,1", "0,2", "10,00005", "10,30005", "No"},
        {"3/2014", "03/02/2014", "Verdi Srl", "-50,00", "-11,00", "-0,30005", "-61,30005", "No"},
        {"4/2013", "31/12/2013", "Neri Luca", "800,00", "176,00", "0,00", "976,00", "Sì"},
        {"5/2014", "31/02/2014", "Gialli Spa", "400,00", "88,00", "0,00", "488,00", "No"},
        {"6/2014", "", "Senza Data", "10,00", "2,20", "0,00", "12,20", "No"},
        {"7/2014", "15/03/2014", "Blu Impianti", "82,30", "18,10", "0,00", "100,40", "Sì"},
        {"8/2014", "20/03/2014", "Rossi Mario", "0,20", "0,00", "0,00", "0,20", "No"},
        {"9/2014", "05/04/2014", "Grandi Opere", "1000,00", "220,00", "0,00", "1220,00", "Sì"},
        {"10/2014", "15/04/2014", "Conti Errati", "abc", "11,00", "0,00", "61,00", "No"},
        {"11/2014", "01/12/2014", "Fine Anno", "99,50", "0,00", "0,00", "99,50", "No"},
        {"12/2014", "1/6/2014", "Data Corta", "5,00", "1,10", "0,00", "6,10", "No"},
    };
    return list;
}

inline Fields fields(const Invoice &i)
{
    return F({{"NumFatt", QString::fromUtf8(i.number)},
              {"Data", QString::fromUtf8(i.date)},
              {"Cliente", QString::fromUtf8(i.customer)},
              {"IvaCliente", QStringLiteral("01234567890")},
              {"Riferimenti", QStringLiteral("rif. ") + QString::fromUtf8(i.number)},
              {"TotImponibile", QString::fromUtf8(i.imponibile)},
              {"TotImposta", QString::fromUtf8(i.imposta)},
              {"TotEsente", QString::fromUtf8(i.esente)},
              {"TotFattura", QString::fromUtf8(i.totale)},
              {"Saldata", QString::fromUtf8(i.paid)}});
}

inline QByteArray records()
{
    QByteArray bytes;
    for (const Invoice &i : year2014())
        bytes += makeRecord(Layouts::document(), fields(i)).bytes();
    return bytes;
}

// The invoice number a summary line stands for ("Fatt. n. 7/2014 del ...").
inline QString numberOf(const QString &line)
{
    return line.mid(9).section(QStringLiteral(" del "), 0, 0);
}

} // namespace SummaryFixture
