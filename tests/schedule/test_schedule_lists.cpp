// The schedule's lists and grids: the flag lists, the search, loading a chosen card, and the
// four exports with their columns, order, key column and Windows-1252 file.
#include "test_schedule_support.h"

#include "common/core/Cp1252.h"
#include "common/kit/ListLineView.h"
#include "schedule/ScheduleExports.h"
#include "schedule/ScheduleLists.h"

#include <QCalendarWidget>
#include <QDir>

namespace {

using namespace sched;

// These tests write small year files into a temporary folder, drive the schedule's real windows
// through their named widgets, and compare what the lists, grids and exported files hold with
// literal expectations. The fixture owns the folder, the scripted message answers and the main
// window, and a derived fixture adds calendar, grid and export helpers. A test writes its cards
// first, then opens the year or picks a date, and only then builds the window under test, because
// that window takes its archive path or date in its constructor.
class ScheduleLists : public ::testing::Test
{
protected:
    TestFolder folder; // today is 12/12/2026
    FakeMessages messages;
    // Declared after the folder and the messages, so it is destroyed before both of them.
    Window win;
    // Initialised from win, so it has to stay below it in the declaration order.
    QWidget *w = &win.w;

    QStringList listed(ListWindow &list)
    {
        QStringList reasons;
        // The first 30 characters of a line are compared and the rest is ignored, so a description
        // used in an expected list has to fit in 30 characters.
        for (const QString &l : list.lines())
            reasons << l.left(30).trimmed();
        return reasons;
    }
    // Works for the list windows that share this three-argument constructor. The window is gone
    // when the function returns, so a test that needs to click in it builds its own.
    template <class L> QStringList show()
    {
        L list(w, &win.w, win.w.archivePath());
        list.show();
        return listed(list);
    }
};

TEST_F(ScheduleLists, FlagListsByTheirFlagAlone)
{
    // Bolletta has both flags, affitto neither, Zeta and Canone one each. Strano has "sì" and "si"
    // instead of the exact "Sì" and is expected in none of the three lists: a misspelt flag counts
    // neither as set nor as unset.
    writeYear(
        folder, QStringLiteral("2026"),
        {{"10/01/2026", "08:00", "0", "Bolletta", {{"DaConfermare", "Sì"}, {"Effettuata", "Sì"}}},
         {"10/01/2020", "08:00", "0", "affitto"}, // long past, still to pay
         {"11/01/2026", "08:00", "0", "Zeta", {{"Effettuata", "Sì"}}},
         {"12/01/2026", "08:00", "0", "Canone", {{"DaConfermare", "Sì"}}},
         {"13/01/2026", "08:00", "0", "Strano", {{"DaConfermare", "sì"}, {"Effettuata", "si"}}}});
    win.open(QStringLiteral("2026"));
    EXPECT_EQ(show<TfrmDaConfermare>(), (QStringList{"Bolletta", "Canone"}));
    // The lowercase affitto comes before Canone, which a plain character-code sort would put the
    // other way round. Canone is also in the list above, since the two flags are judged
    // separately.
    EXPECT_EQ(show<TfrmConfermati>(), (QStringList{"affitto", "Canone"}));
    EXPECT_EQ(show<TfrmNonConfermati>(), (QStringList{"Bolletta", "Zeta"}));
    // The titles are checked on windows that were never shown, so the constructor has to set them.
    TfrmDaConfermare list(w, &win.w, win.w.archivePath());
    EXPECT_EQ(list.windowTitle(), QStringLiteral(" Riepilogo appuntamenti da confermare"));
    EXPECT_EQ(TfrmConfermati(w, &win.w, win.w.archivePath()).windowTitle(),
              QStringLiteral(" Riepilogo pagamenti da effettuare"));
    EXPECT_EQ(TfrmNonConfermati(w, &win.w, win.w.archivePath()).windowTitle(),
              QStringLiteral(" Riepilogo pagamenti effettuati"));
}

TEST_F(ScheduleLists, DoubleClickLoadsTheCardItWasBuiltFrom)
{
    // Two equal lines: the one chosen is the card loaded.
    writeYear(folder, QStringLiteral("2026"),
              {{"10/01/2026", "08:00", "0", "Uguale", {{"Note", "prima"}}},
               {"10/01/2026", "08:00", "0", "Uguale", {{"Note", "seconda"}, {"Effettuata", "Sì"}}},
               {"05/02/2026", "18:30", "7", "Altra"}});
    win.open(QStringLiteral("2026"));
    {
        // The unpaid list holds cards 3 and 1. Sorted by description, Altra takes row 0 although
        // it is last in the file, so a row number used directly as a card position would load the
        // wrong card.
        TfrmConfermati list(w, &win.w, win.w.archivePath());
        list.show();
        ASSERT_EQ(list.lines().size(), 2);
        ListTest::doubleClickRow(&list, 0); // "Altra"
        EXPECT_FALSE(list.isVisible());
    }
    EXPECT_EQ(text(w, QStringLiteral("txtDettagli")), QStringLiteral("Altra"));
    EXPECT_EQ(text(w, QStringLiteral("txtMese")), QStringLiteral("Febbraio"));
    EXPECT_EQ(text(w, QStringLiteral("txtOreApp")), QStringLiteral("18"));
    EXPECT_EQ(text(w, QStringLiteral("lblData")), QStringLiteral("05/02/2026"));
    EXPECT_EQ(position(w), QStringLiteral("3"));
    {
        // Only card 2 is paid, so row 0 here must load position 2. Its date, time and description
        // equal those of card 1; the note and the flag tell the two apart.
        TfrmNonConfermati list(w, &win.w, win.w.archivePath());
        list.show();
        ListTest::doubleClickRow(&list, 0);
    }
    EXPECT_EQ(text(w, QStringLiteral("txtNote")), QStringLiteral("seconda"));
    EXPECT_EQ(position(w), QStringLiteral("2"));
    EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("chkEffettuata"))->isChecked());
}

