// The printed contract: the page filled from the card, the firm's and the customer's sentences
// whole in their boxes whatever their length, user text never read as mark-up, the PDF text,
// and the print and preview windows.
#include "../common/test_report_tools.h"
#include "../contacts/test_cards_support.h"

#include "common/core/Layouts.h"
#include "common/report/ReportRenderer.h"
#include "contracts/ContractPrintDialog.h"
#include "contracts/ContractReport.h"
#include "contracts/TfrmContratto.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cards;

namespace {

using Texts = QHash<QString, QString>;

// The lambda captures the hash by value, so the returned reader stays valid after the caller's
// texts are gone. A name that is not in the hash gives an empty string, which is how the tests
// stand for a field left blank.
ContractReport::Values valuesOf(const Texts &texts)
{
    return [texts](const QString &name) { return texts.value(name); };
}

// The baseline card: tests copy it and change single entries. The customer's txtPartitaIvaCli is
// deliberately empty, and names not listed here, such as txtOpEsc01, read as empty too. The
// expected strings further down repeat these values, so change both together.
const Texts kRealistic = {
    {"txtNumContratto", "27"},
    {"txtData", "05/03/2026"},
    {"txtLuogo", "Forlì"},
    {"txtDitta", "Termoservice S.r.l."},
    {"txtSede", "Forlì"},
    {"txtProvRes", "FC"},
    {"txtCapRes", "47121"},
    {"txtVia", "Viale dell'Appennino 100"},
    {"txtCodFisc", "09876543210"},
    {"txtPartitaIva", "09876543210"},
    {"txtTelUff", "0543 111222"},
    {"txtTelCel", "333 4445556"},
    {"txtFax", "0543 111223"},
    {"txtCliente", "Rossi Mario"},
    {"txtComuneCli", "Cesena"},
    {"txtProvCli", "FC"},
    {"txtCapCli", "47521"},
    {"txtViaCli", "Via Emilia 12"},
    {"txtCodFiscCli", "RSSMRA70A01H501S"},
    {"txtPartitaIvaCli", ""},
    {"txtTelCli", "0547 123456"},
    {"txtQualitaCli", "Proprietario"},
    {"txtTipoImpianto", "Caldaia"},
    {"txtMarca", "Ferroli Bluehelix"},
    {"txtTotale", "1250,00"},
    {"txtImpCanone", "312,5000"},
    {"txtOpInc01", "Pulizia del bruciatore"},
};

// The longest texts every field can hold, made of words.
Texts longest()
{
    // Each round adds six characters, and the digit is the length so far modulo 10, so
    // neighbouring words differ: "Wmqù0 Wmqù6 Wmqù2 ". The loop may overshoot the capacity, so the
    // text is then cut back: a capacity of 10 gives "Wmqù0 Wmqù".
    Texts t;
    for (const FieldDef &f : Layouts::contract().fields()) {
        QString text;
        while (text.size() < f.capacity)
            text += QStringLiteral("Wmqù%1 ").arg(text.size() % 10);
        // Trimming drops a blank left at the cut, for example at a capacity of 12, where the text
        // becomes 11 characters. Such a blank could be lost at a line end and make the comparison
        // with the printed page fail for no real reason.
        t.insert(f.control, text.left(f.capacity).trimmed());
    }
    return t;
}

// Runs the whole path from definition through fill to prepare with a null logo, and returns a copy
// of the only page. Tests that need the filled definition or the whole prepared report go through
// these steps themselves.
PreparedPage preparedPage(const Texts &texts)
{
    ReportDefinition report = ContractReport::definition();
    ContractReport::fill(report, valuesOf(texts), QImage());
    const PreparedReport pages = ReportPreparer::prepare(report);
    EXPECT_EQ(pages.pages.size(), 1);
    return pages.pages.first();
}

// The visible text of an item, its lines joined as one sentence.
QString joined(const PreparedPage &page, const QString &name)
{
    const PreparedItem *item = page.find(name);
    EXPECT_NE(item, nullptr) << qPrintable(name);
    QString out;
    for (const auto &line : item->lines) {
        QString l;
        for (const PreparedSpan &s : line)
            l += s.text;
        // Wrapping may drop the blank at a line break, so it is put back, but only when the text
        // so far does not already end in one: "Via Emilia" and "12" give "Via Emilia 12". Empty
        // lines add nothing, and an item without text gives an empty string.
        if (!out.isEmpty() && !out.endsWith(u' ') && !l.isEmpty())
            out += u' ';
        out += l;
    }
    return out;
}

// The expected sentence as plain text, built apart from the report's own mark-up. The hash is
// const, so looking up a missing name yields an empty string and inserts nothing.
QString firmText(const Texts &t)
{
    return t["txtDitta"] + ", di seguito denominata Manutentore, con sede legale in " +
           t["txtSede"] + ", prov. " + t["txtProvRes"] + ", CAP: " + t["txtCapRes"] + ", in " +
           t["txtVia"] + ", Codice Fiscale: " + t["txtCodFisc"] +
           ", Partita IVA: " + t["txtPartitaIva"] + ", tel. ufficio: " + t["txtTelUff"] +
           ", tel. cellulare: " + t["txtTelCel"] + ", fax: " + t["txtFax"] + ",";
}

// An empty value leaves its fixed words in place, so the baseline card gives ", Partita IVA: ,
// tel. 0547 123456".
QString customerText(const Texts &t)
{
    return t["txtCliente"] + ", residente in " + t["txtComuneCli"] + ", prov. " + t["txtProvCli"] +
           ", CAP: " + t["txtCapCli"] + ", in " + t["txtViaCli"] +
           ", Codice Fiscale: " + t["txtCodFiscCli"] + ", Partita IVA: " + t["txtPartitaIvaCli"] +
           ", tel. " + t["txtTelCli"] + ", in qualità di " + t["txtQualitaCli"] + ".";
}

} // namespace

