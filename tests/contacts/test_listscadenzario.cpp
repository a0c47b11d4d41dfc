// The maintenance-deadline list: which cards fall due, how their lines read and sort, records
// that do not convert, the double-click into the customer card and the printed list.
#include "test_ricontatta_support.h"

#include "common/core/DueDates.h"
#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"
#include "contacts/TfrmListScadenzario.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Fixture for the tests that open the window. The folder comes first, so the archive's place and
// the fixed day are settled before a test builds a list, and messages collects what the windows
// would tell the user, for the tests to compare or to find empty.
class ListScadenzarioTest : public ::testing::Test
{
protected:
    TestFolder folder; // today is 12/12/2026
    FakeMessages messages;
};

// Builds a customer whose phone and serial number derive from the name, so that line() can rebuild
// the expected text from name and date alone. Questioni is filled although line() leaves it out:
// comparing whole lines then proves that this list does not show it.
Fields due(const QString &name, const QString &date, const QString &notice)
{
    return F({{"Cliente", name},
              {"Recapito", QStringLiteral("081 ") + name},
              {"Marca", QStringLiteral("Ariston")},
              {"Matricola", QStringLiteral("M-") + name},
              {"DataScade", date},
              {"Preavviso", notice},
              {"Questioni", QStringLiteral("non mostrate")}});
}

// The line expected for a card made by due(). Name, phone, make and serial number are padded or
// cut to 30, 20, 20 and 20 characters; the date closes the line unpadded. A change to the window's
// columns must be repeated here.
QString line(const QString &name, const QString &date)
{
    return col(name, 30) + QStringLiteral("  Tel. ") + col(QStringLiteral("081 ") + name, 20) +
           QStringLiteral("  ") + col(QStringLiteral("Ariston"), 20) +
           QStringLiteral("  Matr. n. ") + col(QStringLiteral("M-") + name, 20) +
           QStringLiteral("  Scadenza: ") + date;
}

} // namespace

// A card is listed when today lies between the due date less the notice days and the due date,
// both ends included. With today 10/03/2025 and a due date of 20/03/2025, a notice of 10 starts on
// 10/03 and is listed, while 9 starts on 11/03 and is not.
TEST(FallsDue, FromTheFirstNoticeDayUpToTheDueDateOnly)
{
    // The day is passed in, so these cases depend neither on the clock nor on the day the test
    // folder sets.
    const QDate today(2025, 3, 10);
    struct Case {
        const char *due, *notice;
        bool listed;
    };
    const Case cases[] = {
        {"20/03/2025", "10", true},   // the notice period starts today
        {"20/03/2025", "9", false},   // it starts tomorrow
        {"10/03/2025", "0", true},    // due today
        {"09/03/2025", "0", false},   // due yesterday
        {"09/03/2025", "365", false}, // overdue, however long the notice
        {"10/02/2026", "365", true},  // eleven months ahead
        {"10/02/2026", "337", true},  // exactly 337 days ahead
        {"10/02/2026", "336", false},
        {"31/12/2099", "999999999999999", true}, // a huge notice does not overflow
        {"31/12/2099", "1e300", false},          // beyond what a number text holds: no number
        {"20/03/2025", "-5", false},             // a negative notice never starts
        {"20/03/2025", "10,0", true},            // a whole number written with decimals
        {"20/03/2025", "10,5", false},           // not a whole number
        {"20/03/2025", "", false},               // no notice
        {"20/03/2025", "dieci", false},
        {"20/03/2025", "10 giorni", false},
        {"", "10", false},           // no date
        {"31/02/2025", "30", false}, // no such day
        {"2/3/2025", "30", false},   // not dd/mm/yyyy
        {"10/03/25", "30", false},
        {"10-03-2025", "30", false},
    };
    // The texts of a case are streamed into its failure, since the line number is the same for the
    // whole table.
    for (const Case &c : cases)
        EXPECT_EQ(
            DueDates::fallsDue(QString::fromLatin1(c.due), QString::fromLatin1(c.notice), today),
            c.listed)
            << c.due << " / " << c.notice;
}