TEST_F(ScheduleLists, SearchByCriteriaIntoTheWindowItWasHanded)
{
    writeYear(folder, QStringLiteral("2026"),
              {{"10/01/2026", "08:00", "0", "Bolletta gas"},
               {"10/02/2026", "09:00", "0", "Bolletta luce", {{"Note", "urgente"}}},
               {"10/03/2026", "10:00", "0", "Affitto"}});
    win.open(QStringLiteral("2026"));
    struct Case {
        const char *edit;
        QString typed;
        QStringList found;
    };
    // Criteria match anywhere in the field and ignore case: "/02/" finds only 10/02/2026, and
    // "BOLLETTA" finds both bills. An empty criterion finds all three cards, sorted by
    // description, so Affitto comes first though it was saved last.
    const QList<Case> cases{
        {"txtDettagli", "BOLLETTA", {"Bolletta gas", "Bolletta luce"}},
        {"txtData", "/02/", {"Bolletta luce"}},
        {"txtOra", "10:", {"Affitto"}},
        {"txtNote", "urg", {"Bolletta luce"}},
        {"txtData", " 10/", {}}, // a blank before 10/ counts and matches no date
        {"txtPagatore", "", {"Affitto", "Bolletta gas", "Bolletta luce"}},
    };
    for (const Case &c : cases) {
        // A new window for each case, so text typed for one case cannot narrow the next.
        TfrmTrovaScadenzario search(w, &win.w, win.w.archivePath());
        search.show();
        FormBinder::setNamedText(&search, QString::fromLatin1(c.edit), c.typed);
        click(&search, QStringLiteral("btnCerca"));
        EXPECT_EQ(listed(search), c.found) << c.edit << " " << qPrintable(c.typed);
        // The count is checked for the case with no result too, where the label has to say 0.
        EXPECT_EQ(text(&search, QStringLiteral("lblTrovate")),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(c.found.size()));
    }
    // The chosen card goes to the window the search was handed, never to its owner.
    for (const bool handed : {false, true}) {
        // Empties the form first, so that a description found there afterwards can only come from
        // the double click. Without a target window the search still closes, but the form stays
        // blank.
        click(w, QStringLiteral("cmdNuovo"));
        TfrmTrovaScadenzario search(w, handed ? &win.w : nullptr, win.w.archivePath());
        search.show();
        click(&search, QStringLiteral("btnCerca"));
        ListTest::doubleClickRow(&search, 0);
        EXPECT_FALSE(search.isVisible());
        EXPECT_EQ(text(w, QStringLiteral("txtDettagli")),
                  handed ? QStringLiteral("Affitto") : QString());
    }
}

// ---- Exports

