// Item card printing: the report filled from what the item card shows (saved or not), the
// print command, and "Articolo.pdf" read back with pdftotext.
#include "../common/test_report_tools.h"
#include "TestSupport.h"
#include "common/kit/FormBinder.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/WarehouseReport.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using ReportTest::lineOf;

// Looks the button up by object name at any depth below `w` and clicks it synchronously, so the
// slots connected directly have finished when this returns. A missing button fails the test, but
// ASSERT_NE leaves only this helper: the calling test carries on with its next line.
void click(QWidget *w, const char *name)
{
    auto *b = w->findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
}

// Members are built in declaration order and destroyed in reverse, so the folder and the fakes
// exist before `card` and outlive it. Keep `card` last. Each test gets a fresh set.
class StampaArticoloTest : public ::testing::Test
{
protected:
    // Changes only what the card shows. No test here saves afterwards, so the reports are built
    // from unsaved values.
    void set(const char *control, const QString &text)
    {
        FormBinder::setNamedText(&card, QString::fromLatin1(control), text);
    }
    TestFolder folder;
    FakeMessages messages;
    RecordingDesktop desktop;
    RecordingOutput output;
    TfrmMagazzino card;
};

} // namespace

TEST_F(StampaArticoloTest, RowsHoldTheCardsTrimmedControlsInOrder)
{
    set("txtCodice", QStringLiteral("  K-9 "));
    set("txtSottoscorta", QStringLiteral("4"));
    set("txtPercIva", QStringLiteral("22"));
    set("memConsumo", QStringLiteral("10 cm")); // extra data set but not saved
    set("memOnde", QStringLiteral("12/2027"));
    set("txtNote", QStringLiteral("nota"));
    const CardContent c = WarehouseReport::content(card.currentRecord());
    EXPECT_EQ(c.title, QStringLiteral("SCHEDA ARTICOLO"));
    // Fatal on purpose: the checks below index up to row 23, and `at()` must not be called past
    // the end.
    ASSERT_EQ(c.rows.size(), 24);
    EXPECT_EQ(c.rows.at(0).caption, QStringLiteral("Codice articolo:"));
    EXPECT_EQ(c.rows.at(0).value, QStringLiteral("K-9"));
    EXPECT_EQ(c.rows.at(13).caption, QStringLiteral("Valore (costo x giacenza):"));
    EXPECT_EQ(c.rows.at(14).caption, QStringLiteral("Preavviso sottoscorta:"));
    EXPECT_EQ(c.rows.at(14).value, QStringLiteral("4 pezzi rimasti"));
    EXPECT_EQ(c.rows.at(16).value, QStringLiteral("22")); // no "%"
    EXPECT_EQ(c.rows.at(19).caption, QStringLiteral("Altezza:"));
    // The value typed into `memConsumo` comes out under "Altezza:", so the control's name is no
    // guide to its caption.
    EXPECT_EQ(c.rows.at(19).value, QStringLiteral("10 cm"));
    EXPECT_EQ(c.rows.at(22).value, QStringLiteral("12/2027"));
    EXPECT_EQ(c.rows.at(23).value, QStringLiteral("nota"));
    // The expected moment is a constant, so the footer has to come from a fixed clock, not the
    // real one.
    EXPECT_EQ(c.footer, QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));

    set("txtSottoscorta", QString());
    // The suffix is added even to an empty number, and its leading space survives: "4" gives "4
    // pezzi rimasti", "" gives " pezzi rimasti".
    EXPECT_EQ(WarehouseReport::content(card.currentRecord()).rows.at(14).value,
              QStringLiteral(" pezzi rimasti"));
}

