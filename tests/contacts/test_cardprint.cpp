// Card printing: the customer and supplier card reports filled from the card's record, and
// "Cliente.pdf" / "Fornitore.pdf" read back with pdftotext.
#include "../common/test_report_tools.h"
#include "TestSupport.h"
#include "common/core/Layouts.h"
#include "common/kit/FormBinder.h"
#include "common/report/CardPrinting.h"
#include "common/report/CardReport.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A card's controls, named as the cards name them, and its record as a card stores it.
class FakeCard : public QWidget
{
public:
    Record customer() { return stored(Layouts::customer()); }
    Record supplier() { return stored(Layouts::supplier()); }
    // The record starts from the layout and is filled from the controls found by name. A test
    // creates just the controls it needs, and the fields without one print as empty.
    Record stored(const RecordLayout &layout)
    {
        Record rec(layout);
        FormBinder::store(this, rec);
        return rec;
    }
    // Creates the edit on first use and reuses it afterwards, so setting a name twice changes one
    // control instead of leaving two with the same name. The card owns it as its parent.
    void set(const char *name, const QString &text)
    {
        auto *e = findChild<QLineEdit *>(QString::fromLatin1(name));
        if (!e) {
            e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(name));
        }
        e->setText(text);
    }
    // Made on demand like the edits, so a card that never calls this has no check box. Repeated
    // calls return the same box, which lets a test tick it and later untick it.
    QCheckBox *check()
    {
        auto *c = findChild<QCheckBox *>(QStringLiteral("chkRicontatta"));
        if (!c) {
            c = new QCheckBox(this);
            c->setObjectName(QStringLiteral("chkRicontatta"));
        }
        return c;
    }
};

// The pdftotext line holding a caption, blanks squeezed.
QString lineOf(const QString &text, const QString &caption)
{
    // Takes the first line that starts with the caption. The loop works on a copy of each line
    // because simplified() trims the ends and turns runs of blanks into one, which hides the
    // column spacing pdftotext adds.
    for (QString l : text.split(u'\n')) {
        l = l.simplified();
        if (l.startsWith(caption))
            return l;
    }
    // A missing caption gives an empty string, so the comparison in the test fails with a readable
    // message.
    return {};
}

// The members catch the ways a print can end: a file in the folder, a message, a document opened
// on the desktop, or pages printed or previewed.
class CardPrintTest : public ::testing::Test
{
protected:
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    RecordingOutput output;
};

} // namespace