class ScheduleGrids : public ScheduleLists
{
protected:
    // Has to run before a day or month window is built, because those receive calendarDate() as a
    // constructor argument and later changes of the calendar are not passed on by the tests.
    void pick(const QDate &d)
    {
        find<QCalendarWidget>(w, QStringLiteral("calAppuntamenti"))->setSelectedDate(d);
    }
    // The grid as shown: every row's cells from column 0.
    static QList<QStringList> grid(QDialog &d)
    {
        auto g = ListTest::grid(&d);
        QList<QStringList> rows;
        for (int r = 0; r < g->rowCount(); ++r) {
            QStringList row;
            // A cell without an item becomes an empty string, so each row keeps its full width and
            // the column numbers stay aligned.
            for (int c = 0; c < g->columnCount(); ++c)
                row << (g->item(r, c) ? g->item(r, c)->text() : QString());
            rows << row;
        }
        return rows;
    }
    static QStringList column(const QList<QStringList> &rows, int c)
    {
        QStringList out;
        // value() gives an empty string when a row is too short, so a missing column shows up as a
        // failed comparison instead of an out-of-range access.
        for (const QStringList &r : rows)
            out << r.value(c);
        return out;
    }
    QList<QStringList> exported(ExportWindow &e)
    {
        // The answers are queued before the click because the message boxes are answered while it
        // is being handled. The file is then read back and split into rows, with the headers as
        // row 0.
        messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
        click(&e, QStringLiteral("cmdEsporta"));
        return ListTest::readSheet(folder.read(e.spec().fileName));
    }
};

// The index here is the column in the exported sheet. The grid has the row number in front, so its
// columns are one higher: "Causale scadenza" is 12 in the sheet and 13 in the grid.
const QStringList kHeaders{"Data scadenza",
                           "Ora appuntamento",
                           "Pagatore",
                           "Codice fiscale",
                           "Recapito preferenziale",
                           "Codice articolo",
                           "Tipologia",
                           "Marca e modello",
                           "Descrizione",
                           "Accessori",
                           "Fornitore",
                           "Beneficiario",
                           "Causale scadenza",
                           "Modalità di pagamento",
                           "Importo in euro",
                           "Estremi ricevuta",
                           "Appuntamento da confermare",
                           "Pagamento effettuato",
                           "Note"};

TEST_F(ScheduleGrids, DayGridSortedByTimeWhateverTheOrderOfSaving)
{
    writeYear(folder, QStringLiteral("2026"),
              {{"05/03/2026", "09:30", "0", "Seconda"},
               {"05/03/2026", "08:15", "0", "Prima"},
               {"06/03/2026", "07:00", "0", "Altro giorno"},
               {"05/03/2026", "14:00", "0", "Terza"}});
    pick(QDate(2026, 3, 5));
    TfrmExpGiornaliere day(w, win.w.calendarDate());
    day.show();
    EXPECT_EQ(day.windowTitle(), QStringLiteral(" Scadenze del giorno"));
    const auto rows = grid(day);
    // An ASSERT, as the checks that follow depend on the number of rows.
    ASSERT_EQ(rows.size(), 3);
    // Numbers are given in file order among the day's cards and stay with them through the sort.
    // Seconda is 1 and Prima is 2; Terza is 3 although it is the fourth card saved, because the
    // card of another day is not counted.
    EXPECT_EQ(column(rows, 0), (QStringList{"2", "1", "3"}));
    EXPECT_EQ(column(rows, 2), (QStringList{"08:15", "09:30", "14:00"}));
    EXPECT_EQ(column(rows, 13), (QStringList{"Prima", "Seconda", "Terza"}));
    // The key is month, day, hour and minute, two digits each: 5 March at 08:15 gives 03050815.
    // With a fixed width, sorting it as text is sorting by time.
    EXPECT_EQ(column(rows, 20), (QStringList{"03050815", "03050930", "03051400"}));

    const auto sheet = exported(day);
    ASSERT_EQ(sheet.size(), 4);
    // The row number is not exported, so the key moves from grid column 20 to sheet column 19,
    // after the 19 common headers.
    EXPECT_EQ(sheet.at(0), kHeaders + QStringList{"Codice univoco"});
    EXPECT_EQ(sheet.at(1).at(1), QStringLiteral("08:15"));
    EXPECT_EQ(sheet.at(1).at(19), QStringLiteral("03050815"));
    EXPECT_EQ(sheet.at(3).at(12), QStringLiteral("Terza"));
}

