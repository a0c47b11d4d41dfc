// The document search windows and the lists of unpaid invoices, pending quotes and undelivered
// transport documents: the line of each kind, the search criteria, which documents a waiting
// list shows, and the double-click that loads the chosen document into the real editor.
#include "../common/test_list_support.h"
#include "../common/test_report_tools.h"
#include "../editor/test_quote_support.h"

#include "common/core/ListLine.h"
#include "common/core/RecordFile.h"
#include "common/kit/FormBinder.h"
#include "common/kit/ListLineView.h"
#include "documents/lists/TfrmSospese.h"
#include "documents/lists/TfrmSospesi.h"
#include "documents/lists/TfrmSospesiDDT.h"
#include "documents/lists/TfrmTrovaDDT.h"
#include "documents/lists/TfrmTrovaFatture.h"
#include "documents/lists/TfrmTrovaPreventivi.h"

#include <QPushButton>
#include <memory>

namespace {

// One kind of document as these tests drive it.
struct ListKind {
    const char *name;
    EditorKind editor;
    // Points to the application's own description of the kind, from which the expected captions,
    // titles, line prefix and flag field are taken; `editor` is what the fixture needs to open the
    // matching editor.
    const DocumentKind *kind;
    // A search owned by the editor, handing the chosen document to `target`.
    std::function<QDialog *(DocumentEditor *editor, ChosenRecordTarget *target)> search;
    // Takes no separate target: the editor is both the owner of the list and the receiver of the
    // chosen document.
    std::function<QDialog *(DocumentEditor *)> waiting;
    QString waitingFlag; // the stored flag of a document the waiting list shows
};

// Opened as the editor opens it: with the year archive the editor has open.
YearArchive archiveOf(QWidget *editor)
{
    // A widget that is no DocumentEditor throws std::bad_cast here, since the cast is to a
    // reference.
    return dynamic_cast<DocumentEditor &>(*editor).openArchive();
}

template <class W> std::function<QDialog *(DocumentEditor *)> make()
{
    // The editor goes in twice, first as the target of the chosen record and then as the parent
    // widget.
    return [](DocumentEditor *editor) { return new W(archiveOf(editor), editor, editor); };
}

// Target and parent are kept apart here, unlike in make(), so that a test can pass a null target
// while the editor still owns the window.
template <class W> std::function<QDialog *(DocumentEditor *, ChosenRecordTarget *)> makeSearch()
{
    return [](DocumentEditor *editor, ChosenRecordTarget *target) {
        return new W(archiveOf(editor), target, editor);
    };
}

std::vector<ListKind> kinds()
{
    // Quotes wait while their flag is "Sì", because it says that they are pending. Invoices and
    // transport documents wait while theirs is "No", that is, not yet paid or not yet delivered.
    return {{"fatture", invoiceKind(), &DocumentKind::invoices(), makeSearch<TfrmTrovaFatture>(),
             make<TfrmSospese>(), QStringLiteral("No")},
            {"preventivi", quoteKind(), &DocumentKind::quotes(), makeSearch<TfrmTrovaPreventivi>(),
             make<TfrmSospesi>(), QStringLiteral("Sì")},
            {"ddt", transportKind(), &DocumentKind::transport(), makeSearch<TfrmTrovaDDT>(),
             make<TfrmSospesiDDT>(), QStringLiteral("No")}};
}

// Lets GoogleTest print the kind's name with a failing parameter instead of the raw bytes of the
// struct.
void PrintTo(const ListKind &k, std::ostream *os) { *os << k.name; }

// Pads or cuts to exactly `width` characters; the last argument of leftJustified switches the
// cutting on. With a width of 5, "abc" gets two blanks and "abcdef" becomes "abcde".
QString col(const QString &text, int width) { return text.leftJustified(width, u' ', true); }

// A document that the editor can compute and save as it is.
Fields document(const QString &number, const QString &customer, const QString &flag = {},
                const QString &note = {})
{
    // The total agrees with the item: 3 times 9,99 less 10 per cent is 26,973, and with 22 per
    // cent added 32,907, so 32,91. Rounding to 26,97 on the way would give 32,90. Note and "?flag"
    // must stay the last two entries in this order, because the double-click test changes them by
    // position.
    return F({{"NumFatt", number},
              {"Data", QStringLiteral("01/03/2026")},
              {"Cliente", customer},
              {"ViaCliente", QStringLiteral("Via Roma 1")},
              {"CittaCliente", QStringLiteral("Napoli")},
              {"IvaCliente", QStringLiteral("01234567890")},
              {"Riferimenti", QStringLiteral("ordine ") + number},
              {"PercIva", QStringLiteral("22")},
              {"Quant", QStringLiteral("3")},
              {"Prezzo", QStringLiteral("9,99")},
              {"PercSconto", QStringLiteral("10")},
              {"TotFattura", QStringLiteral("32,91")},
              {"Note", note},
              {"?flag", flag}});
}

// Each test runs once per kind, against the real editor that SetUp opens. The helpers write the
// year file behind that editor, open a window on it and work the window through its named child
// widgets.
class DocumentListTest : public EditorTest, public ::testing::WithParamInterface<ListKind>
{
protected:
    void SetUp() override { open(GetParam().editor); }