TEST(ContractReport, ThePageHoldsTheFirmAndTheCustomerSentencesWholeWithTheirBoldValues)
{
    const PreparedPage page = preparedPage(kRealistic);
    EXPECT_EQ(joined(page, "txtDitta"), firmText(kRealistic));
    EXPECT_EQ(joined(page, "txtUtente"), customerText(kRealistic));
    // The values are bold, the words between them plain.
    // The bold runs, a plain run between two of them written as "|".
    QString bold;
    // Kept across lines as well as spans, so a value or a run of plain words that wraps onto the
    // next line still counts as one run.
    bool wasBold = false;
    for (const auto &line : page.find("txtUtente")->lines) {
        // Bold at the end of one line and at the start of the next is one value that was wrapped,
        // because plain words stand between any two values. The blank lost at the break is put
        // back.
        if (wasBold && !line.isEmpty() && line.first().bold)
            bold += u' ';
        for (const PreparedSpan &s : line) {
            if (s.bold)
                bold += s.text;
            else if (wasBold)
                bold += u'|';
            // Updated after the tests above, so only the first plain span after a bold one writes
            // a bar; further plain spans find it false and add nothing.
            wasBold = s.bold;
        }
    }
    // The empty Partita IVA leaves no trace: the tax code and the telephone number have a single
    // bar between them, since an empty bold span would have produced a second one. The last bar
    // comes from the full stop after "Proprietario".
    EXPECT_EQ(
        bold.toStdString(),
        "Rossi Mario|Cesena|FC|47521|Via Emilia 12|RSSMRA70A01H501S|0547 123456|Proprietario|");
    // Both amounts gain the "€ " prefix on the page while their digits stay as typed, so
    // "312,5000" keeps its four decimals. txtOpEsc01 has no value in the baseline card and must
    // print as empty.
    const std::pair<const char *, const char *> shown[] = {
        {"txtTitolo", "CONTRATTO DI MANUTENZIONE PROGRAMMATA"},
        {"txtNumContratto", "27"},
        {"txtLuogo", "Forlì"},
        {"txtParti", "LE PARTI CONVENGONO E STIPULANO QUANTO SEGUE:"},
        {"titCaratteristiche", "Caratteristiche tecniche:"},
        {"txtTotale", "€ 1250,00"},
        {"txtImpCanone", "€ 312,5000"},
        {"txtOpInc01", "Pulizia del bruciatore"},
        {"txtOpEsc01", ""},
        {"txtPagina", "Pagina 1 di 2"},
        {"titFirmaCliente", "FIRMA DEL MANUTENTORE"},
    };
    for (const auto &[name, text] : shown)
        EXPECT_EQ(joined(page, name), text) << name;
    for (const char *name : {"txtTitolo", "txtNumContratto", "txtParti", "titTotale"})
        EXPECT_TRUE(page.find(name)->allBold()) << name;
    EXPECT_TRUE(page.find("txtPagina")->lines.first().first().italic);
    EXPECT_TRUE(page.find("txtConfermato")->lines.first().first().italic);
    EXPECT_TRUE(joined(page, "titTesto13").startsWith("TUTELA DEI DATI PERSONALI:"));
}