TEST_F(ScheduleGrids, MonthGridByMonthNameAndYear)
{
    // The last card stores its month as "MARZO" and must still be found, so case does not matter
    // in the month name. Its key 03050959 sorts before 03051000 and 03281000, which reverses the
    // order of saving.
    writeYear(folder, QStringLiteral("2026"),
              {{"28/03/2026", "10:00", "0", "Fine marzo"},
               {"28/02/2026", "23:59", "0", "Febbraio"},
               {"05/03/2026", "10:00", "0", "Inizio marzo"},
               {"05/03/2026", "09:59", "0", "Prima ancora", {{"Mese", "MARZO"}}}});
    pick(QDate(2026, 3, 20));
    TfrmExpMensili month(w, win.w.calendarDate());
    month.show();
    const auto rows = grid(month);
    EXPECT_EQ(column(rows, 13), (QStringList{"Prima ancora", "Inizio marzo", "Fine marzo"}));
    EXPECT_EQ(column(rows, 0), (QStringList{"3", "2", "1"}));
}

TEST_F(ScheduleGrids, EmptyYearsAndEmptyDays)
{
    // A year without a file: created empty, ten empty design rows.
    pick(QDate(2031, 6, 1));
    {
        TfrmExpGiornaliere day(w, win.w.calendarDate());
        day.show();
        EXPECT_EQ(grid(day).size(), 10);
        EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2031.sca"))));
    }
    // A year with cards but none on the day: no rows, and the file has the header row only.
    writeYear(folder, QStringLiteral("2031"), {{"02/06/2031", "10:00", "0", "Domani"}});
    TfrmExpGiornaliere day(w, win.w.calendarDate());
    day.show();
    EXPECT_EQ(grid(day).size(), 0);
    EXPECT_EQ(exported(day).size(), 1);
}

// A year file that cannot be read: the grid says so, and Esporta writes nothing and says so
// again, leaving an earlier export as it was.
TEST_F(ScheduleGrids, DayAndMonthExportsAfterAFailedReadWriteNothing)
{
    // A directory with the year file's name exists but cannot be opened as a file, so the read
    // fails.
    QDir(folder.path()).mkdir(QStringLiteral("2031.sca"));
    pick(QDate(2031, 3, 5));
    for (const char *file : {"Scadenze_Giornaliere.xls", "Scadenze_Mensili.xls"}) {
        folder.write(QString::fromLatin1(file), "earlier export");
        std::unique_ptr<ExportWindow> e;
        if (QByteArray(file).contains("Giornaliere"))
            e = std::make_unique<TfrmExpGiornaliere>(w, win.w.calendarDate());
        else
            e = std::make_unique<TfrmExpMensili>(w, win.w.calendarDate());
        // Cleared in each round, so the texts compared below belong to this window alone.
        messages.clear();
        e->show();
        EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage}) << file;
        // Both answers are Yes, so a refusal by the user cannot be what keeps the earlier export
        // intact.
        messages.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        click(e.get(), QStringLiteral("cmdEsporta"));
        EXPECT_EQ(messages.texts(), (QStringList{kArchiveMessage, kArchiveMessage})) << file;
        EXPECT_EQ(folder.read(QString::fromLatin1(file)), QByteArray("earlier export")) << file;
    }
}

TEST_F(ScheduleGrids, ImminentGridOfTheCurrentYear)
{
    // With today at 12/12/2026, a card is due once its date less its days of notice is reached.
    // Pagata gives 10/12 and Domani exactly 12/12, so both are in; Lontana gives 29/12 and is out.
    // The impossible 31/02 is skipped despite its 999 days, and being paid does not exclude a
    // card.
    writeYear(folder, QStringLiteral("2026"),
              {{"20/12/2026", "10:00", "10", "Pagata", {{"Effettuata", "Sì"}}},
               {"31/02/2026", "10:00", "999", "Data errata"},
               {"13/12/2026", "08:00", "1", "Domani"},
               {"30/12/2026", "08:00", "1", "Lontana"}});
    pick(QDate(2025, 1, 1)); // the calendar plays no part
    TfrmExpImminenti imminent(w);
    imminent.show();
    EXPECT_EQ(imminent.windowTitle(), QStringLiteral(" Scadenze imminenti"));
    const auto rows = grid(imminent);
    EXPECT_EQ(column(rows, 13), (QStringList{"Domani", "Pagata"}));
    EXPECT_EQ(column(rows, 0), (QStringList{"2", "1"}));
    EXPECT_EQ(column(rows, 18), (QStringList{"No", "Sì"}));
    const auto sheet = exported(imminent);
    EXPECT_EQ(sheet.value(0).size(), 20);
}

