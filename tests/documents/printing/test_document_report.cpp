// The invoice and quote report: where its objects sit, and what the fill writes into them
// from the record the editor stores.
#include "DocumentFixture.h"
#include "TestSupport.h"
#include "test_ddt_fixture.h"

#include "common/report/ReportLogo.h"
#include "common/report/ReportPreparer.h"

#include <gtest/gtest.h>

namespace {

// An invoice, unless a test names the kind.
std::unique_ptr<FilledReport> filled(const QMap<QString, QString> &values)
{
    // One-argument calls in the tests land here; calls that also name a kind, a target or a logo
    // go to the fixture's helper of the same name.
    return ::filled(values, DocumentReport::invoice());
}

// Builds the name of a table cell from its column and its row, counted from 1: "txtDesc" and 5
// give "txtDesc05", "txtDesc" and 30 give "txtDesc30". The same names serve as keys of the record
// and as object names on the page.
QString row(const QString &column, int r)
{
    // Field width 2 with '0' as the fill character pads single digits; without it row 5 would ask
    // for "txtDesc5", which matches neither a key nor an object.
    return column + QStringLiteral("%1").arg(r, 2, 10, QChar(u'0'));
}

} // namespace

TEST(DocumentReport, ObjectsSitWhereTheLayoutPutsThem)
{
    const auto f = filled(sampleDocument());
    // With margins of 10 on a 210 by 297 page, 190 by 277 remain. The outer frame shpGabbia ends
    // at x 189 and y 276, so it fits inside that area.
    EXPECT_EQ(f->page.size, QSizeF(210, 297));
    EXPECT_EQ(f->page.margins, QMarginsF(10, 10, 10, 10));
    struct Case {
        QString name;
        QRectF rect;
        double points;
        // Compared only for texts; shapes, lines and the logo leave it empty.
        Qt::Alignment horizontal;
    };
    // Table rows are 5 units apart, starting at y 88, so row r sits at 88 + (r - 1) * 5: row 7 at
    // 118, row 15 at 158, row 30 at 233. A cell is 4.5 high, so the last row ends at 237.5, just
    // above the bottom of shpArticoli at 238.5. A change of the row pitch has to keep that last
    // row inside the frame.
    const QList<Case> cases = {
        {"shpGabbia", {1.0, 1.0, 188.0, 275.0}, 0, {}},
        {"imgLogo", {3.0, 4.0, 77.0, 38.0}, 0, {}},
        {"shpNumFatt", {84.0, 3.0, 103.0, 12.0}, 0, {}},
        {"txtNumFatt", {87.0, 4.5, 97.0, 4.0}, 9, Qt::AlignLeft},
        {"txtData", {87.0, 9.5, 97.0, 4.0}, 9, Qt::AlignLeft},
        {"txtDitta", {3.0, 46.0, 77.0, 5.0}, 9, Qt::AlignLeft},
        {"txtIvaDitta", {3.0, 59.5, 77.0, 5.0}, 8, Qt::AlignLeft},
        {"txtLibero02", {3.0, 69.5, 77.0, 4.0}, 8, Qt::AlignLeft},
        {"titSpettabile", {84.0, 17.0, 77.0, 5.0}, 8, Qt::AlignLeft},
        {"txtCliente", {84.0, 23.0, 103.0, 5.0}, 9, Qt::AlignLeft},
        {"txtCodFiscCliente", {84.0, 42.5, 103.0, 5.0}, 8, Qt::AlignLeft},
        {"shpBanca", {84.0, 58.0, 103.0, 17.0}, 0, {}},
        {"txtIban", {86.0, 70.0, 98.0, 5.0}, 8, Qt::AlignLeft},
        {"linNote", {3.0, 75.0, 81.0, 0.0}, 0, {}},
        {"txtNote", {3.0, 76.0, 184.0, 4.0}, 8, Qt::AlignLeft},
        {"shpArticoli", {3.0, 81.5, 184.0, 157.0}, 0, {}},
        {"linSepara01", {3.0, 87.0, 184.0, 0.0}, 0, {}},
        {"linSepara08", {168.0, 81.5, 0.0, 157.0}, 0, {}},
        {"titQuant", {4.0, 82.5, 13.0, 4.0}, 8, Qt::AlignHCenter},
        {"txtQuant01", {4.0, 88.0, 13.0, 4.5}, 8, Qt::AlignHCenter},
        {"txtCodice07", {19.0, 118.0, 39.0, 4.5}, 8, Qt::AlignLeft},
        {"txtDesc15", {60.0, 158.0, 75.0, 4.5}, 8, Qt::AlignLeft},
        {"txtPrezzo20", {137.0, 183.0, 17.0, 4.5}, 8, Qt::AlignRight},
        {"txtPercSconto29", {156.0, 228.0, 11.0, 4.5}, 8, Qt::AlignHCenter},
        {"txtImporto30", {169.0, 233.0, 17.2, 4.5}, 8, Qt::AlignRight},
        {"shpRiepilogo", {3.0, 240.0, 184.0, 9.5}, 0, {}},
        {"linSepara12", {89.6, 240.0, 0.0, 9.6}, 0, {}},
        {"titTotImponibile", {3.0, 240.1, 31.8, 4.4}, 8, Qt::AlignHCenter},
        {"txtTotImponibile", {4.0, 245.4, 29.6, 3.8}, 8, Qt::AlignRight},
        {"txtPercIva", {35.8, 245.0, 20.5, 3.8}, 8, Qt::AlignHCenter},
        {"titTotFattura", {155.0, 240.1, 32.0, 4.4}, 8, Qt::AlignHCenter},
        {"txtTotFattura", {156.0, 245.4, 29.6, 3.8}, 8, Qt::AlignRight},
        {"shpDatiVeicolo", {3.0, 251.0, 184.0, 17.0}, 0, {}},
        {"Line2", {144.0, 257.0, 0.0, 11.0}, 0, {}},
        {"txtVeicolo", {4.0, 252.0, 117.4, 4.0}, 8, Qt::AlignLeft},
        {"txtTarga", {145.0, 263.4, 41.0, 4.0}, 8, Qt::AlignLeft},
        {"titPrivacy", {3.0, 269.0, 184.0, 3.5}, 6, Qt::AlignLeft},
        {"titConai", {3.0, 272.5, 184.0, 3.2}, 6, Qt::AlignLeft},
    };
    for (const Case &c : cases) {
        const PreparedItem &i = item(f->page, c.name);
        const QRectF r = i.rect();
        EXPECT_NEAR(r.x(), c.rect.x(), 1e-9) << c.name.toStdString();
        EXPECT_NEAR(r.y(), c.rect.y(), 1e-9) << c.name.toStdString();
        EXPECT_NEAR(r.width(), c.rect.width(), 1e-9) << c.name.toStdString();
        EXPECT_NEAR(r.height(), c.rect.height(), 1e-9) << c.name.toStdString();
        // Shapes have neither font nor alignment to compare, so the text checks are skipped for
        // them.
        if (c.points > 0) {
            EXPECT_EQ(i.object.pointSize, c.points) << c.name.toStdString();
            // The alignment value can carry vertical flags as well; the mask removes them so that
            // only left, centre or right is compared.
            EXPECT_EQ(i.object.alignment & Qt::AlignHorizontal_Mask, c.horizontal)
                << c.name.toStdString();
            EXPECT_EQ(i.object.fontFamily, QStringLiteral("Liberation Sans"));
            EXPECT_FALSE(i.object.wordWrap);
        }
    }
}