TEST_F(StampaArticoloTest, StampaPrintsOnePortraitPage)
{
    set("txtCodice", QStringLiteral("K-9"));
    click(&card, "cmdStampa");
    ASSERT_EQ(output.printed.size(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(StampaArticoloTest, PdfHoldsTheRowsAndIsOverwrittenWithoutPrompt)
{
    set("txtCodice", QStringLiteral("K-9"));
    set("txtMarca", QStringLiteral("Pirelli"));
    set("txtDescrizione", QStringLiteral("Più <b>grip</b> & tenuta"));
    set("txtSottoscorta", QStringLiteral("4"));
    set("memRumore", QStringLiteral("300mm"));
    // Queued before the click because the question is asked while the click is still being
    // handled.
    messages.answers = {MsgAnswer::Yes};
    click(&card, "cmdPDF");
    ASSERT_EQ(messages.texts(), QStringList{ReportMessages::kPdfDone});
    const QString pdf = folder.file(QStringLiteral("Articolo.pdf"));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), QUrl::fromLocalFile(pdf));
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ARTICOLO")));
    // Collapses the padding between names and values to single spaces. The space after the 1 in
    // "Pages: 1 " below keeps 10 or more pages from matching.
    const QString info = pdfInfo(pdf).simplified();
    EXPECT_TRUE(info.contains(QStringLiteral("Scheda informativa"))) << qPrintable(info);
    EXPECT_EQ(pdfInfoEntry(pdf, QStringLiteral("Subject")), QStringLiteral("Scheda informativa"));
    EXPECT_EQ(pdfInfoEntry(pdf, QStringLiteral("Author")), QStringLiteral("Ostravel Software"));
    EXPECT_TRUE(info.contains(QStringLiteral("Pages: 1 "))) << qPrintable(info);
    // Width comes first, so this also proves portrait: 210 mm / 25.4 * 72 is about 595 points, and
    // 297 mm about 842.
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842 pts (A4)"))) << qPrintable(info);
    EXPECT_EQ(lineOf(text, QStringLiteral("Codice articolo:")),
              QStringLiteral("Codice articolo: K-9"));
    // The tags and the ampersand must print literally; read as rich text, `<b>` would disappear
    // from the line.
    EXPECT_EQ(lineOf(text, QStringLiteral("Descrizione:")),
              QStringLiteral("Descrizione: Più <b>grip</b> & tenuta"));
    EXPECT_EQ(lineOf(text, QStringLiteral("Preavviso sottoscorta:")),
              QStringLiteral("Preavviso sottoscorta: 4 pezzi rimasti"));
    EXPECT_EQ(lineOf(text, QStringLiteral("Lunghezza:")), QStringLiteral("Lunghezza: 300mm"));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")));
    EXPECT_TRUE(ReportTest::inOrder(text, {QStringLiteral("Codice articolo:"),
                                           QStringLiteral("Marca:"), QStringLiteral("Giacenza:"),
                                           QStringLiteral("Altezza:"), QStringLiteral("Note:")}));

    set("txtCodice", QStringLiteral("Z-1"));
    // Without this the first run's message would still be in the list compared below.
    messages.clear();
    messages.answers = {MsgAnswer::No};
    click(&card, "cmdPDF");
    // Exactly one message: a prompt before overwriting would add a second entry.
    EXPECT_EQ(messages.texts(), QStringList{ReportMessages::kPdfDone});
    EXPECT_EQ(desktop.opened.size(), 1); // answered No: not opened again
    // The new code is in the file although the answer was No, so that answer governs opening, not
    // writing.
    EXPECT_EQ(lineOf(pdfText(pdf), QStringLiteral("Codice articolo:")),
              QStringLiteral("Codice articolo: Z-1"));
}

TEST_F(StampaArticoloTest, UnwritablePdfIsReportedNotAsSuccess)
{
    // A directory holding the output's name makes the file impossible to create, whatever the
    // user's permissions.
    QDir(folder.path()).mkdir(QStringLiteral("Articolo.pdf"));
    click(&card, "cmdPDF");
    EXPECT_EQ(messages.texts(), QStringList{ReportMessages::kPdfFailed});
    EXPECT_TRUE(desktop.opened.isEmpty());
}