// The preview draws the page at the screen's resolution: the firm's and the customer's words
// keep the blank between them that the PDF shows ("Termoidraulica Forlì", not run together).
TEST(ContractReport, ThePreviewKeepsTheBlankBetweenTheWordsOfTheSentences)
{
    // Both sentences get the same pair of words, so one search serves for both boxes.
    Texts texts = kRealistic;
    texts["txtDitta"] = "Termoidraulica Forlì S.n.c.";
    texts["txtCliente"] = "Termoidraulica Forlì";
    ReportDefinition report = ContractReport::definition();
    ContractReport::fill(report, valuesOf(texts), QImage());
    const PreparedReport pages = ReportPreparer::prepare(report);
    ASSERT_EQ(pages.pages.size(), 1);
    const PreparedPage &page = pages.pages.first();
    // Counts the items really measured; without it the test would pass if the loop found neither
    // sentence.
    int joins = 0;
    for (const PreparedItem &item : page.items) {
        if (item.name() != "txtDitta" && item.name() != "txtUtente")
            continue;
        // The search runs on a copy of the page holding this item alone, because the same two
        // words also stand in the other sentence.
        PreparedPage one = page;
        one.items = {item};
        const auto join = ReportTest::wordJoin(one, "Termoidraulica", "Forlì");
        ASSERT_TRUE(join) << qPrintable(item.name());
        ++joins;
        // The blank's width as laid out on the page is the yardstick. The drawn gap may lose up to
        // 40 percent of it to rounding at screen resolution: a blank of 10 units must still show
        // at least 6.
        const double blank = join->nextAt.x() - join->blankAt.x();
        for (const double dpi : {96.0, 120.0}) // the preview at its own and at a larger screen's
            EXPECT_GE(ReportTest::blankBetween(pages, *join, dpi), 0.6 * blank)
                << qPrintable(item.name()) << " at " << dpi << " dpi";
    }
    EXPECT_EQ(joins, 2);
}

TEST(ContractReport, TheLongestTextsAreWrappedAndShrunkNeverCut)
{
    const Texts t = longest();
    // The definition is kept here because fill writes the reduced point sizes into it, and the
    // checks below read them back.
    ReportDefinition report = ContractReport::definition();
    ContractReport::fill(report, valuesOf(t), QImage());
    const PreparedPage page = ReportPreparer::prepare(report).pages.first();
    EXPECT_EQ(joined(page, "txtDitta"), firmText(t));
    EXPECT_EQ(joined(page, "txtUtente"), customerText(t));
    for (const char *name : {"txtCaratteristiche", "txtUbicazione", "txtOpInc04", "txtOpEsc01",
                             "txtPagamento", "txtMarca", "txtNumContratto", "txtLuogo"})
        EXPECT_EQ(joined(page, name), t[name]) << name;
    EXPECT_EQ(joined(page, "txtTotale"), "€ " + t["txtTotale"]);
    // Every wrapped text fits its box at the size it was given.
    for (const ReportObject &o : report.pageObjects)
        if (o.kind == ReportObjectKind::Text && o.wordWrap) {
            // Checks each wrapped text object of the page, not just the two sentences, so a new
            // wrapped field is covered without changing this test.
            EXPECT_TRUE(ContractReport::fitsBox(o)) << qPrintable(o.name);
            EXPECT_GE(o.pointSize, 3.0) << qPrintable(o.name);
        }
    // Realistic texts keep the page's own sizes.
    ReportDefinition normal = ContractReport::definition();
    // A fresh definition, so sizes shrunk for the longest texts cannot carry over. The sentences
    // must stay at exactly 8 points here.
    ContractReport::fill(normal, valuesOf(kRealistic), QImage());
    EXPECT_EQ(normal.find("txtDitta")->pointSize, 8.0);
    EXPECT_EQ(normal.find("txtUtente")->pointSize, 8.0);
    // Proves that the longest texts really force a reduction; otherwise the fit checks above could
    // pass without any shrinking having taken place.
    EXPECT_LT(report.find("txtDitta")->pointSize, 8.0);
}

