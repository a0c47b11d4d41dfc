// The schedule card report: filled from what the card shows, saved or not, and sent to the
// printer or the preview.
#include "../common/test_report_tools.h"
#include "test_schedule_support.h"

namespace {

using namespace sched;

// Each test gets its own fixture, so the window, the recorded output and the messages start
// afresh. w points into win and is set from it, so it must stay declared after win.
class SchedulePrint : public ::testing::Test
{
protected:
    TestFolder folder; // now is 12/12/2026 10:30:00
    FakeMessages messages;
    RecordingOutput output;
    Window win;
    QWidget *w = &win.w;

    // Looks only at the first page. The marker tells an item absent from the page apart from one
    // that is there with an empty text, as many rows below expect.
    static QString at(const PreparedReport &r, const QString &name)
    {
        const PreparedItem *item = r.pages.value(0).find(name);
        return item ? item->text() : QStringLiteral("<missing>");
    }
};

TEST_F(SchedulePrint, AnUnsavedCardPrintsAsShown)
{
    win.open(QStringLiteral("2024"));
    chooseWhen(w, QStringLiteral("05"), QStringLiteral("Marzo"), QStringLiteral("09"),
               QStringLiteral("30"));
    clearAndType(w, QStringLiteral("txtAvviso"), QStringLiteral("7"));
    clearAndType(w, QStringLiteral("txtPagatore"), QStringLiteral("Rossi Mario"));
    clearAndType(w, QStringLiteral("txtDettagli"), QStringLiteral("Tagliando <auto> & revisione"));
    clearAndType(w, QStringLiteral("txtOfficina"), QStringLiteral("Contanti"));
    clearAndType(w, QStringLiteral("txtCosto"), QStringLiteral("80,00"));
    find<QCheckBox>(w, QStringLiteral("chkEffettuata"))->setChecked(true);
    click(w, QStringLiteral("cmdImporta"));
    // Stops the test when nothing was previewed, because first() must not be called on an empty
    // list.
    ASSERT_EQ(output.previewed.size(), 1);
    EXPECT_TRUE(output.printed.isEmpty());
    const PreparedReport &r = output.previewed.first();
    EXPECT_EQ(r.name, QStringLiteral("Scheda informativa"));
    EXPECT_EQ(r.orientation, QPageLayout::Portrait);
    EXPECT_EQ(at(r, "txtTitolo"), QStringLiteral("SCHEDA SCADENZA / APPUNTAMENTO"));
    // Captions and values in the order of the numbered items: row 0 belongs to titCampo01 and
    // txtCampo01, row 23 to number 24. The last four rows hold one blank each, which the exact
    // comparison tells from an empty text.
    const QList<std::pair<QString, QString>> rows{
        {"Data scadenza:", "05 Marzo 2024"},
        {"Ora appuntamento:", "09:30"},
        {"Giorni preavviso:", "7"},
        {"Pagatore:", "Rossi Mario"},
        {"Codice fiscale:", ""},
        {"Recapito preferenziale:", ""},
        {"Codice articolo:", ""},
        {"Tipologia:", ""},
        {"Marca e modello:", ""},
        {"Descrizione:", ""},
        {"Accessori:", ""},
        {"Fornitore:", ""},
        {"Beneficiario:", ""},
        {"Causale scadenza:", "Tagliando <auto> & revisione"},
        {"Modalità di pagamento:", "Contanti"},
        {"Importo in euro:", "80,00"},
        {"Estremi ricevuta:", ""},
        {"Note:", ""},
        {"Appuntamento da confermare:", "No"},
        {"Pagamento effettuato:", "Sì"},
        {" ", " "},
        {" ", " "},
        {" ", " "},
        {" ", " "},
    };
    for (int n = 1; n <= 24; ++n) {
        // Two digits with a leading zero, as the item names need: 3 gives titCampo03, compared
        // with rows.at(2).
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(at(r, "titCampo" + nn), rows.at(n - 1).first) << n;
        EXPECT_EQ(at(r, "txtCampo" + nn), rows.at(n - 1).second) << n;
    }
    EXPECT_EQ(at(r, "txtCalce"),
              QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    EXPECT_EQ(messages.count(), 0); // nothing is validated first
}

TEST_F(SchedulePrint, PrintGoesToThePrinter)
{
    win.open(QStringLiteral("2026"));
    click(w, QStringLiteral("cmdStampa"));
    ASSERT_EQ(output.printed.size(), 1);
    const PreparedReport &r = output.printed.first();
    // The date is day, blank, month, blank, year, so with day and month empty both blanks remain
    // in front of the year.
    EXPECT_EQ(at(r, "txtCampo01"), QStringLiteral("  2026")); // an empty card: the year alone
    // No hour or minutes were chosen, yet the row shows midnight rather than a lone colon.
    EXPECT_EQ(at(r, "txtCampo02"), QStringLiteral("00:00"));
    EXPECT_EQ(at(r, "txtCampo19"), QStringLiteral("No"));
    EXPECT_EQ(at(r, "txtCampo20"), QStringLiteral("No"));
}

} // namespace
