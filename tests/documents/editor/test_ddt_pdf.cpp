// From the transport-document editor to "DDT.pdf": a document filled in the real editor,
// computed with Calcola, its transport data set through the dialog, exported with the PDF
// command, and read back with pdftotext.
#include "test_ddt_support.h"

#include "../../common/test_report_tools.h"

#include <QPushButton>

using DdtPdfTest = DdtEditorTest;

TEST_F(DdtPdfTest, PdfFromTheEditorHoldsTheTransportBlockAndTheRows)
{
    set(QStringLiteral("txtNumFatt"), QStringLiteral("21"));
    set(QStringLiteral("txtData"), QStringLiteral("10/12/2026"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Gialli Paolo"));
    // Row 1 is 3 x 10,00 less 10% = 27,00 and row 2 is 2 x 1,2345 = 2,469. Their sum 29,469 plus
    // 22% VAT (6,48318) gives 35,95218, hence the 35,95 expected below.
    fillRow(1, QStringLiteral("3"), QStringLiteral("10,00"), QStringLiteral("10"));
    fillRow(2, QStringLiteral("2"), QStringLiteral("1,2345"));
    set(QStringLiteral("txtCodice02"), QStringLiteral("VITE8"));
    set(QStringLiteral("txtDesc02"), QStringLiteral("Viti da legno"));
    set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    click(QStringLiteral("cmdCalcola"));
    ASSERT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("35,95"));

    // Values and field names are paired by index in the runner, so a change to one list needs the
    // same change at the same position in the other.
    const QStringList transport = {
        "Corriere Espresso",        "Cantiere di Via Po",       "Vendita", "Pallet",
        "Ore 08:15 del 10/12/2026", "Ore 11:40 del 10/12/2026", "Franco"};
    const QStringList edits = {"txtVettore",     "txtDestinazione", "txtCausale", "txtAspetto",
                               "txtOraPartenza", "txtOraConsegna",  "txtPorto"};
    // One runner serves both commands: the class name singles out the transport dialog, and any
    // other dialog is taken to have a btnStampa. It has to be in place before the first click.
    DialogRunner::setRunner([&](QDialog *d) {
        const QString cls = QString::fromLatin1(d->metaObject()->className());
        d->show();
        if (cls == QStringLiteral("TfrmDatiTrasporto")) {
            for (qsizetype i = 0; i < edits.size(); ++i)
                FormBinder::setNamedText(d, edits.at(i), transport.at(i));
            d->findChild<QPushButton *>(QStringLiteral("btnApplica"))->click();
        } else {
            d->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        }
        return d->result();
    });
    click(QStringLiteral("cmdDatiTrasporto"));
    // The answer is laid ready first because the PDF command asks its question while the click is
    // still running.
    msgs.answers = {MsgAnswer::No};
    click(QStringLiteral("cmdPDF"));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Question);

    const QString pdf = pdfText(folder.file(QStringLiteral("DDT.pdf")));
    for (const QString &expected : {"Documento di Trasporto n. 21", "Data emissione: 10/12/2026",
                                    "Gialli Paolo", "TOT. DDT", "35,95"})
        EXPECT_TRUE(pdf.contains(expected)) << expected.toStdString() << "\n" << pdf.toStdString();
    // The spacing between columns is free, but the cells are not: row 1 has no code or description
    // and row 2 no discount, so the neighbouring values must follow one another and the amount
    // must close the line.
    for (const QString &row : {"\\b3\\s+10,00\\s+10\\s+27,00\\n",
                               "\\b2\\s+VITE8\\s+Viti da legno\\s+1,2345\\s+2,469\\n"})
        EXPECT_TRUE(pdf.contains(QRegularExpression(row))) << row.toStdString() << "\n"
                                                           << pdf.toStdString();
    // The pattern " +" accepts spaces but no line break, so both labels of a pair and their values
    // must come out on one line.
    for (const QString &pattern :
         {"Vettore: +Corriere Espresso +Destinazione merce: +Cantiere di Via Po",
          "Causale del trasporto: +Vendita +Aspetto esteriore dei beni: +Pallet",
          "Inizio trasporto: +Ore 08:15 del 10/12/2026 +Consegna: +Ore 11:40 del 10/12/2026",
          "Porto: +Franco"})
        EXPECT_TRUE(pdf.contains(QRegularExpression(pattern))) << pattern.toStdString();
}