TEST(ContractReport, ANewCardPrintsTheFixedWordsWithNothingBetweenThem)
{
    // Just three fields have a value; the rest read as empty through valuesOf.
    Texts t{{"txtNumContratto", "8"}, {"txtData", "12/12/2026"}, {"txtDitta", "Termoservice"}};
    ReportDefinition report = ContractReport::definition();
    ContractReport::fill(report, valuesOf(t), QImage());
    // This looks at the filled definition, where the mark-up is still present: each empty value
    // leaves an empty bold pair. The prepared page below must show the same sentence without tags.
    EXPECT_EQ(report.find("txtUtente")->text,
              "<b></b>, residente in <b></b>, prov. <b></b>, CAP: <b></b>, in <b></b>, Codice "
              "Fiscale: <b></b>, Partita IVA: <b></b>, tel. <b></b>, in qualità di <b></b>.");
    const PreparedPage page = ReportPreparer::prepare(report).pages.first();
    EXPECT_EQ(joined(page, "txtUtente"), customerText(t));
    EXPECT_EQ(joined(page, "txtNumContratto"), "8");
    EXPECT_EQ(joined(page, "txtTotale"), "€ ");
}

TEST(ContractReport, UserTextIsNeverReadAsMarkup)
{
    Texts t = kRealistic;
    // Mixes tags, a lone ampersand, a ready-made entity and a line break tag. All must come out
    // character by character; "&amp;" in particular must not turn into "&".
    t["txtCliente"] = "<i>Rossi</i> & <b>Figli</b> &amp; <br>";
    // Read as mark-up, this would close the bold before the number and reopen it after, so the
    // item would no longer be wholly bold and the tags would vanish from the text.
    t["txtNumContratto"] = "</b>12<b>";
    t["txtMarca"] = "<b>Marca</b>";
    const PreparedPage page = preparedPage(t);
    EXPECT_TRUE(joined(page, "txtUtente")
                    .startsWith("<i>Rossi</i> & <b>Figli</b> &amp; <br>, "
                                "residente in Cesena"));
    for (const auto &line : page.find("txtUtente")->lines)
        for (const PreparedSpan &s : line)
            EXPECT_FALSE(s.italic);
    EXPECT_EQ(joined(page, "txtNumContratto"), "</b>12<b>");
    EXPECT_TRUE(page.find("txtNumContratto")->allBold());
    EXPECT_EQ(joined(page, "txtMarca"), "<b>Marca</b>");
}

TEST(ContractReport, ThePdfTextHoldsTheSentencesAndTheCaptions)
{
    TestFolder folder;
    ReportDefinition report = ContractReport::definition();
    ContractReport::fill(report, valuesOf(kRealistic), QImage());
    const QString path = folder.file("contratto.pdf");
    ASSERT_TRUE(ReportRenderer::writePdf(ReportPreparer::prepare(report), path));
    QString text = pdfTool("pdftotext", {path, "-"});
    // Line breaks from the page's wrapping become single blanks, so a phrase split over two lines
    // is still found.
    text.replace('\n', ' ');
    text = text.simplified();
    // Several pieces run from a bold value into the plain words after it, so they also check that
    // the change of font leaves the extracted text in one piece.
    for (const QString &piece : {QString("CONTRATTO DI MANUTENZIONE PROGRAMMATA"),
                                 QString("Termoservice S.r.l., di "
                                         "seguito denominata Manutentore"),
                                 QString("Rossi Mario, residente in Cesena, prov. FC"),
                                 QString("in qualità di "
                                         "Proprietario."),
                                 QString("€ 1250,00"), QString("Letto, confermato e sottoscritto."),
                                 QString("Pagina 1 di 2"), QString("FIRMA DEL MANUTENTORE")})
        EXPECT_TRUE(text.contains(piece)) << qPrintable(piece);
}