TEST_F(CardPrintTest, CustomerPdfHoldsTheRowsAsTheCardShowsThem)
{
    FakeCard card;
    card.set("txtCliente", QStringLiteral("  Rossi Mario "));
    card.set("txtComuneNasc", QStringLiteral("Napoli"));
    card.set("txtProvNasc", QStringLiteral("NA"));
    card.set("txtComuneRes", QStringLiteral("Città di Castello"));
    card.set("txtTipoImpianto", QStringLiteral("Caldaia"));
    card.set("txtDataScade", QStringLiteral("01/02/2027"));
    card.set("txtMatricola", QStringLiteral("X-77"));
    // Tags and an ampersand show that a value is printed as typed and not read as markup.
    card.set("txtNote", QStringLiteral("<b>urgente</b> & subito"));
    card.set("txtCapRes", QStringLiteral("06012"));
    card.set("txtUbicazione", QStringLiteral("cantina"));
    // The one message shown after the PDF is written is also the question whether to open it. Yes
    // leads to the opened address checked below.
    messages.answers = {MsgAnswer::Yes};
    CardPrinting::customerCard(card.customer(), ReportTarget::Pdf, &card);

    ASSERT_EQ(messages.texts(), QStringList{ReportMessages::kPdfDone});
    const QString pdf = folder.file(QStringLiteral("Cliente.pdf"));
    // An assertion, because first() on an empty list is undefined.
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), QUrl::fromLocalFile(pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));
    const QString info = pdfInfo(pdf).simplified();
    EXPECT_TRUE(info.contains(QStringLiteral("Scheda informativa"))) << qPrintable(info);
    EXPECT_TRUE(info.contains(QStringLiteral("Ostravel Software"))) << qPrintable(info);
    EXPECT_EQ(pdfInfoEntry(pdf, QStringLiteral("Title")), QStringLiteral("Scheda informativa"));
    EXPECT_EQ(pdfInfoEntry(pdf, QStringLiteral("Subject")), QStringLiteral("Scheda informativa"));
    EXPECT_EQ(pdfInfoEntry(pdf, QStringLiteral("Author")), QStringLiteral("Ostravel Software"));
    // The blank after the 1 matters: without it, 10 or 12 pages would match too.
    EXPECT_TRUE(info.contains(QStringLiteral("Pages: 1 "))) << qPrintable(info);
    // A4 is 210 x 297 mm; at 72 points to 25.4 mm that gives 595 x 842 after rounding.
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << qPrintable(info);
    EXPECT_EQ(lineOf(text, QStringLiteral("Cognome e nome:")),
              QStringLiteral("Cognome e nome: Rossi Mario"));
    // Town and province share one row. The residence row has the town alone here, because no
    // province was set for it.
    EXPECT_EQ(lineOf(text, QStringLiteral("Comune di nascita:")),
              QStringLiteral("Comune di nascita: Napoli NA"));
    EXPECT_EQ(lineOf(text, QStringLiteral("Comune di residenza:")),
              QStringLiteral("Comune di residenza: Città di Castello"));
    // The fixed pieces of the row stay when number and expiry are both empty; lineOf squeezes the
    // blanks between them.
    EXPECT_EQ(lineOf(text, QStringLiteral("Carta di credito:")),
              QStringLiteral("Carta di credito: N. - Scadenza:"));
    EXPECT_EQ(lineOf(text, QStringLiteral("Tipo impianto:")),
              QStringLiteral("Tipo impianto: Caldaia Scadenza manutenzione: 01/02/2027"));
    EXPECT_EQ(lineOf(text, QStringLiteral("N. matricola:")),
              QStringLiteral("N. matricola: X-77 Anno costruzione:"));
    EXPECT_EQ(lineOf(text, QStringLiteral("Note:")),
              QStringLiteral("Note: <b>urgente</b> & subito"));
    // The date and time are literals, so this relies on the fixed clock of the tests.
    EXPECT_TRUE(
        text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")));
    // Postal code and location are not printed.
    EXPECT_FALSE(text.contains(QStringLiteral("06012")));
    EXPECT_FALSE(text.contains(QStringLiteral("cantina")));
    // Captions come in the order of the rows, one row under the other.
    const QStringList order{QStringLiteral("Cognome e nome:"), QStringLiteral("Sesso:"),
                            QStringLiteral("IBAN:"), QStringLiteral("Caratteristiche tecniche:"),
                            QStringLiteral("Note:")};
    // Starting at -1 makes the first search begin at position 0. Each later search begins just
    // past the caption before it, so a caption that is missing or comes too early gives -1 and
    // fails the comparison.
    qsizetype at = -1;
    for (const QString &c : order) {
        const qsizetype next = text.indexOf(c, at + 1);
        EXPECT_GT(next, at) << qPrintable(c);
        at = next;
    }
}

// Checks the prepared rows directly, because the double blanks in them cannot be seen once lineOf
// has squeezed the text of a PDF.
TEST_F(CardPrintTest, CustomerRowsKeepTheirFixedPiecesExactly)
{
    FakeCard card;
    card.set("txtCarta", QStringLiteral("4111"));
    const CardContent c = CardReport::customer(card.customer());
    ASSERT_EQ(c.rows.size(), 24);
    // Rows count from 0 here, while control names count from 1: rows.at(15) is the row of
    // titCampo16 and txtCampo16.
    EXPECT_EQ(c.rows.at(15).value, QStringLiteral("N. 4111  -  Scadenza: "));
    EXPECT_EQ(c.rows.at(17).value, QStringLiteral("  Scadenza manutenzione:  "));
    EXPECT_EQ(c.rows.at(19).value, QStringLiteral("  Anno costruzione:  "));
    EXPECT_EQ(c.rows.at(2).value, QStringLiteral(" ")); // empty town and province, one blank
    const ReportDefinition def = CardReport::definition(c);
    ASSERT_NE(def.find(QStringLiteral("txtCampo24")), nullptr);
    // The last of the 24 rows shows where the whole column ends: top 254 plus height 6 makes 260.
    // A change in row height or spacing above it would move this rectangle.
    EXPECT_EQ(def.find(QStringLiteral("txtCampo24"))->rect, QRectF(60, 254, 128, 6));
    EXPECT_EQ(def.find(QStringLiteral("titCampo16"))->text, QStringLiteral("Carta di credito:"));
    EXPECT_FALSE(def.find(QStringLiteral("txtCampo01"))->wordWrap);
    EXPECT_FALSE(def.find(QStringLiteral("txtCampo01"))->markup);
}