    // The record of the kind; "?flag" stands for the kind's state flag.
    Record record(Fields f) const
    {
        // The fields came in by value, so renaming the placeholder leaves the caller's list as it
        // was, and the same list can be written again.
        for (auto &p : f)
            if (p.first == QStringLiteral("?flag"))
                p.first = GetParam().kind->flagField;
        return makeRecord(layout(), f);
    }
    // Replaces the whole year file. The records follow one another without a separator, so the
    // place in the list decides the position: the second entry is record 2.
    void writeYear(const QList<Fields> &records)
    {
        QByteArray bytes;
        for (const Fields &f : records)
            bytes += record(f).bytes();
        folder.write(QFileInfo(archive()).fileName(), bytes);
    }
    QStringList lines(QDialog *w) const
    {
        QStringList out;
        auto *list = w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
        // Without a list widget the loop does not start and the result is empty.
        for (int i = 0; list && i < list->count(); ++i)
            out << list->line(i);
        return out;
    }
    // The search as the editor opens it: handing the chosen document to the editor itself.
    std::unique_ptr<QDialog> openSearch() { return openSearch(ed); }
    // The editor stays parent and source of the archive whatever the target is; a null target
    // stands for a search that has nobody to hand the document to.
    std::unique_ptr<QDialog> openSearch(ChosenRecordTarget *target)
    {
        std::unique_ptr<QDialog> w(GetParam().search(ed, target));
        w->show();
        return w;
    }
    // Criteria are keyed by the object name of their input field. Fields that are not named keep
    // what they hold, so a test that needs a clean start opens a new window.
    void search(QDialog *w, const QHash<QString, QString> &criteria)
    {
        for (auto it = criteria.begin(); it != criteria.end(); ++it)
            w->findChild<QLineEdit *>(it.key())->setText(it.value());
        w->findChild<QPushButton *>(QStringLiteral("btnCerca"))->click();
    }
    // Chooses a row through real mouse events, so the handling in the list widget is tested too. A
    // failed ASSERT_LT leaves just this helper, and the calling test goes on.
    void doubleClick(QDialog *w, int row)
    {
        auto *list = w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
        ASSERT_LT(row, list->count());
        list->setCurrentRow(row);
        // Taken after the row became current, in case that scrolled the list. The events go to the
        // viewport because that is the widget the row coordinates belong to.
        const QPoint at = list->rowRect(row).center();
        // A plain click comes before the double one, as with a real mouse.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QString line(const QString &number, const QString &customer) const
    {
        // The expected line, built apart from the layout under test. Number and date share 25
        // characters: "12 del 01/03/2026" has 17 and is followed by 8 blanks before the two that
        // part the columns.
        return GetParam().kind->prefix + col(number + QStringLiteral(" del 01/03/2026"), 25) +
               QStringLiteral("  ") + col(customer, 35) + QStringLiteral("  P.I. 01234567890") +
               QStringLiteral("  Rif. ") + col(QStringLiteral("ordine ") + number, 35) +
               QStringLiteral("  Tot. € 32,91");
    }
};

} // namespace

TEST_P(DocumentListTest, TheLineHasItsColumnsAtFixedPlacesAndCutsLongTexts)
{
    const ListLineLayout layout = DocumentList::lineLayout(*GetParam().kind);
    // 44 characters, so the 35-character customer column has to cut it, leaving "Impresa
    // Costruzioni Generali Meridi".
    const QString longName = QStringLiteral("Impresa Costruzioni Generali Meridionali Srl");
    const QString longNumber = QStringLiteral("2026/00000000012345");
    const Record plain = record(document(QStringLiteral("12"), longName));
    const QString built = layout.build(plain.bytes().constData());
    EXPECT_EQ(built, line(QStringLiteral("12"), longName));
    const int shift = GetParam().kind->prefix.size() - 9; // transport lines start two earlier
    // The places follow from a prefix of 9 characters: 9 + 25 + 2 blanks is 36 for the customer,
    // 36 + 35 + 7 for "  P.I. " is 78, 78 + 11 + 7 for "  Rif. " is 96, and 96 + 35 + 9 for "
    // Tot. € " is 140. `shift` moves them for a prefix of another length.
    EXPECT_EQ(built.mid(36 + shift, 35), longName.left(35));
    EXPECT_EQ(built.mid(78 + shift, 11), QStringLiteral("01234567890"));
    EXPECT_EQ(built.mid(96 + shift, 9), QStringLiteral("ordine 12"));
    EXPECT_EQ(built.mid(140 + shift), QStringLiteral("32,91"));

    // A number and date longer than their column lose the end of the date.
    const Record cut = record(document(longNumber, QStringLiteral("Rossi")));
    // The number has 19 characters and " del " 5, which leaves room for just the first digit of
    // the date.
    EXPECT_EQ(layout.build(cut.bytes().constData()).mid(GetParam().kind->prefix.size(), 25),
              QStringLiteral("2026/00000000012345 del 0"));
}

TEST_P(DocumentListTest, SearchListsTheDocumentsMatchingEveryFilledCriterion)
{
    // Chosen so that the criteria tell the documents apart: "1" occurs in three numbers, "rossi"
    // in two customers of different case, and two notes hold a double blank.
    writeYear(
        {document(QStringLiteral("1"), QStringLiteral("Mario Rossi"), {}, QStringLiteral("a  b")),
         document(QStringLiteral("10"), QStringLiteral("ROSSI LUIGI")),
         document(QStringLiteral("21"), QStringLiteral("Bianchi Èva")),
         document(QStringLiteral("3"), QStringLiteral("Verdi"), {}, QStringLiteral("x  y"))});
    const struct {
        QHash<QString, QString> criteria;
        // The order is that of text and not of numbers, so "21" comes before "3".
        QStringList numbers; // sorted by line
    } cases[] = {
        {{}, {"1", "10", "21", "3"}},
        {{{"txtNumFatt", "   "}}, {"1", "10", "21", "3"}}, // blanks are no criterion
        {{{"txtNumFatt", "1"}}, {"1", "10", "21"}},        // compared as text
        {{{"txtData", "03/2026"}}, {"1", "10", "21", "3"}},
        {{{"txtCliente", "rossi"}}, {"1", "10"}},                    // A-Z case folded
        {{{"txtCliente", "Rossi "}}, {"10"}},                        // the blank must be there too
        {{{"txtCliente", "èva"}}, {}},                               // accents are not folded
        {{{"txtCliente", "rossi"}, {"txtNote", "  "}}, {"1", "10"}}, // blank note matches nothing
        {{{"txtCliente", "rossi"}, {"txtNumFatt", "10"}}, {"10"}},
        {{{"txtNote", "x  y"}}, {"3"}},
        {{{"txtRiferimenti", "ordine 2"}, {"txtCittaCliente", "napoli"}}, {"21"}},
    };
    for (const auto &c : cases) {
        // A new window for each case, so no criterion of the case before is still filled in.
        auto w = openSearch();
        search(w.get(), c.criteria);
        QStringList expected;
        // These two lists run in parallel: the place of a number in `numbers` gives its customer,
        // for example "21" gives "Bianchi Èva", from which the full line is built.
        const QStringList names{"Mario Rossi", "ROSSI LUIGI", "Bianchi Èva", "Verdi"};
        const QStringList numbers{"1", "10", "21", "3"};
        for (const QString &n : c.numbers)
            expected << line(n, names.at(numbers.indexOf(n)));
        EXPECT_EQ(lines(w.get()), expected) << c.criteria.values().join('|').toStdString();
        // The label must give the number of lines found, and it has to be right for an empty
        // result as well.
        EXPECT_EQ(FormBinder::namedText(w.get(), QStringLiteral("lblTrovate")),
                  QStringLiteral("Il presente elenco contiene %1 schede.").arg(expected.size()));
        // A search that succeeds swaps the start panel for the one with the results, even when
        // nothing was found.
        EXPECT_TRUE(w->findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
        EXPECT_FALSE(w->findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    }
    // Checked after the last case, so a search without a match is covered too: it must show no
    // message.
    EXPECT_EQ(msgs.count(), 0);
}

TEST_P(DocumentListTest, SearchOfAMissingYearCreatesItEmptyAndAFileFailureIsReported)
{
    // This test writes no records, so the search runs on a year that has no documents yet.
    auto w = openSearch();
    EXPECT_EQ(w->windowTitle(), GetParam().kind->searchCaption);
    EXPECT_EQ(FormBinder::namedText(w.get(), QStringLiteral("lblNumFatt")),
              GetParam().kind->numberCaption);
    search(w.get(), {});
    EXPECT_TRUE(QFileInfo::exists(archive()));
    EXPECT_EQ(QFileInfo(archive()).size(), 0);
    EXPECT_EQ(lines(w.get()), QStringList());
    // Finding within an empty list has nothing to look through and answers with a message of its
    // own.
    w->findChild<QPushButton *>(QStringLiteral("btnTrova"))->click();
    EXPECT_EQ(msgs.texts(),
              QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});

    // The year path names a folder: the archive cannot be opened.
    msgs.clear();
    ed->openYear({folder.path(), QStringLiteral("2026")});
    // A new window is needed because the archive is handed over when the window is built; the
    // first one still refers to the earlier year.
    auto failing = openSearch();
    search(failing.get(), {});
    EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
    // After a failure the window stays on its start panel, so the user can search again.
    EXPECT_TRUE(failing->findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
}

TEST_P(DocumentListTest, WaitingListShowsOnlyTheFlagValueInFileOrder)
{
    const QString flag = GetParam().waitingFlag;
    const QString other =
        flag == QStringLiteral("No") ? QStringLiteral("Sì") : QStringLiteral("No");
    // The numbers go down and the names are in no order, so a list that sorted its lines would
    // fail. "Gamma" has an empty flag and "Delta" the right word in lower case; neither may be
    // shown, which makes the comparison exact.
    writeYear({document(QStringLiteral("9"), QStringLiteral("Zeta"), flag),
               document(QStringLiteral("8"), QStringLiteral("Beta"), other),
               document(QStringLiteral("7"), QStringLiteral("Alfa"), flag),
               document(QStringLiteral("6"), QStringLiteral("Gamma"), {}),
               document(QStringLiteral("5"), QStringLiteral("Delta"), flag.toLower()),
               document(QStringLiteral("4"), QStringLiteral("Epsilon"), flag)});
    std::unique_ptr<QDialog> w(GetParam().waiting(ed));
    EXPECT_EQ(w->windowTitle(), GetParam().kind->stateCaption);
    // The waiting lists have no start panel, since there are no criteria to fill in before the
    // list can be shown.
    EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("panAvvio")), nullptr);
    w->show();
    EXPECT_EQ(lines(w.get()), (QStringList{line(QStringLiteral("9"), QStringLiteral("Zeta")),
                                           line(QStringLiteral("7"), QStringLiteral("Alfa")),
                                           line(QStringLiteral("4"), QStringLiteral("Epsilon"))}));
    EXPECT_EQ(msgs.count(), 0);
}

TEST_P(DocumentListTest, WaitingListOfAMissingYearIsEmptyAndAFileFailureIsReported)
{
    {
        // The inner block destroys this window before the editor moves to another year.
        std::unique_ptr<QDialog> w(GetParam().waiting(ed));
        w->show();
        EXPECT_TRUE(QFileInfo::exists(archive()));
        EXPECT_EQ(lines(w.get()), QStringList());
        EXPECT_EQ(msgs.count(), 0);
    }
    ed->openYear({folder.path(), QStringLiteral("2026")});
    std::unique_ptr<QDialog> w(GetParam().waiting(ed));
    w->show();
    // Showing the window is enough to read the archive, so the message comes without a click.
    EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
}

TEST_P(DocumentListTest, DoubleClickLoadsTheChosenRecordAndSaveOverwritesIt)
{
    // Two documents with equal lines: the one chosen is loaded, not the later one.
    const Fields twin = document(QStringLiteral("5"), QStringLiteral("Rossi"),
                                 GetParam().waitingFlag, QStringLiteral("prima"));
    // Differs from its twin just in the note, which is not part of the line. Both lines look the
    // same, and the note tells which record was loaded.
    Fields later = twin;
    later.last().second = GetParam().waitingFlag;
    later[later.size() - 2].second = QStringLiteral("seconda");
    // The twins are records 2 and 4, with others around them, so a row number taken for a record
    // number would be noticed.
    writeYear({document(QStringLiteral("1"), QStringLiteral("Altro")), twin,
               document(QStringLiteral("2"), QStringLiteral("Terzo")), later});
    const QByteArray before = folder.read(QFileInfo(archive()).fileName());
    // Puts the check box in the state opposite to the stored flag, so the later check can pass
    // only if loading has really set it.
    ed->check(QStringLiteral("chkSaldata"))
        ->setChecked(GetParam().waitingFlag != QStringLiteral("Sì"));

    for (bool waiting : {false, true}) {
        // The waiting list comes as a raw pointer and the search as an owning one. release()
        // brings both branches to the same type, and `w` takes over the ownership either way.
        std::unique_ptr<QDialog> w(waiting ? GetParam().waiting(ed) : openSearch().release());
        if (waiting)
            w->show();
        else
            search(w.get(), {{QStringLiteral("txtCliente"), QStringLiteral("rossi")}});
        // Both routes must list the twins and nothing else: the search by customer, the waiting
        // list by flag.
        ASSERT_EQ(lines(w.get()).size(), 2);
        doubleClick(w.get(), 0);
        EXPECT_FALSE(w->isVisible());
        // The position counts from 1, so the first twin in the second place of the file gives "2".
        EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
        EXPECT_EQ(text(QStringLiteral("txtNote")), QStringLiteral("prima"));
        EXPECT_EQ(text(QStringLiteral("txtCliente")), QStringLiteral("Rossi"));
        EXPECT_EQ(text(QStringLiteral("txtQuant01")), QStringLiteral("3"));
        EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("32,91"));
        EXPECT_EQ(checked(QStringLiteral("chkSaldata")),
                  GetParam().waitingFlag == QStringLiteral("Sì"));
        set(QStringLiteral("lblPosizione"), QStringLiteral("1"));
        // Together with the position just set to "1", this spoils what the first pass loaded, so
        // the second pass cannot succeed on leftovers. The other fields are not reset.
        ed->check(QStringLiteral("chkSaldata"))->toggle();
    }
    EXPECT_EQ(msgs.count(), 0);

