// The call-back lists of customers and suppliers: which flags select a card, how the lines
// read and sort, the double-click into the card, the card's own commands and the printed list.
#include "test_ricontatta_support.h"

#include "common/core/Layouts.h"
#include "contacts/TfrmRicontatta.h"
#include "contacts/TfrmRicontattaFor.h"

#include <QDir>

namespace {

// Fixture shared by the customer and the supplier list. The folder stands for the archive
// directory and messages gathers the texts the windows and cards report, so a test can also assert
// that nothing was said.
class RicontattaTest : public ::testing::Test
{
protected:
    TestFolder folder;
    FakeMessages messages;
};

// A customer with a given call-back flag. DataScade holds a text that is no date, so a list that
// looked at the deadline could not treat the card as due; Note holds a text that must not turn up
// in the line, while Questioni does.
Fields customer(const QString &name, const QString &flag)
{
    return F({{"Cliente", name},
              {"Recapito", QStringLiteral("081 1")},
              {"Marca", QStringLiteral("Beretta Ciao")},
              {"Matricola", QStringLiteral("X9")},
              {"Questioni", QStringLiteral("richiamare per il preventivo")},
              {"Note", QStringLiteral("non mostrate")},
              {"DataScade", QStringLiteral("non è una data")},
              {"Ricontatta", flag}});
}

// The supplier counterpart of customer(): the firm name and the flag vary, the rest is constant,
// so the part of the line after the name is the same for each card.
Fields supplier(const QString &firm, const QString &flag)
{
    return F({{"Ditta", firm},
              {"Titolare", QStringLiteral("Neri Paolo")},
              {"Recapito", QStringLiteral("02 555")},
              {"Questioni", QStringLiteral("reso in sospeso")},
              {"Note", QStringLiteral("non mostrate")},
              {"Ricontatta", flag}});
}

// The stored flags tried by both lists: only "Sì" selects a card.
const QList<std::pair<QString, bool>> kFlags{
    {QStringLiteral("Sì"), true},  {QStringLiteral("No"), false}, {QString(), false},
    {QStringLiteral("Si"), false}, {QStringLiteral("sì"), false}, {QStringLiteral("SÌ"), false},
    {QStringLiteral("S"), false},  {QStringLiteral("x"), false},
};

} // namespace