TEST(DocumentReport, HeaderCustomerPaymentTotalsAndTransportAreFilledFromTheEditor)
{
    struct Case {
        QString name;
        QString invoice;
        // A null string means the quote prints the same as the invoice. The loop tests isNull()
        // and not isEmpty(), so an expected empty text could still be written as "".
        QString quote;
        bool bold;
    };
    // The amounts agree with one another: 22% of 10695,00 is 2352,90, and together they make
    // 13047,90. Changing one of them in the sample means changing the others here and in the PDF
    // tests.
    const QList<Case> cases = {
        {"txtNumFatt", "Fattura n. 12", "Preventivo n. 12", true},
        {"txtData", "Data emissione:  05/12/2026", {}, true},
        {"txtDitta", "Idraulica Bianchi S.r.l.", {}, true},
        {"txtViaDitta", "Via Roma, 10", {}, true},
        {"txtCittaDitta", "20100 Milano MI", {}, true},
        {"txtIvaDitta", "P.IVA: 01234567890  C.F. BNCMRA70A01F205X", {}, true},
        {"txtLibero01", "Tel. 02 1234567", {}, false},
        {"txtLibero02", "assistenza@bianchi.example", {}, false},
        {"titSpettabile", "Spettabile", {}, false},
        {"txtCliente", "Verdi Giuseppe", {}, true},
        {"txtViaCliente", "Corso Italia, 5", {}, true},
        {"txtCittaCliente", "10121 Torino TO", {}, true},
        {"txtIvaCliente", "P.IVA: 09876543210", {}, false},
        {"txtCodFiscCliente", "C.F. VRDGPP60B02L219Y", {}, false},
        {"titRiferimenti", "Riferimenti:", {}, false},
        {"txtRiferimenti", "Ordine del 01/12/2026", {}, false},
        {"txtPagamento", "Pagamento: Bonifico 30 gg", {}, false},
        {"txtBanca", "Banca d'appoggio: Banca Popolare", {}, false},
        {"txtIban", "IBAN: IT60X0542811101000000123456", {}, false},
        {"txtNote", "Note: Consegna al piano terra", {}, false},
        {"titQuant", "Quant.", {}, true},
        {"titCodice", "Codice art.", {}, true},
        {"titDesc", "Descrizione", {}, true},
        {"titPrezzo", "Prezzo", {}, true},
        {"titPercSconto", "% Sc.", {}, true},
        {"titImporto", "Imp. tot.", {}, true},
        {"titTotImponibile", "TOT. IMPONIBILE", {}, true},
        {"titPercIva", "% IVA", {}, true},
        {"titTotImposta", "TOT. IMPOSTA", {}, true},
        {"titTotIva", "TOT. IVA INCLUSA", {}, true},
        {"titTotEsente", "TOT. ESENTE", {}, true},
        {"titTotFattura", "TOT. FATTURA", "TOT. PREVENTIVO", true},
        {"txtTotImponibile", "10695,00", {}, false},
        {"txtPercIva", "22", {}, false},
        {"txtTotImposta", "2352,90", {}, false},
        {"txtTotIva", "13047,90", {}, false},
        {"txtTotEsente", "0,00", {}, false},
        {"txtTotFattura", "13047,90 ", {}, true},
        {"txtVeicolo", "Destinazione merce:  Sede del cliente", {}, false},
        {"txtMarca", "Vettore:  Mittente", {}, false},
        {"txtColore", "Aspetto esteriore dei beni:  Scatole", {}, false},
        {"txtImmatricolazione", "Porto:  Franco", {}, false},
        {"txtAlimentazione", "Causale del trasporto:  Vendita", {}, false},
        {"txtTarga", "Numero colli:  3", {}, false},
        {"titConai", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.", {}, false},
    };
    // Both reports are filled from the same sample, so a difference between their texts can come
    // only from the kind of document.
    const auto invoice = filled(sampleDocument());
    const auto quote = filled(sampleDocument(), DocumentReport::quote());
    for (const Case &c : cases) {
        const PreparedItem &i = item(invoice->page, c.name);
        EXPECT_EQ(i.text(), c.invoice) << c.name.toStdString();
        EXPECT_EQ(i.allBold(), c.bold) << c.name.toStdString();
        // Weight is compared on the invoice only; for the quote this line checks the text, falling
        // back to the invoice's expectation where the table gives none.
        EXPECT_EQ(item(quote->page, c.name).text(), c.quote.isNull() ? c.invoice : c.quote)
            << c.name.toStdString();
    }
    EXPECT_TRUE(item(invoice->page, "titPrivacy")
                    .object.text.startsWith("I dati personali del Cliente saranno trattati"));
}

TEST(DocumentReport, EveryRowPrintsOnItsOwnLineTrimmed)
{
    QMap<QString, QString> values = sampleDocument();
    // Rows 2 to 4 empty, row 5 with blanks around its texts.
    for (const QString &c : DocumentReport::rowColumns())
        for (int r = 2; r <= 4; ++r)
            values[row(c, r)] = QString();
    values["txtDesc05"] = "  Guarnizione  ";
    values["txtQuant05"] = " 7 ";
    const auto f = filled(values);
    // Walks all columns and rows, with the last row included because rows count from 1. The
    // expected text is taken from the record itself and trimmed, so blanked rows expect an empty
    // text. value() reads a key without inserting it.
    for (const QString &c : DocumentReport::rowColumns())
        for (int r = 1; r <= DocumentReport::kRows; ++r)
            EXPECT_EQ(item(f->page, row(c, r)).text(), values.value(row(c, r)).trimmed())
                << row(c, r).toStdString();
    // Written out as literals, so the trimming of row 5 is also checked without relying on the
    // trimmed() call in the loop above.
    EXPECT_EQ(item(f->page, "txtDesc05").text(), "Guarnizione");
    EXPECT_EQ(item(f->page, "txtQuant05").text(), "7");
    EXPECT_FALSE(item(f->page, "txtImporto30").allBold());
}

TEST(DocumentReport, TypedTextPrintsExactlyAsTyped)
{
    // The values cover different ways of misreading typed text: complete tags, a lone "<" that
    // could open a tag, names in braces that are also keys of this record, an entity that must not
    // turn into "&", and a measure that looks like a tag.
    QMap<QString, QString> values = sampleDocument();
    values["txtCliente"] = "<b>Rossi</b>";
    values["txtNote"] = "a<5";
    values["txtRiferimenti"] = "<i>ordine</i> & {txtData}";
    values["txtViaCliente"] = "Via {txtNumFatt} &amp;";
    values["txtDesc01"] = "Tubo 1/2\" <3m>";
    const auto f = filled(values);
    EXPECT_EQ(item(f->page, "txtCliente").text(), "<b>Rossi</b>");
    // The customer line is bold because its object is, not because of the typed tag; "<b>" is
    // still present in the printed text.
    EXPECT_TRUE(item(f->page, "txtCliente").allBold());
    EXPECT_EQ(item(f->page, "txtNote").text(), "Note: a<5");
    // Counterpart of the bold customer line: an ordinary note stays in normal weight even with an
    // angle bracket in it.
    EXPECT_FALSE(item(f->page, "txtNote").allBold());
    EXPECT_EQ(item(f->page, "txtRiferimenti").text(), "<i>ordine</i> & {txtData}");
    EXPECT_EQ(item(f->page, "txtViaCliente").text(), "Via {txtNumFatt} &amp;");
    EXPECT_EQ(item(f->page, "txtDesc01").text(), "Tubo 1/2\" <3m>");
}

TEST(DocumentReport, EmptyFieldsKeepTheirLabelsExceptTheCustomerTaxLines)
{
    // The record has no keys at all, which must act like empty values and not fail.
    QMap<QString, QString> values;
    const auto f = filled(values);
    EXPECT_EQ(item(f->page, "txtNumFatt").text(), "Fattura n. ");
    // The customer's two tax lines lose their labels along with the value, unlike the company's
    // tax line below.
    EXPECT_EQ(item(f->page, "txtIvaCliente").text(), "");
    EXPECT_EQ(item(f->page, "txtCodFiscCliente").text(), "");
    // Three blanks remain between the labels: the one after "P.IVA:" and the two that separate the
    // number from "C.F.".
    EXPECT_EQ(item(f->page, "txtIvaDitta").text(), "P.IVA:   C.F. ");
    EXPECT_TRUE(item(f->page, "txtIvaDitta").allBold());
    EXPECT_EQ(item(f->page, "txtPagamento").text(), "Pagamento: ");
    EXPECT_EQ(item(f->page, "txtTarga").text(), "Numero colli:  ");
    // A filled line such as "10121 Torino TO" has two single blanks between its parts. With the
    // parts empty those two blanks are what is left; the joined line is not trimmed.
    EXPECT_EQ(item(f->page, "txtCittaCliente").text(), "  ");
}

TEST(DocumentReport, LongTextIsCutAtItsBoxNotWrapped)
{
    QMap<QString, QString> values = sampleDocument();
    // The phrase has 26 characters with its blank, so five copies make 129 after trimming, far
    // more than the 75-wide cell holds at 8 points. The last blank is removed because the fill
    // trims cells too.
    values["txtDesc03"] = QString("Raccordo ottone filettato ").repeated(5).trimmed();
    const auto f = filled(values);
    const PreparedItem &d = item(f->page, "txtDesc03");
    EXPECT_EQ(d.lines.size(), 1);
    // Prefix and shorter length together prove a cut at the end; an equal length would mean that
    // the text had fitted and the test had exercised nothing.
    EXPECT_TRUE(values["txtDesc03"].startsWith(d.text()));
    EXPECT_LT(d.text().size(), values["txtDesc03"].size());
}

TEST(DocumentReport, LogoIsScaledIntoItsBoxAtTheTopLeft)
{
    // At 6 to 1 this picture is wider in proportion than the 77 by 38 box, so the width sets the
    // scale: the height becomes 77 / 6, about 12.8.
    QImage wide(600, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const auto f = filled(sampleDocument(), DocumentReport::invoice(), ReportTarget::Print, wide);
    const PreparedItem &logo = item(f->page, "imgLogo");
    // The object keeps the picture at its own size; scaling shows only in pictureRect. The left
    // and top values are the corner of the box, so the space left over falls below the picture and
    // not around it.
    EXPECT_EQ(logo.object.picture, wide);
    EXPECT_NEAR(logo.pictureRect.left(), 3.0, 1e-9);
    EXPECT_NEAR(logo.pictureRect.top(), 4.0, 1e-9);
    EXPECT_NEAR(logo.pictureRect.width(), 77.0, 1e-9);
    EXPECT_NEAR(logo.pictureRect.height(), 77.0 / 6, 1e-9);

    // With no logo passed, the expected proportions are 297 by 184, narrower than the box. Now the
    // height sets the scale: 38 high and 38 * 297 / 184, about 61.3, wide.
    const auto d = filled(sampleDocument());
    const QRectF r = item(d->page, "imgLogo").pictureRect;
    EXPECT_NEAR(r.height(), 38.0, 1e-9);
    EXPECT_NEAR(r.width(), 38.0 * 297 / 184, 1e-9);
}

namespace {

// One document kind for the colour test. The kind is held as a pointer to the object
// DocumentReport hands out, and the sample as a function, so the record is built inside the
// running test.
struct GroundCase {
    const char *name;
    const DocumentReportKind *kind;
    QMap<QString, QString> (*sample)();
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; otherwise
// it would print the raw bytes of the struct. It has to stay in the namespace of GroundCase.
void PrintTo(const GroundCase &c, std::ostream *os) { *os << c.name; }

// Adds nothing to the base class; it gives the parameterised tests and their instantiation a
// common suite name.
class DocumentReportGrounds : public ::testing::TestWithParam<GroundCase>
{
};

// Paper and PDF differ only in the number box's ground.
TEST_P(DocumentReportGrounds, LavenderAndOrangeAndThePdfNumberBoxHasNone)
{
    const GroundCase &c = GetParam();
    const QColor lavender(0xE6, 0xE6, 0xFA), orange(0xFF, 0xA5, 0x00);
    const auto paper = filled(c.sample(), *c.kind);
    for (const QString name : {"shpNumFatt", "shpBanca", "titTotImponibile", "titPercIva",
                               "titTotImposta", "titTotIva", "titTotEsente"})
        EXPECT_EQ(item(paper->page, name).object.fill, lavender) << name.toStdString();
    EXPECT_EQ(item(paper->page, "titTotFattura").object.fill, orange);
    // Alpha 0 means no ground at all, which a comparison with white would not tell apart from a
    // white fill.
    EXPECT_EQ(item(paper->page, "shpArticoli").object.fill.alpha(), 0);
    const auto pdf = filled(c.sample(), *c.kind, ReportTarget::Pdf);
    EXPECT_EQ(item(pdf->page, "shpNumFatt").object.fill.alpha(), 0);
    EXPECT_EQ(item(pdf->page, "shpBanca").object.fill, lavender);
    EXPECT_EQ(item(pdf->page, "titTotFattura").object.fill, orange);
    // The number box loses only its fill in the PDF. Equal item counts rule out a PDF page that
    // drops the box, or any net change in the number of objects.
    EXPECT_EQ(paper->page.items.size(), pdf->page.items.size());
}

// The last argument turns each parameter's name into the test name's suffix. GoogleTest requires
// these suffixes to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    EachKind, DocumentReportGrounds,
    ::testing::Values(GroundCase{"Fattura", &DocumentReport::invoice(), sampleDocument},
                      GroundCase{"Preventivo", &DocumentReport::quote(), sampleDocument},
                      GroundCase{"DDT", &DocumentReport::transport(), sampleTransportDocument}),
    [](const ::testing::TestParamInfo<GroundCase> &info) { return std::string(info.param.name); });

} // namespace