    set(QStringLiteral("lblPosizione"), QStringLiteral("2"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Rossi Srl"));
    // The loop ended with position "1", so it was set back to "2" before this click. The save must
    // then go to the second record.
    click(QStringLiteral("cmdSalva"));
    const QByteArray after = folder.read(QFileInfo(archive()).fileName());
    const int size = layout().size();
    // An equal length shows that the record was written over and not appended.
    ASSERT_EQ(after.size(), before.size());
    // Looks inside the second record, which starts at `size`. The customer is stored as a length
    // byte followed by the text, and "Rossi Srl" has 9 characters.
    EXPECT_EQ(after.mid(size + 385, 10), QByteArray("\x09") + "Rossi Srl");
    EXPECT_EQ(after.left(size), before.left(size));
    // From the third record to the end nothing may change, which includes the later twin with the
    // same line.
    EXPECT_EQ(after.mid(2 * size), before.mid(2 * size));
}

TEST_P(DocumentListTest, SearchHandedNoEditorLoadsNothingIntoItsOwnerButCloses)
{
    writeYear({document(QStringLiteral("1"), QStringLiteral("Rossi"))});
    set(QStringLiteral("txtCliente"), QStringLiteral("in corso"));
    // The editor still owns this window but is not its target, so the choice must not reach it by
    // way of the parent.
    auto w = openSearch(nullptr);
    search(w.get(), {});
    doubleClick(w.get(), 0);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QStringLiteral("in corso"));
    // The position is still empty, so the editor does not take its unsaved document for one loaded
    // from the file.
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
}

TEST_P(DocumentListTest, FindAndPrintWorkOnTheListedLinesWithTheKindsTitle)
{
    // "ROSS" is in the first and the third customer but not in the second, and in another case.
    // The flag is the waiting one throughout, so both kinds of window list the same three
    // documents.
    writeYear({document(QStringLiteral("1"), QStringLiteral("Rossi"), GetParam().waitingFlag),
               document(QStringLiteral("2"), QStringLiteral("Bianchi"), GetParam().waitingFlag),
               document(QStringLiteral("3"), QStringLiteral("Rossetti"), GetParam().waitingFlag)});
    for (bool waiting : {false, true}) {
        std::unique_ptr<QDialog> w(waiting ? GetParam().waiting(ed) : openSearch().release());
        if (waiting)
            w->show();
        else
            search(w.get(), {});
        auto *list = w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
        w->findChild<QLineEdit *>(QStringLiteral("txtTrova"))->setText(QStringLiteral("ROSS"));
        auto *trova = w->findChild<QPushButton *>(QStringLiteral("btnTrova"));
        trova->click();
        // The row of the first hit is remembered and not assumed, so the test holds wherever the
        // search starts.
        const int first = list->currentRow();
        EXPECT_TRUE(list->line(first).contains(QStringLiteral("Ross")));
        trova->click();
        // The second click must go on from the current row and not find the same line again; with
        // two hits, the third click comes back to the first.
        EXPECT_NE(list->currentRow(), first);
        EXPECT_TRUE(list->line(list->currentRow()).contains(QStringLiteral("Ross")));
        trova->click();
        EXPECT_EQ(list->currentRow(), first); // wrapped round

        // Created anew in each pass, so `printed` holds just the report of this window and a size
        // of 1 is right both times.
        RecordingOutput output;
        w->findChild<QPushButton *>(QStringLiteral("btnStampa"))->click();
        ASSERT_EQ(output.printed.size(), 1);
        const PreparedReport &report = output.printed.first();
        EXPECT_EQ(report.pages.first().find(QStringLiteral("txtTitolo"))->text(),
                  waiting ? GetParam().kind->stateTitle : GetParam().kind->searchTitle);
        // A report may run over several pages, each with its lines in one text separated by line
        // breaks. Joined in page order they must give the list exactly, without a line lost or
        // repeated at a page break.
        QStringList printed;
        for (const PreparedPage &page : report.pages)
            printed << page.find(QStringLiteral("txtRiepilogo"))->text().split(u'\n');
        EXPECT_EQ(printed, lines(w.get()));
    }
    EXPECT_EQ(msgs.count(), 0);
}

// Repeats the whole suite for the three kinds and ends each test name with the kind, as in
// ".../preventivi", so a single kind can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentListTest, ::testing::ValuesIn(kinds()),
                         [](const auto &info) { return std::string(info.param.name); });