TEST_F(ListScadenzarioTest, ListsTheCardsDueSortedByNameAndSkipsThoseThatDoNotConvert)
{
    // With today 12/12/2026, Verdi's notice starts today (20 - 8 = 12) and Neri's tomorrow (21 - 8
    // = 13). Azzurri's 365 days reach back to 01/12/2026, bianchi is due today and Rosa was due
    // yesterday. Gialli has no valid date, Blu and Viola no valid notice. Those that fail stand
    // between those that pass, so a reading that stopped at the first bad record would lose
    // bianchi and Azzurri.
    writeArchive(
        folder, Layouts::customer(),
        {due(QStringLiteral("Verdi"), QStringLiteral("20/12/2026"), QStringLiteral("8")),
         due(QStringLiteral("Neri"), QStringLiteral("21/12/2026"), QStringLiteral("8")),
         due(QStringLiteral("Gialli"), QStringLiteral("32/12/2026"), QStringLiteral("8")),
         due(QStringLiteral("Blu"), QStringLiteral("12/12/2026"), QStringLiteral("")),
         due(QStringLiteral("bianchi"), QStringLiteral("12/12/2026"), QStringLiteral("0")),
         due(QStringLiteral("Rosa"), QStringLiteral("11/12/2026"), QStringLiteral("30")),
         due(QStringLiteral("Azzurri"), QStringLiteral("01/12/2027"), QStringLiteral("365")),
         due(QStringLiteral("Viola"), QStringLiteral("13/12/2026"), QStringLiteral("x"))});
    TfrmListScadenzario w;
    showActive(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Scadenzario manutenzioni"));
    // The records after those that do not convert are still examined, in the list's order.
    EXPECT_EQ(w.lines(),
              (QStringList{line(QStringLiteral("Azzurri"), QStringLiteral("01/12/2027")),
                           line(QStringLiteral("bianchi"), QStringLiteral("12/12/2026")),
                           line(QStringLiteral("Verdi"), QStringLiteral("20/12/2026"))}));
    // Record numbers count from 1 in file order and include the skipped cards: Azzurri was written
    // seventh, bianchi fifth, Verdi first. The lower-case bianchi before Verdi also shows that
    // sorting ignores case.
    EXPECT_EQ(w.recordNumberAt(0), 7);
    EXPECT_EQ(w.recordNumberAt(1), 5);
    EXPECT_EQ(w.recordNumberAt(2), 1);
    EXPECT_EQ(cards::focusName(), QStringLiteral("txtTrova"));
    EXPECT_EQ(messages.count(), 0);
    // The window only reads.
    EXPECT_EQ(folder.read(QStringLiteral("Clienti.pro")).size(), 8 * Layouts::customer().size());

    const auto [title, printed] = printList(&w);
    EXPECT_EQ(title, QStringLiteral("Scadenzario manutenzioni"));
    EXPECT_EQ(printed, w.lines());
}

TEST_F(ListScadenzarioTest, AMissingArchiveIsCreatedEmptyAndAnUnreadableOneIsReported)
{
    {
        TfrmListScadenzario w;
        w.show();
        EXPECT_TRUE(w.lines().isEmpty());
        EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Clienti.pro"))));
        EXPECT_EQ(folder.read(QStringLiteral("Clienti.pro")).size(), 0);
        // Searching an empty list must answer with a message of its own; it is also the only
        // message here, so creating the archive was silent.
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("btnTrova")), Qt::LeftButton);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral(
                      "Ricerca non applicabile: la lista non contiene nessuna voce.")});
    }
    messages.clear();
    QFile::remove(folder.file(QStringLiteral("Clienti.pro")));
    // A directory under the archive's name exists but cannot be opened as a file, which sets this
    // case apart from the missing archive above. The file the first window created has to be
    // removed before the directory can take its name.
    QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro"));
    {
        TfrmListScadenzario w;
        w.show();
        EXPECT_TRUE(w.lines().isEmpty());
        EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
    }
    // A link in the archive's place is not read through, not even to a card that falls due:
    // told the same way, and the file it points at left as it was.
    messages.clear();
    QDir(folder.path()).rmdir(QStringLiteral("Clienti.pro"));
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("Clienti.pro"));
    // The card is due today with no notice, so it would be listed if the link were followed; an
    // empty list therefore means the target was not used.
    const QByteArray dueCard =
        makeRecord(Layouts::customer(),
                   due(QStringLiteral("Rossi"), QStringLiteral("12/12/2026"), QStringLiteral("0")))
            .bytes();
    ASSERT_TRUE(writeFile(outside, dueCard));
    ASSERT_TRUE(QFile::link(outside, folder.file(QStringLiteral("Clienti.pro"))));
    TfrmListScadenzario w;
    w.show();
    EXPECT_TRUE(w.lines().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
    QFile target(outside);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), dueCard);
}

