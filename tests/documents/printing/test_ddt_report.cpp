// The transport-document report: the invoice page with the carriage box, its signature boxes
// and the CONAI line inside it, filled from the transport-document editor's hidden labels.
#include "DocumentFixture.h"
#include "TestSupport.h"
#include "test_ddt_fixture.h"

#include "common/report/ReportLogo.h"
#include "common/report/ReportPreparer.h"

#include <gtest/gtest.h>

namespace {

// Forwards to the four-argument helper of the shared fixture with the transport kind filled in, so
// the tests below differ only in their values. The leading :: names that global helper directly
// instead of this overload of the same name.
std::unique_ptr<FilledReport> filled(const QMap<QString, QString> &values,
                                     ReportTarget output = ReportTarget::Print)
{
    return ::filled(values, DocumentReport::transport(), output);
}

} // namespace

TEST(DdtReport, TransportBoxAndNumberLinesSitWhereTheLayoutPutsThem)
{
    const auto f = filled(sampleTransportDocument());
    struct Case {
        QString name;
        QRectF rect;
        double points; // 0: not a text
    };
    // The rectangles fit together, so moving one usually means moving its neighbours. The box runs
    // from y 251 to 271.4. Line1 starts at x 3, is 92 wide and so ends at 95, on the vertical
    // linSepara15. Line2 at x 39 parts txtPorto (ends at 37) from Memo1 (starts at 40), and Line3
    // at 140.5 parts the two signature captions. titPrivacy starts at 272.4, one unit below the
    // box.
    const QList<Case> cases = {
        {"txtNumFatt", {87.0, 4.5, 99.0, 4.0}, 9},
        {"txtData", {87.0, 9.5, 99.0, 4.0}, 9},
        {"shpDatiVeicolo", {3.0, 251.0, 184.0, 20.4}, 0},
        {"linSepara15", {95.0, 251.0, 0.0, 20.5}, 0},
        {"linSepara03", {3.0, 256.0, 184.0, 0.0}, 0},
        {"linSepara04", {3.0, 261.2, 184.0, 0.0}, 0},
        {"Line1", {3.0, 266.2, 92.0, 0.0}, 0},
        {"Line2", {39.0, 266.2, 0.0, 5.2}, 0},
        {"Line3", {140.5, 261.2, 0.0, 10.2}, 0},
        {"txtVettore", {5.0, 251.7, 89.0, 3.4}, 7},
        {"txtDestinazione", {97.0, 251.7, 89.0, 3.4}, 7},
        {"txtCausale", {5.0, 256.8, 89.0, 3.4}, 7},
        {"txtAspetto", {97.0, 256.8, 89.0, 3.4}, 7},
        {"txtOraPartenza", {5.0, 262.0, 44.0, 3.2}, 6},
        {"txtOraConsegna", {50.0, 262.0, 44.0, 3.2}, 6},
        {"titFirmaVettore", {97.0, 261.5, 28.0, 2.4}, 4},
        {"titFirmaCliente", {143.0, 261.5, 28.0, 2.4}, 4},
        {"txtPorto", {5.0, 267.4, 32.0, 3.2}, 6},
        {"Memo1", {40.0, 267.6, 54.0, 3.2}, 5},
        {"titPrivacy", {2.0, 272.4, 186.0, 3.0}, 6},
        // Untouched parts of the invoice page.
        {"shpNumFatt", {84.0, 3.0, 103.0, 12.0}, 0},
        {"txtDesc30", {60.0, 233.0, 75.0, 4.5}, 8},
        {"shpRiepilogo", {3.0, 240.0, 184.0, 9.5}, 0},
        {"txtTotFattura", {156.0, 245.4, 29.6, 3.8}, 8},
    };
    // The tolerance of 1e-9 absorbs floating-point rounding only; a shift of a tenth of a unit
    // fails. The object's name is streamed into the checks because one loop covers the whole
    // table.
    for (const Case &c : cases) {
        const PreparedItem &i = item(f->page, c.name);
        const QRectF r = i.rect();
        EXPECT_NEAR(r.x(), c.rect.x(), 1e-9) << c.name.toStdString();
        EXPECT_NEAR(r.y(), c.rect.y(), 1e-9) << c.name.toStdString();
        EXPECT_NEAR(r.width(), c.rect.width(), 1e-9) << c.name.toStdString();
        EXPECT_NEAR(r.height(), c.rect.height(), 1e-9) << c.name.toStdString();
        // Shapes and lines carry 0 points and skip the font checks. Text sizes are small whole
        // numbers, which a double holds exactly, so they are compared with EXPECT_EQ.
        if (c.points > 0) {
            EXPECT_EQ(i.object.kind, ReportObjectKind::Text) << c.name.toStdString();
            EXPECT_EQ(i.object.pointSize, c.points) << c.name.toStdString();
            EXPECT_EQ(i.object.fontFamily, QStringLiteral("Liberation Sans"));
            EXPECT_FALSE(i.object.wordWrap) << c.name.toStdString();
        }
    }
    // The invoice's goods fields and stand-alone CONAI line are not on this page.
    for (const QString name : {"titConai", "txtVeicolo", "txtMarca", "txtColore",
                               "txtImmatricolazione", "txtAlimentazione", "txtTarga"})
        EXPECT_EQ(f->page.find(name), nullptr) << name.toStdString();
}

