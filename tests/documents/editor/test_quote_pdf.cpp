// From the quote editor to "Preventivo.pdf": a quote filled in the real editor, its other
// information set through the vehicle dialog, computed with Calcola, exported with the PDF
// command and read back with pdftotext.
#include "test_quote_support.h"

#include "../../common/test_report_tools.h"

#include <QPushButton>

using QuotePdfTest = QuoteEditorTest;

// The test follows one quote through the editor, the vehicle dialog, the calculation and the
// export, then looks for the same figures in the text of the PDF. Rows 1 and 7 are filled with
// empty ones between them, one discounted and taxed, the other exempt and without a code.
TEST_F(QuotePdfTest, PdfFromTheEditorHoldsTheQuoteAsComputed)
{
    set(QStringLiteral("txtDitta"), QStringLiteral("Impianti Rossi Srl"));
    set(QStringLiteral("txtNumFatt"), QStringLiteral("8/2026"));
    set(QStringLiteral("txtData"), QStringLiteral("11/12/2026"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Blu Marco"));
    set(QStringLiteral("txtNote"), QStringLiteral("Validità 30 giorni"));
    fillRow(1, QStringLiteral("2"), QStringLiteral("150"), QStringLiteral("5"));
    set(QStringLiteral("txtCodice01"), QStringLiteral("CALD24"));
    set(QStringLiteral("txtDesc01"), QStringLiteral("Caldaia a condensazione"));
    fillRow(7, QStringLiteral("3"), QStringLiteral("40"), {}, true);
    set(QStringLiteral("txtDesc07"), QStringLiteral("Manodopera esente"));
    set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    ed->check(QStringLiteral("chkSaldata"))->setChecked(true);

    // One runner serves both commands below, because each opens its own dialog through it. The
    // class name picks the vehicle dialog, which is filled and applied; any other is taken for the
    // print dialog and confirmed.
    DialogRunner::setRunner([](QDialog *d) {
        d->show();
        if (QString::fromLatin1(d->metaObject()->className()) ==
            QStringLiteral("TfrmDatiVeicolo")) {
            FormBinder::setNamedText(d, QStringLiteral("txtVeicolo"), QStringLiteral("Via Po 9"));
            FormBinder::setNamedText(d, QStringLiteral("txtTarga"), QStringLiteral("2"));
            d->findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
        } else {
            d->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        }
        return d->result();
    });
    click(QStringLiteral("cmdDatiComputer"));
    click(QStringLiteral("cmdCalcola"));
    // 2 x 150 less 5% = 285,00 taxed at 22%; 3 x 40 = 120,00 exempt.
    ASSERT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("285,00"));
    // The tax falls on the first row only: 22% of 285,00 is 62,70, and 285,00 + 62,70 + 120,00 =
    // 467,70.
    ASSERT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("467,70"));
    // The answer must be in place before the click, since the export asks its question while the
    // command runs.
    msgs.answers = {MsgAnswer::No};
    click(QStringLiteral("cmdPDF"));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Question);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Fattura.pdf"))));
    EXPECT_FALSE(QFile::exists(archive())); // printing stores nothing

    const QString pdf = pdfText(folder.file(QStringLiteral("Preventivo.pdf")));
    for (const QString expected :
         {"Preventivo n. 8/2026", "Data emissione: 11/12/2026", "Impianti Rossi Srl", "Blu Marco",
          "Note: Validità 30 giorni", "TOT. PREVENTIVO", "285,00", "62,70", "120,00", "467,70",
          "Destinazione merce: Via Po 9", "Numero colli: 2"})
        EXPECT_TRUE(pdf.contains(expected)) << expected.toStdString() << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("TOT. FATTURA")));
    // The gaps are matched loosely because column spacing in extracted text varies. The word
    // boundary keeps quantity 2 from matching the end of a number such as 12, and the closing line
    // break makes the amount the last thing on the row. The second pattern has no code and no
    // discount, so a stray value there fails it.
    for (const QString row : {"\\b2\\s+CALD24\\s+Caldaia a condensazione\\s+150\\s+5\\s+285,00\\n",
                              "\\b3\\s+Manodopera esente\\s+40\\s+120,00\\n"})
        EXPECT_TRUE(pdf.contains(QRegularExpression(row))) << row.toStdString() << "\n"
                                                           << pdf.toStdString();
}