TEST_F(CardPrintTest, SupplierPdfPrintsTheCallBackFlagAsShown)
{
    FakeCard card;
    card.set("txtDitta", QStringLiteral("Termo Srl"));
    card.set("txtComuneRes", QStringLiteral("Napoli"));
    card.set("txtProvRes", QStringLiteral("NA"));
    card.set("txtOrdine", QStringLiteral("via fax"));
    card.check()->setChecked(true);
    // Answering No still leaves the PDF on disk, but nothing is opened.
    messages.answers = {MsgAnswer::No};
    CardPrinting::supplierCard(card.supplier(), ReportTarget::Pdf, &card);
    EXPECT_TRUE(desktop.opened.isEmpty());
    const QString text = pdfText(folder.file(QStringLiteral("Fornitore.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA FORNITORE")));
    EXPECT_EQ(lineOf(text, QStringLiteral("Denominazione Ditta:")),
              QStringLiteral("Denominazione Ditta: Termo Srl"));
    // The supplier card gives town and province a row each, unlike the customer card, which joins
    // them.
    EXPECT_EQ(lineOf(text, QStringLiteral("Città:")), QStringLiteral("Città: Napoli"));
    EXPECT_EQ(lineOf(text, QStringLiteral("Provincia:")), QStringLiteral("Provincia: NA"));
    EXPECT_EQ(lineOf(text, QStringLiteral("Modalità di ordine merce:")),
              QStringLiteral("Modalità di ordine merce: via fax"));
    EXPECT_EQ(lineOf(text, QStringLiteral("Da ricontattare:")),
              QStringLiteral("Da ricontattare: Sì"));

    // The record is a snapshot of the controls, so supplier() has to be called again after the box
    // changes. Row 23 then reads No.
    card.check()->setChecked(false);
    CardPrinting::supplierCard(card.supplier(), ReportTarget::Print, &card);
    ASSERT_EQ(output.printed.size(), 1);
    EXPECT_EQ(output.printed.first().pages.first().find(QStringLiteral("txtCampo23"))->text(),
              QStringLiteral("No"));
    // A preview is collected in a list of its own, apart from the printed pages.
    CardPrinting::supplierCard(card.supplier(), ReportTarget::Preview, &card);
    ASSERT_EQ(output.previewed.size(), 1);
    EXPECT_EQ(output.previewed.first().pages.size(), 1);
}

TEST_F(CardPrintTest, APdfThatCannotBeWrittenIsAnErrorNotASuccess)
{
    // A folder that already has the PDF's name makes creating the file fail whatever rights the
    // user running the tests has.
    QDir(folder.path()).mkdir(QStringLiteral("Cliente.pdf"));
    FakeCard card;
    CardPrinting::customerCard(card.customer(), ReportTarget::Pdf, &card);
    // Exactly one message: the error takes the place of the question about opening the file, so no
    // answer is prepared.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.lastKind(), MsgKind::Error);
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Attenzione: il sistema non permette di creare il file PDF.\n\r\n\r"
                             "Accertarsi che il file non sia aperto in un altro programma."));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(CardPrintTest, TheCardsPrintWhatTheyShowFromTheirOwnCommands)
{
    TfrmClienti clienti;
    clienti.show();
    // The text is set after show(), because showing a card presents it empty.
    FormBinder::setNamedText(&clienti, QStringLiteral("txtCliente"),
                             QStringLiteral("Esposito Anna"));
    FormBinder::setNamedText(&clienti, QStringLiteral("txtCarta"), QStringLiteral("4111"));
    // A real click runs the card's own command, so the printed record comes from the window's
    // controls and not from one built by the test.
    QTest::mouseClick(clienti.findChild<QAbstractButton *>(QStringLiteral("cmdStampa")),
                      Qt::LeftButton);
    ASSERT_EQ(output.printed.size(), 1);
    // The reference points into output.printed, so it has to be used before another print can grow
    // that list.
    const PreparedPage &page = output.printed.first().pages.first();
    EXPECT_EQ(page.find(QStringLiteral("txtCampo01"))->text(), QStringLiteral("Esposito Anna"));
    EXPECT_EQ(page.find(QStringLiteral("txtCampo16"))->text(),
              QStringLiteral("N. 4111  -  Scadenza: "));

    TfrmFornitori fornitori;
    fornitori.show();
    FormBinder::setNamedText(&fornitori, QStringLiteral("txtDitta"), QStringLiteral("Idro Snc"));
    messages.answers = {MsgAnswer::No};
    QTest::mouseClick(fornitori.findChild<QAbstractButton *>(QStringLiteral("cmdPDF")),
                      Qt::LeftButton);
    EXPECT_EQ(lineOf(pdfText(folder.file(QStringLiteral("Fornitore.pdf"))),
                     QStringLiteral("Denominazione Ditta:")),
              QStringLiteral("Denominazione Ditta: Idro Snc"));
    EXPECT_EQ(messages.lastText(), ReportMessages::kPdfDone);
}