TEST_F(ListScadenzarioTest, DoubleClickLoadsTheChosenOfTwoEqualCardsIntoTheCustomerCard)
{
    // The two cards differ only in Estremi and File01, which line() does not hold, so their lines
    // are identical and only the record number behind each line tells them apart. Alfa, due in
    // 2030 with one day's notice, stays out of the list but takes record 2, so the equal cards are
    // records 1 and 3.
    Fields first = due(QStringLiteral("Gialli"), QStringLiteral("15/12/2026"), QStringLiteral("5"));
    Fields second = first;
    first << Fields{{QStringLiteral("Estremi"), QStringLiteral("contanti")}};
    second << Fields{{QStringLiteral("Estremi"), QStringLiteral("bonifico")},
                     {QStringLiteral("File01"), QStringLiteral("/tmp/libretto.pdf")}};
    writeArchive(folder, Layouts::customer(),
                 {first,
                  due(QStringLiteral("Alfa"), QStringLiteral("01/01/2030"), QStringLiteral("1")),
                  second});
    CallerCard<TfrmClienti> caller;
    for (const int number : {1, 3}) {
        TfrmListScadenzario w(&caller.card, &caller.card);
        w.show();
        ASSERT_EQ(w.lines().size(), 2);
        ASSERT_EQ(w.lines().at(0), w.lines().at(1));
        // The row is looked up by record number, so the test does not depend on the order in which
        // two equal lines are placed.
        const int row = w.recordNumberAt(0) == number ? 0 : 1;
        doubleClickRow(&w, row);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(cards::position(&caller.card), QString::number(number));
        EXPECT_EQ(cards::text(&caller.card, QStringLiteral("txtCliente")),
                  QStringLiteral("Gialli"));
        EXPECT_EQ(cards::text(&caller.card, QStringLiteral("txtEstremi")),
                  number == 1 ? QStringLiteral("contanti") : QStringLiteral("bonifico"));
        EXPECT_EQ(cards::text(&caller.card, QStringLiteral("lblFile01")),
                  number == 1 ? QString() : QStringLiteral("/tmp/libretto.pdf"));
        EXPECT_EQ(cards::text(&caller.card, QStringLiteral("txtDataScade")),
                  QStringLiteral("15/12/2026"));
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(ListScadenzarioTest, TheCardsButtonOpensTheListAndTheChosenCardIsShownBehindIt)
{
    writeArchive(folder, Layouts::customer(),
                 {due(QStringLiteral("Rossi"), QStringLiteral("01/01/2027"), QStringLiteral("30")),
                  due(QStringLiteral("Bruni"), QStringLiteral("14/12/2026"), QStringLiteral("2"))});
    CallerCard<TfrmClienti> caller;
    // Rows count from 0 in sorted order: Bruni is row 0 and Rossi row 1. Rossi is record 1 in the
    // file, which is the position the card must show afterwards.
    const OpenedList opened = openFromCard(&caller.card, QStringLiteral("btnScadenzario"), 1);
    EXPECT_EQ(opened.className, QStringLiteral("TfrmListScadenzario"));
    const QStringList &shown = opened.lines;
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.at(1).startsWith(QStringLiteral("Rossi ")));
    EXPECT_EQ(cards::text(&caller.card, QStringLiteral("txtCliente")), QStringLiteral("Rossi"));
    EXPECT_EQ(cards::position(&caller.card), QStringLiteral("1"));
    EXPECT_TRUE(caller.card.isVisible());
    EXPECT_EQ(messages.count(), 0);
}