TEST_F(RicontattaTest, OnlyCustomersFlaggedSiAreListedSortedByName)
{
    QList<Fields> records;
    QStringList expected;
    // Each flag of kFlags gets one record. With eight flags, i = 0 gives "Cliente 8" and i = 7
    // gives "Cliente 1"; only the first flag is "Sì", so "Cliente 8" is the one name expected from
    // this loop.
    for (int i = 0; i < kFlags.size(); ++i) {
        // Names in reverse, so that the list order is not the file order.
        const QString name = QStringLiteral("Cliente %1").arg(kFlags.size() - i);
        records << customer(name, kFlags.at(i).first);
        if (kFlags.at(i).second)
            expected << name;
    }
    // Abete is written last but sorts first, which is why its name is put at the head of the
    // expected list and why row 0 must lead to the last record number, 9.
    records << customer(QStringLiteral("Abete"), QStringLiteral("Sì"));
    expected.prepend(QStringLiteral("Abete"));
    writeArchive(folder, Layouts::customer(), records);

    TfrmRicontatta w;
    showActive(&w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Riepilogo Clienti da ricontattare"));
    QStringList names;
    // The name is the first column, 30 characters wide; trimming takes off its padding.
    for (const QString &l : w.lines())
        names << l.left(30).trimmed();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(w.lines().first(), col(QStringLiteral("Abete"), 30) + QStringLiteral("  Tel. ") +
                                     col(QStringLiteral("081 1"), 20) + QStringLiteral("  ") +
                                     col(QStringLiteral("Beretta Ciao"), 20) +
                                     QStringLiteral("  Matr. n. ") + col(QStringLiteral("X9"), 20) +
                                     QStringLiteral("  ") +
                                     QStringLiteral("richiamare per il preventivo"));
    EXPECT_EQ(w.recordNumberAt(0), records.size());
    EXPECT_EQ(cards::focusName(), QStringLiteral("txtTrova"));
    EXPECT_EQ(messages.count(), 0);
    // These controls belong to the search windows, where criteria are entered before the list
    // appears. The call-back list fills itself on opening and must not carry them.
    for (const char *absent : {"panAvvio", "lblTrovate", "lblConta"})
        EXPECT_EQ(w.findChild<QWidget *>(QString::fromLatin1(absent)), nullptr) << absent;

    const auto [title, printed] = printList(&w);
    EXPECT_EQ(title, QStringLiteral("Riepilogo Clienti da ricontattare"));
    EXPECT_EQ(printed, w.lines());
}

TEST_F(RicontattaTest, OnlySuppliersFlaggedSiAreListed)
{
    QList<Fields> records;
    for (int i = 0; i < kFlags.size(); ++i)
        records << supplier(QStringLiteral("Ditta %1").arg(i), kFlags.at(i).first);
    // In lower case and written last, "abc Srl" has to come before "Ditta 0". An ordering by
    // character code would put the capital D first.
    records << supplier(QStringLiteral("abc Srl"), QStringLiteral("Sì"));
    writeArchive(folder, Layouts::supplier(), records);

    TfrmRicontattaFor w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Riepilogo Fornitori da ricontattare"));
    // Both listed suppliers share this remainder: owner, phone and the open question, with no make
    // or serial number as in the customer line.
    const QString tail = col(QStringLiteral("Neri Paolo"), 30) + QStringLiteral("  Tel. ") +
                         col(QStringLiteral("02 555"), 20) + QStringLiteral("  ") +
                         QStringLiteral("reso in sospeso");
    EXPECT_EQ(w.lines(),
              (QStringList{col(QStringLiteral("abc Srl"), 30) + QStringLiteral("  ") + tail,
                           col(QStringLiteral("Ditta 0"), 30) + QStringLiteral("  ") + tail}));
    // Row 0 is the ninth record written and row 1 the first, so the numbers follow the file and
    // not the list.
    EXPECT_EQ(w.recordNumberAt(0), records.size());
    EXPECT_EQ(w.recordNumberAt(1), 1);

    const auto [title, printed] = printList(&w);
    EXPECT_EQ(title, QStringLiteral("Riepilogo Fornitori da ricontattare"));
    EXPECT_EQ(printed, w.lines());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(RicontattaTest, MissingArchivesGiveEmptyListsAndUnreadableOnesAreReported)
{
    // Directories in the archives' places make both openings fail; each window then reports once,
    // giving two equal messages.
    for (const char *file : {"Clienti.pro", "Fornitori.pro"})
        QDir(folder.path()).mkdir(QString::fromLatin1(file));
    TfrmRicontatta customers;
    customers.show();
    TfrmRicontattaFor suppliers;
    suppliers.show();
    EXPECT_TRUE(customers.lines().isEmpty());
    EXPECT_TRUE(suppliers.lines().isEmpty());
    EXPECT_EQ(messages.texts(), (QStringList{kArchiveMessage, kArchiveMessage}));

    messages.clear();
    // A second folder takes over as the archive directory while the fixture's one still exists. It
    // holds no archive, so the window creates one there; in the first folder it would meet the
    // directory again and report it.
    TestFolder empty;
    TfrmRicontattaFor none;
    none.show();
    EXPECT_TRUE(none.lines().isEmpty());
    EXPECT_TRUE(QFile::exists(empty.file(QStringLiteral("Fornitori.pro"))));
    QTest::mouseClick(none.findChild<QPushButton *>(QStringLiteral("btnTrova")), Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              QStringList{
                  QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

TEST_F(RicontattaTest, TickingAndUntickingOnTheCardAddsAndRemovesTheCustomer)
{
    CallerCard<TfrmClienti> caller;
    cards::Recorder recorder;
    TfrmClienti &card = caller.card;
    cards::clearAndType(&card, QStringLiteral("txtCliente"), QStringLiteral("Rossi Mario"));
    cards::clearAndType(&card, QStringLiteral("txtDataScade"), QStringLiteral("31/01/2027"));
    cards::clearAndType(&card, QStringLiteral("txtPreavviso"), QStringLiteral("30"));
    auto *flag = cards::find<QCheckBox>(&card, QStringLiteral("chkRicontatta"));
    // The click goes near the left edge, where the check mark is. A check box reacts only on its
    // mark and caption, so the middle of a wide control could miss both.
    QTest::mouseClick(flag, Qt::LeftButton, {}, QPoint(5, flag->height() / 2));
    ASSERT_TRUE(flag->isChecked());
    cards::click(&card, QStringLiteral("cmdSalva"));
    ASSERT_EQ(messages.texts(), QStringList{CardWindow::kInserted});
    {
        TfrmRicontatta w;
        w.show();
        // The list is built anew from the archive, so finding the customer shows that the tick
        // reached the file and not just the card.
        ASSERT_EQ(w.lines().size(), 1);
        EXPECT_TRUE(w.lines().first().startsWith(QStringLiteral("Rossi Mario ")));
    }
    QTest::mouseClick(flag, Qt::LeftButton, {}, QPoint(5, flag->height() / 2));
    ASSERT_FALSE(flag->isChecked());
    cards::click(&card, QStringLiteral("cmdSalva"));
    // The second save reports kSaved rather than kInserted: the card still stands on the record it
    // inserted, so the same customer is overwritten and no second one remains to be listed.
    EXPECT_EQ(messages.lastText(), CardWindow::kSaved);
    TfrmRicontatta w;
    w.show();
    EXPECT_TRUE(w.lines().isEmpty());
}

TEST_F(RicontattaTest, DoubleClickLoadsTheChosenOfTwoEqualCustomers)
{
    Fields first = customer(QStringLiteral("Gialli"), QStringLiteral("Sì"));
    Fields second = first;
    // customer() has already filled Note, so this adds a second entry for the same field. The test
    // relies on the later entry being the one stored. Note is not part of the line, so the two
    // lines stay equal.
    first << Fields{{QStringLiteral("Note"), QStringLiteral("prima")}};
    second << Fields{{QStringLiteral("Note"), QStringLiteral("seconda")}};
    writeArchive(folder, Layouts::customer(),
                 {first, customer(QStringLiteral("Alfa"), QStringLiteral("No")), second});
    CallerCard<TfrmClienti> caller;
    // A new list is needed on each pass because the double-click closes it. The card stays the
    // same, so the second pass also shows that record 3 replaces what record 1 had loaded.
    for (const int number : {1, 3}) {
        TfrmRicontatta w(&caller.card, &caller.card);
        w.show();
        ASSERT_EQ(w.lines().size(), 2);
        ASSERT_EQ(w.lines().at(0), w.lines().at(1));
        doubleClickRow(&w, w.recordNumberAt(0) == number ? 0 : 1);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(cards::position(&caller.card), QString::number(number));
        EXPECT_EQ(cards::text(&caller.card, QStringLiteral("txtNote")),
                  number == 1 ? QStringLiteral("prima") : QStringLiteral("seconda"));
        EXPECT_TRUE(
            cards::find<QCheckBox>(&caller.card, QStringLiteral("chkRicontatta"))->isChecked());
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(RicontattaTest, TheSupplierCardOpensItsListAndReceivesTheChosenSupplier)
{
    // Beta is not flagged, so the list holds Termo and Zeta. Termo sorts first but is record 3,
    // which separates row 0 from the position the card must show. Its Ordine is not in the line,
    // so the card can only have it from the record.
    writeArchive(folder, Layouts::supplier(),
                 {supplier(QStringLiteral("Zeta Spa"), QStringLiteral("Sì")),
                  supplier(QStringLiteral("Beta Srl"), QStringLiteral("No")),
                  F({{"Ditta", QStringLiteral("Termo Srl")},
                     {"Ordine", QStringLiteral("via fax")},
                     {"Ricontatta", QStringLiteral("Sì")}})});
    CallerCard<TfrmFornitori> caller;
    const OpenedList opened = openFromCard(&caller.card, QStringLiteral("cmdRicontatta"), 0);
    EXPECT_EQ(opened.className, QStringLiteral("TfrmRicontattaFor"));
    const QStringList &shown = opened.lines;
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Termo Srl ")));
    EXPECT_EQ(cards::text(&caller.card, QStringLiteral("txtDitta")), QStringLiteral("Termo Srl"));
    EXPECT_EQ(cards::text(&caller.card, QStringLiteral("txtOrdine")), QStringLiteral("via fax"));
    EXPECT_EQ(cards::position(&caller.card), QStringLiteral("3"));
    EXPECT_TRUE(cards::find<QCheckBox>(&caller.card, QStringLiteral("chkRicontatta"))->isChecked());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(RicontattaTest, TheCustomerCardsCallBackCommandOpensTheCustomerList)
{
    writeArchive(folder, Layouts::customer(),
                 {customer(QStringLiteral("Bruni"), QStringLiteral("Sì"))});
    CallerCard<TfrmClienti> caller;
    // Both cards name this command cmdRicontatta; the class name checked below proves that the
    // customer card opens the customer list.
    const OpenedList opened = openFromCard(&caller.card, QStringLiteral("cmdRicontatta"), 0);
    EXPECT_EQ(opened.lines.size(), 1);
    EXPECT_EQ(opened.className, QStringLiteral("TfrmRicontatta"));
    EXPECT_EQ(cards::text(&caller.card, QStringLiteral("txtCliente")), QStringLiteral("Bruni"));
    EXPECT_EQ(cards::position(&caller.card), QStringLiteral("1"));
}