TEST(ContractPrinting, PrintAndPreviewFillThePageFromTheCardThatOpensThem)
{
    TestFolder folder;
    FakeMessages messages;
    RecordingOutput output;
    TfrmContratto card;
    card.show();
    for (auto it = kRealistic.begin(); it != kRealistic.end(); ++it)
        card.setFieldText(it.key(), it.value());
    {
        // The window gets the record straight from the card's fields, with no save called before.
        // It is declared after its parent card and inside a block, so it is destroyed first; a
        // parent still holding it would try to delete an object on the stack.
        TfrmStampaCon print(card.currentRecord(), &card);
        EXPECT_EQ(print.windowTitle(), "Stampa contratto");
        EXPECT_EQ(text(&print, "lblTitolo"), "Stampa contratto");
        EXPECT_EQ(find<QLabel>(&print, "lblTitolo")->font().pointSize(), 16);
        EXPECT_EQ(find<QPushButton>(&print, "btnStampa")->text(), "Stampa");
        EXPECT_EQ(text(&print, "Label1"), "Premere il pulsante Stampa per");
        print.show();
        click(&print, "btnStampa");
    }
    {
        TfrmAnteprimaCon preview(card.currentRecord(), &card);
        EXPECT_EQ(preview.windowTitle(), "Anteprima di stampa");
        EXPECT_EQ(find<QPushButton>(&preview, "btnStampa")->text(), "Mostra anteprima");
        preview.show();
        // Cancelling must produce no preview. The same window is then shown again and must still
        // work.
        click(&preview, "btnAnnulla");
        EXPECT_TRUE(output.previewed.isEmpty());
        preview.show();
        click(&preview, "btnStampa");
    }
    // One of each after both windows: printing made no preview and previewing printed nothing.
    // These assertions also guard the calls to first() below.
    ASSERT_EQ(output.printed.size(), 1);
    ASSERT_EQ(output.previewed.size(), 1);
    for (const PreparedReport &r : {output.printed.first(), output.previewed.first()}) {
        EXPECT_EQ(r.name, "Contratto di Manutenzione");
        EXPECT_EQ(r.orientation, QPageLayout::Portrait);
        ASSERT_EQ(r.pages.size(), 1);
        EXPECT_EQ(joined(r.pages.first(), "txtUtente"), customerText(kRealistic));
        // The windows supply the logo themselves, unlike the other tests, which fill the page with
        // a null picture.
        EXPECT_FALSE(r.pages.first().find("imgLogo")->object.picture.isNull());
    }
    EXPECT_EQ(messages.count(), 0);
}

// The clauses that come with the program are the back of the contract's one sheet: the whole
// text, its last article included, on one A4 page, as the page's "Pagina 1 di 2" says.
TEST(ContractClauses, TheClausesFileIsOneWholeA4Page)
{
    // The path is relative to the test program's folder, so the file is the one in the build tree
    // and must exist before this test runs.
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../src/app/Clausole.pdf");
    ASSERT_TRUE(QFile::exists(path)) << "build the program files first: " << path.toStdString();
    const QString info = pdfInfo(path);
    // The line break in the pattern keeps "1" from also matching page counts such as 10 or 12.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << info.toStdString();
    // Checked before the comparison below, since two empty entries would be equal as well.
    EXPECT_FALSE(pdfInfoEntry(path, QStringLiteral("Title")).isEmpty());
    EXPECT_EQ(pdfInfoEntry(path, QStringLiteral("Subject")),
              pdfInfoEntry(path, QStringLiteral("Title")));
    const QString text = pdfText(path).simplified();
    // The blank and dash after the number keep "Art. 1 - " from being satisfied by "Art. 10 - ".
    for (int art = 1; art <= 10; ++art)
        EXPECT_TRUE(text.contains(QStringLiteral("Art. %1 - ").arg(art))) << art;
    EXPECT_TRUE(text.contains(QStringLiteral("se l'Utente è un consumatore, il foro del suo luogo "
                                             "di residenza.")));
}