TEST_F(ScheduleGrids, WholeYearInFileOrderWithoutTheKey)
{
    // March is saved before January, so keeping this order shows that the whole-year grid is not
    // sorted by date.
    writeYear(folder, QStringLiteral("2026"),
              {{"05/03/2026",
                "09:30",
                "3",
                "Bolletta <gas> & luce",
                {{"CodFisc", "RSSMRA80A01H501U"}, {"Costo", "120,50"}, {"Note", "città"}}},
               {"01/01/2026", "08:00", "0", "Capodanno"}});
    win.open(QStringLiteral("2026"));
    TfrmExpScadenzario year(w, win.w.archivePath());
    year.show();
    EXPECT_EQ(year.windowTitle(), QStringLiteral(" Esporta archivio Scadenzario pagamenti"));
    const auto rows = grid(year);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).size(), 20); // N. and 19 columns
    EXPECT_EQ(column(rows, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(column(rows, 13), (QStringList{"Bolletta <gas> & luce", "Capodanno"}));

    // Answered and clicked here without the helper, because the raw bytes are needed before they
    // are parsed.
    messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
    click(&year, QStringLiteral("cmdEsporta"));
    const QByteArray bytes = folder.read(QStringLiteral("Scadenze_e_Appuntamenti.xls"));
    EXPECT_TRUE(bytes.contains("charset=windows-1252"));
    EXPECT_TRUE(bytes.contains("citt\xE0")); // Windows-1252, one byte
    // The space after \xE0 matters: a hex escape takes in every hex digit that follows it.
    EXPECT_TRUE(bytes.contains("Modalit\xE0 di pagamento"));
    EXPECT_TRUE(bytes.contains("Bolletta &lt;gas&gt; &amp; luce"));
    EXPECT_TRUE(bytes.contains("Scadenze e appuntamenti"));
    EXPECT_TRUE(bytes.contains("<td style=\"text-align: left; font-weight: bold;\" width=200 "
                               "sdnum=\"1040;0;@\">Codice fiscale</td>"));
    EXPECT_TRUE(bytes.contains("<td style=\"text-align: left;\">120,50</td>"));
    EXPECT_FALSE(bytes.contains("Codice univoco"));
    const auto sheet = ListTest::readSheet(bytes);
    ASSERT_EQ(sheet.size(), 3);
    EXPECT_EQ(sheet.at(0), kHeaders);
    EXPECT_EQ(sheet.at(1).at(0), QStringLiteral("05/03/2026"));
    EXPECT_EQ(sheet.at(1).at(3), QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(sheet.at(1).at(18), QStringLiteral("città"));
}

TEST_F(ScheduleGrids, FileNamesAndSheets)
{
    struct Case {
        std::function<ScheduleExport *()> make;
        const char *file;
        const char *sheet;
    };
    // The lambdas delay construction until the loop runs, so archivePath() is read after the year
    // has been opened below.
    const QList<Case> cases{
        {[this] { return new TfrmExpScadenzario(w, win.w.archivePath()); },
         "Scadenze_e_Appuntamenti.xls", "Scadenze e appuntamenti"},
        {[this] { return new TfrmExpImminenti(w); }, "Scadenze_Imminenti.xls",
         "Scadenze imminenti"},
        {[this] { return new TfrmExpGiornaliere(w, win.w.calendarDate()); },
         "Scadenze_Giornaliere.xls", "Scadenze del giorno"},
        {[this] { return new TfrmExpMensili(w, win.w.calendarDate()); }, "Scadenze_Mensili.xls",
         "Scadenze del mese"},
    };
    win.open(QStringLiteral("2026"));
    for (const Case &c : cases) {
        // Takes over the raw pointer at once, so each window is deleted before the next one is
        // made.
        std::unique_ptr<ScheduleExport> e(c.make());
        e->show();
        messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
        click(e.get(), QStringLiteral("cmdEsporta"));
        const QByteArray bytes = folder.read(QString::fromLatin1(c.file));
        EXPECT_TRUE(bytes.contains(QByteArray("<x:Name>") + c.sheet + "</x:Name>")) << c.file;
    }
}

} // namespace