TEST(DdtReport, FillWritesTheDdtNumberTotalAndTheSevenTransportTexts)
{
    const auto f = filled(sampleTransportDocument());
    struct Case {
        QString name, text;
        bool bold;
    };
    // Captions end in two blanks before the value, and txtTotFattura keeps one blank after the
    // amount; both are part of the expected text. The bold column is compared with allBold(), so
    // it describes the whole text and not just its caption.
    const QList<Case> cases = {
        {"txtNumFatt", "Documento di Trasporto n. 12", true},
        {"txtData", "Data emissione:  05/12/2026", true},
        {"txtCittaCliente", "10121 Torino TO", true},
        {"txtPagamento", "Pagamento: Bonifico 30 gg", false},
        {"titTotFattura", "TOT. DDT", true},
        {"txtTotFattura", "13047,90 ", true},
        {"txtPrezzo07", "17,50", false},
        {"txtVettore", "Vettore:  Trasporti Rapidi S.p.A.", false},
        {"txtDestinazione", "Destinazione merce:  Cantiere di Via Po", false},
        {"txtCausale", "Causale del trasporto:  Vendita", false},
        {"txtAspetto", "Aspetto esteriore dei beni:  Pallet", false},
        {"txtOraPartenza", "Inizio trasporto:  Ore 08:15 del 05/12/2026", false},
        {"txtOraConsegna", "Consegna:  Ore 11:40 del 05/12/2026", false},
        {"txtPorto", "Porto:  Assegnato", false},
        {"titFirmaVettore", "FIRMA VETTORE O CONDUCENTE:", false},
        {"titFirmaCliente", "FIRMA DI CHI RITIRA LA MERCE:", false},
        {"Memo1", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.", false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(item(f->page, c.name).text(), c.text) << c.name.toStdString();
        EXPECT_EQ(item(f->page, c.name).allBold(), c.bold) << c.name.toStdString();
    }
    // object.text is the complete string given to the object, while text() is what remains after
    // cutting at the box. Checking the start of object.text therefore does not depend on how much
    // of the note fits.
    EXPECT_TRUE(item(f->page, "titPrivacy")
                    .object.text.startsWith("I dati personali del Cliente saranno trattati"));
    // Labels of invoices and quotes do not leak into the transport box.
    for (const PreparedItem &i : f->page.items)
        EXPECT_FALSE(i.text().contains("Numero colli")) << i.name().toStdString();
}

// Labels holding only blanks must print like empty ones: the value is trimmed away but the caption
// stays, including its two closing blanks. The number line behaves the same way for a null string.
TEST(DdtReport, EmptyTransportLabelsPrintTheirCaptionsAlone)
{
    QMap<QString, QString> values = sampleTransportDocument();
    for (const QString &label : transportLabels())
        values[label] = QStringLiteral("   ");
    values["txtNumFatt"] = QString();
    const auto f = filled(values);
    EXPECT_EQ(item(f->page, "txtNumFatt").text(), "Documento di Trasporto n. ");
    // This list and the one below are read with the same index, so an entry added to one needs its
    // partner at the same position in the other.
    const QStringList expected = {"Vettore:  ",
                                  "Destinazione merce:  ",
                                  "Causale del trasporto:  ",
                                  "Aspetto esteriore dei beni:  ",
                                  "Inizio trasporto:  ",
                                  "Consegna:  ",
                                  "Porto:  "};
    const QStringList objects = {"txtVettore",     "txtDestinazione", "txtCausale", "txtAspetto",
                                 "txtOraPartenza", "txtOraConsegna",  "txtPorto"};
    for (qsizetype i = 0; i < objects.size(); ++i)
        EXPECT_EQ(item(f->page, objects.at(i)).text(), expected.at(i))
            << objects.at(i).toStdString();
}

TEST(DdtReport, TransportTextsAreCutAtTheirBoxesAndPrintAsTyped)
{
    QMap<QString, QString> values = sampleTransportDocument();
    // The phrase is 18 characters long, so three copies give 54 and left() keeps 50. The many wide
    // letters M and W make the text overrun even the 89-wide carrier box.
    const QString long50 = QString("MEMMI WAGNER MAWM ").repeated(3).left(50);
    for (const char *label : {"memVettore", "memDestinazione", "memOraPartenza", "memPorto"})
        values[label] = long50;
    // memPorto is a real key of this record and holds the long text here. A fill that expanded
    // placeholders inside typed values would pull that text into the reason line, and one that
    // read markup would drop the tags.
    values["memCausale"] = "<b>Reso</b> & {memPorto}";
    const auto f = filled(values);
    for (const char *name : {"txtVettore", "txtDestinazione", "txtOraPartenza", "txtPorto"}) {
        const PreparedItem &i = item(f->page, name);
        // An ASSERT, because the prefix checks after it make sense only for a single line. A
        // shorter text() that is still a prefix of object.text means the tail was cut, with
        // nothing wrapped or rewritten.
        ASSERT_EQ(i.lines.size(), 1) << name;
        EXPECT_LT(i.text().size(), i.object.text.size()) << name;
        EXPECT_TRUE(i.object.text.startsWith(i.text())) << name;
    }
    // Carriage terms have the narrowest box: they keep fewer characters than the carrier.
    EXPECT_LT(item(f->page, "txtPorto").text().size(), item(f->page, "txtVettore").text().size());
    EXPECT_EQ(item(f->page, "txtCausale").text(),
              "Causale del trasporto:  <b>Reso</b> & {memPorto}");
    // The typed tags must not switch on bold either, so the weight is checked apart from the
    // characters.
    EXPECT_FALSE(item(f->page, "txtCausale").allBold());
}
