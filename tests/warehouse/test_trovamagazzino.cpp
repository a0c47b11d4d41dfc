// Item search and picker: criteria, the item line, and what a double-click writes into the
// item card ("magazzino") and the schedule window ("scadenzario"), and nothing else.
#include "../common/test_list_support.h"
#include "common/core/Layouts.h"
#include "common/kit/FormBinder.h"
#include "common/kit/ListLineView.h"
#include "common/seams/DialogRunner.h"
#include "schedule/TfrmScadenzario.h"
#include "warehouse/TfrmMagazzino.h"
#include "warehouse/TfrmTrovaMagazzino.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Snapshot = QMap<QString, QString>;

// Maps object name to displayed text for the named edits and labels below the window, at any
// depth. The name is the key, so unnamed controls are skipped and two controls sharing a name
// leave one entry.
Snapshot snapshot(QWidget *w)
{
    Snapshot s;
    for (QWidget *c : w->findChildren<QWidget *>())
        if (!c->objectName().isEmpty() &&
            (qobject_cast<QLineEdit *>(c) || qobject_cast<QLabel *>(c)))
            s.insert(c->objectName(), FormBinder::controlText(c));
    return s;
}

// Gives the new text of each control that differs: {a: 1, b: 2} against {a: 1, b: 3} gives {b: 3}.
// The walk goes over the later snapshot, so a control gone since is not reported, and a new but
// empty one counts as unchanged, because a missing key reads as an empty text.
Snapshot changes(const Snapshot &before, const Snapshot &after)
{
    Snapshot d;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            d.insert(it.key(), it.value());
    return d;
}

void search(QWidget *w)
{
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
}

using ListTest::doubleClickRow;

// Clicks the caller's command that opens the picker; the picker is run as the user does:
// search everything, double-click a row.
void pick(const char *command, int row, QWidget *caller)
{
    // The runner is called in place of a modal loop, so the clicks below happen inside the
    // caller's command and the returned value reaches it as the dialog's result. Both returns must
    // be int, as the lambda has no written return type.
    DialogRunner::setRunner([row](QDialog *d) {
        auto *w = qobject_cast<TfrmTrovaMagazzino *>(d);
        EXPECT_NE(w, nullptr);
        if (!w)
            return int(QDialog::Rejected);
        w->show();
        search(w);
        // Rows count from zero, so the list needs more than row lines. EXPECT is used here because
        // ASSERT returns without a value, which a lambda giving an int can't do.
        EXPECT_GT(w->lines().size(), row);
        doubleClickRow(w, row);
        EXPECT_FALSE(w->isVisible());
        return w->result();
    });
    // click() returns after the command has run, picker included, so the runner can be taken away
    // right after it and doesn't reach a later dialog.
    caller->findChild<QAbstractButton *>(QString::fromLatin1(command))->click();
    DialogRunner::setRunner(nullptr);
}

// Make, blank and model come to 30 + 1 + 22 = 53 characters, 13 more than the item line's column
// of 40, so the cut falls inside the model, after "Serie Pro".
const QString kLongMake = QStringLiteral("Costruzioni Meccaniche Riunite"); // 30
const QString kLongModel = QStringLiteral("Serie Professionale XL");        // joined: 53

// B-200 is written first but is expected on row 1, after A-100, so a list left in file order
// fails. The last item has no model, which gives a line with a gap.
QList<Fields> items()
{
    return {F({{"Codice", QStringLiteral("B-200")},
               {"Marca", QStringLiteral("Pirelli")},
               {"Modello", QStringLiteral("Cinturato")},
               {"Tipologia", QStringLiteral("Pneumatico")},
               {"Costo", QStringLiteral("55,00")},
               {"Giacenza", QStringLiteral("4")},
               {"Note", QStringLiteral("estivo")}}),
            F({{"Codice", QStringLiteral("A-100")},
               {"Marca", QStringLiteral("Michelin")},
               {"Modello", QStringLiteral("Alpin")},
               {"Tipologia", QStringLiteral("Pneumatico")}}),
            F({{"Codice", QStringLiteral("C-300")},
               {"Marca", kLongMake},
               {"Modello", kLongModel},
               {"Documento", QStringLiteral("Fattura 12")}}),
            F({{"Codice", QStringLiteral("D-400")}, {"Marca", QStringLiteral("Bosch")}})};
}

// A fully filled item, each field holding a text of its own.
Fields fullItem(const QString &code, const QString &descr)
{
    // Each field first gets its own name as its text, cut to the field's capacity, so a value that
    // lands in the wrong control shows where it came from.
    Fields f;
    for (const FieldDef &d : Layouts::warehouse().fields())
        f.append({d.name, d.name.left(d.capacity)});
    // The second pass sets the values the tests steer: code and description from the caller, a
    // number for PercIva, and an empty Modello, so that make and model join to the make plus a
    // blank.
    for (auto &p : f) {
        if (p.first == QLatin1String("Codice"))
            p.second = code;
        else if (p.first == QLatin1String("Descrizione"))
            p.second = descr;
        else if (p.first == QLatin1String("PercIva"))
            p.second = QStringLiteral("22");
        else if (p.first == QLatin1String("Modello"))
            p.second = QString();
    }
    return f;
}

// The schedule window's item controls (the schedule window may be a stand-in without them).
const QStringList kScheduleControls{
    QStringLiteral("txtCodice"),      QStringLiteral("txtTipologia"),
    QStringLiteral("txtMarca"),       QStringLiteral("txtAccessori"),
    QStringLiteral("txtDescrizione"), QStringLiteral("txtFornitore"),
    QStringLiteral("txtPagatore"),    QStringLiteral("txtNote")};

class TrovaMagazzinoTest : public ::testing::Test
{
protected:
    // A listed control the schedule window lacks is added as a plain edit owned by that window.
    // Otherwise the snapshots would have no entry for it and a write to it couldn't be checked.
    void SetUp() override
    {
        for (const QString &name : kScheduleControls)
            if (!schedule.findChild<QWidget *>(name))
                (new QLineEdit(&schedule))->setObjectName(name);
    }
    TestFolder folder;
    FakeMessages messages;
    TfrmMagazzino card;
    TfrmScadenzario schedule;
};

} // namespace

TEST_F(TrovaMagazzinoTest, CriteriaTableAndCaption)
{
    TfrmTrovaMagazzino w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Trova articoli in magazzino"));
    EXPECT_LT(w.minimumWidth(), w.maximumWidth()); // the list can be enlarged
    const QStringList expected{QStringLiteral("txtCodice:Codice"),
                               QStringLiteral("txtTipologia:Tipologia"),
                               QStringLiteral("txtMarca:Marca"),
                               QStringLiteral("txtModello:Modello"),
                               QStringLiteral("txtDescrizione:Descrizione"),
                               QStringLiteral("txtAccessori:Accessori"),
                               QStringLiteral("txtFornitore:Fornitore"),
                               QStringLiteral("txtDocumento:Documento"),
                               QStringLiteral("txtCollocazione:Collocazione"),
                               QStringLiteral("txtNote:Note")};
    QStringList actual;
    // Each criterion becomes "edit:field" in the spec's order, so one comparison catches a wrong
    // pair, a missing one and a changed order. The lookup checks that the edit exists in the
    // window.
    for (const ListCriterion &c : w.spec().criteria) {
        actual << c.edit + u':' + c.field;
        EXPECT_NE(w.findChild<QLineEdit *>(c.edit), nullptr) << qPrintable(c.edit);
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(w.spec().criteria.at(7).caption, QStringLiteral("Estremi documento di acquisto:"));
    EXPECT_EQ(w.spec().reportTitle, QStringLiteral("Riepilogo articoli in magazzino"));
}

TEST_F(TrovaMagazzinoTest, SearchListsItemLinesWithTheirCounter)
{
    writeArchive(folder, Layouts::warehouse(), items());
    {
        TfrmTrovaMagazzino w;
        w.show();
        search(&w);
        ASSERT_EQ(w.lines().size(), 4);
        EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
                  QStringLiteral("Il presente elenco contiene 4 schede."));
        // The list is not in file order: B-200 is the first record and the second row.
        const QString pirelli = w.lines().at(1);
        // Fixed columns: code 30, two blanks, make and model 40, then cost and stock 12 each
        // behind their labels. Make and model therefore start at character 32, which the two
        // checks below cut out with mid(32, 40).
        EXPECT_EQ(
            pirelli,
            ListLineLayout::padded(QStringLiteral("B-200"), 30) + QStringLiteral("  ") +
                ListLineLayout::padded(QStringLiteral("Pirelli Cinturato"), 40) +
                QStringLiteral("  Costo: ") + ListLineLayout::padded(QStringLiteral("55,00"), 12) +
                QStringLiteral("  Giacenza: ") + ListLineLayout::padded(QStringLiteral("4"), 12) +
                QStringLiteral("  Note: estivo"));
        // Make and model beyond 40 characters are cut; an empty model leaves the make padded.
        EXPECT_EQ(w.lines().at(2).mid(32, 40), (kLongMake + u' ' + kLongModel).left(40));
        // The blank that joins make and model stays even with no model; it disappears in the
        // padding to 40.
        EXPECT_EQ(w.lines().at(3).mid(32, 40),
                  ListLineLayout::padded(QStringLiteral("Bosch "), 40));
    }
    // Criteria typed in lower case; several criteria must all occur.
    const struct {
        // A criterion matches anywhere in its field, whatever the case. "i" alone fits three
        // makes, Pirelli, Michelin and the long one; "alp" then leaves Alpin. "fattura" hits a
        // field the item line doesn't show, so the search must read the record and not the line.
        QList<QPair<const char *, const char *>> typed;
        const char *code; // the one item found
    } cases[] = {{{{"txtMarca", "pirelli"}}, "B-200"},
                 {{{"txtMarca", "i"}, {"txtModello", "alp"}}, "A-100"},
                 {{{"txtDocumento", "fattura"}}, "C-300"}};
    for (const auto &c : cases) {
        TfrmTrovaMagazzino w;
        w.show();
        for (const auto &t : c.typed)
            QTest::keyClicks(w.findChild<QLineEdit *>(QString::fromLatin1(t.first)),
                             QString::fromLatin1(t.second));
        search(&w);
        ASSERT_EQ(w.lines().size(), 1) << c.code;
        EXPECT_TRUE(w.lines().first().startsWith(QString::fromLatin1(c.code)));
    }
}

TEST_F(TrovaMagazzinoTest, MagazzinoLoadsTheChosenLinesOwnRecordIntoTheCard)
{
    // Two items with equal lines (same code, make, model, cost, stock, notes) but different
    // descriptions: the double-click loads the very record of the chosen line.
    writeArchive(folder, Layouts::warehouse(),
                 {F({{"Codice", QStringLiteral("Z-1")}}),
                  fullItem(QStringLiteral("K-9"), QStringLiteral("primo")),
                  fullItem(QStringLiteral("K-9"), QStringLiteral("secondo"))});
    const Snapshot scheduleBefore = snapshot(&schedule);
    {
        TfrmTrovaMagazzino w(&card);
        w.show();
        search(&w);
        ASSERT_EQ(w.lines().size(), 3);
        ASSERT_EQ(w.lines().at(0), w.lines().at(1));
        // The order of two equal lines isn't assumed. Record numbers count from 1 in file order,
        // so "secondo" is record 3, and the row that carries it is looked up: if row 0 is record
        // 2, row 1 is taken.
        const int row = w.recordNumberAt(0) == 3 ? 0 : 1;
        doubleClickRow(&w, row);
        EXPECT_FALSE(w.isVisible());
        // The picker hands the record back; the card loads it.
        ASSERT_TRUE(w.chosen());
        EXPECT_EQ(w.chosen()->number, 3);
        EXPECT_TRUE(changes(scheduleBefore, snapshot(&schedule)).isEmpty());
        card.loadChosen(w.chosen()->record, w.chosen()->number);
    }
    auto text = [this](const char *name) {
        return FormBinder::namedText(&card, QString::fromLatin1(name));
    };
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("3"));
    EXPECT_EQ(text("txtCodice"), QStringLiteral("K-9"));
    EXPECT_EQ(text("txtDescrizione"), QStringLiteral("secondo"));
    EXPECT_EQ(text("txtFornitore"), QStringLiteral("Fornitore"));
    EXPECT_EQ(text("memConsumo"), QStringLiteral("Consumo"));
    EXPECT_EQ(text("memOnde"), QStringLiteral("Onde"));
    EXPECT_EQ(text("lblCartellaDesc"), QStringLiteral("CartellaDesc"));
    EXPECT_TRUE(changes(scheduleBefore, snapshot(&schedule)).isEmpty());

    // The same path again through the card's own command, over a loaded item. Z-1 is listed after
    // both K-9 lines, so it is row 2, while it is record 1 in the file.
    pick("cmdTrova", 2, &card);
    EXPECT_EQ(text("lblPosizione"), QStringLiteral("1"));
    EXPECT_EQ(text("txtCodice"), QStringLiteral("Z-1"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(TrovaMagazzinoTest, ScadenzarioGetsExactlyItsSixControls)
{
    writeArchive(folder, Layouts::warehouse(),
                 {fullItem(QStringLiteral("K-9"), QStringLiteral("gomma"))});
    const Snapshot cardBefore = snapshot(&card);
    const Snapshot before = snapshot(&schedule);
    pick("impMag", 0, &schedule);
    // The maps are compared whole, so the six entries are also the limit: txtPagatore and txtNote
    // are in the snapshot and must stay as they were, though the item has a note of its own.
    const Snapshot expected{{QStringLiteral("txtCodice"), QStringLiteral("K-9")},
                            {QStringLiteral("txtTipologia"), QStringLiteral("Tipologia")},
                            {QStringLiteral("txtMarca"), QStringLiteral("Marca ")}, // empty model
                            {QStringLiteral("txtAccessori"), QStringLiteral("Accessori")},
                            {QStringLiteral("txtDescrizione"), QStringLiteral("gomma")},
                            {QStringLiteral("txtFornitore"), QStringLiteral("Fornitore")}};
    EXPECT_EQ(changes(before, snapshot(&schedule)), expected);
    EXPECT_TRUE(changes(cardBefore, snapshot(&card)).isEmpty());
}

TEST_F(TrovaMagazzinoTest, ThePickerItselfWritesNoWindow)
{
    writeArchive(folder, Layouts::warehouse(), items());
    const Snapshot cardBefore = snapshot(&card);
    const Snapshot before = snapshot(&schedule);
    for (QWidget *caller : {static_cast<QWidget *>(&card), static_cast<QWidget *>(&schedule),
                            static_cast<QWidget *>(nullptr)}) {
        TfrmTrovaMagazzino w(caller);
        w.show();
        search(&w);
        doubleClickRow(&w, 0);
        // The choice stays in chosen() for the caller to fetch. Nobody fetches it here, which is
        // why both windows must be unchanged below.
        EXPECT_TRUE(w.chosen());
    }
    EXPECT_TRUE(changes(before, snapshot(&schedule)).isEmpty());
    EXPECT_TRUE(changes(cardBefore, snapshot(&card)).isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(TrovaMagazzinoTest, UnreadableArchiveShowsTheArchiveMessage)
{
    QDir(folder.path()).mkdir(QStringLiteral("Magazzino.pro")); // a folder cannot be opened
    TfrmTrovaMagazzino w;
    w.show();
    search(&w);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Attenzione: il sistema non permette di accedere "
                                         "all'archivio.\n\r\n\rAccertarsi di possedere i privilegi "
                                         "di scrittura nella cartella di installazione del "
                                         "programma.")});
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
}

TEST_F(TrovaMagazzinoTest, AStockWithDecimalsLoadedByThePickerIsSavedAsItWas)
{
    // The user typed a stock into the card, then picked another item: the picked item's stock
    // ("2,5", left by an import) is the card's as loaded, and Save keeps it.
    writeArchive(folder, Layouts::warehouse(),
                 {F({{"Codice", QStringLiteral("A-1")}, {"Giacenza", QStringLiteral("7")}}),
                  F({{"Codice", QStringLiteral("B-2")},
                     {"Giacenza", QStringLiteral("2,5")},
                     {"Costo", QStringLiteral("2,00")}})});
    auto *stock = card.findChild<QLineEdit *>(QStringLiteral("txtGiacenza"));
    QTest::keyClicks(stock, QStringLiteral("8"));
    pick("cmdTrova", 1, &card);
    ASSERT_EQ(FormBinder::namedText(&card, QStringLiteral("lblPosizione")), QStringLiteral("2"));
    ASSERT_EQ(stock->text(), QStringLiteral("2,5"));
    card.findChild<QAbstractButton *>(QStringLiteral("cmdSalva"))->click();
    // The file is read raw, past the window. Its length of two records shows that Save wrote over
    // record 2 and added none.
    const QByteArray bytes = folder.read(QStringLiteral("Magazzino.pro"));
    const int size = Layouts::warehouse().size();
    ASSERT_EQ(bytes.size(), 2 * size);
    // Records have no separator: the second starts at byte size, right after the first.
    const Record saved(Layouts::warehouse(), bytes.mid(size, size));
    EXPECT_EQ(saved.text(QStringLiteral("Giacenza")), QStringLiteral("2,5"));
    // The item was written without a Valore; Save works it out from stock and cost: 2,5 x 2,00 =
    // 5,00.
    EXPECT_EQ(saved.text(QStringLiteral("Valore")), QStringLiteral("5,00"));
    EXPECT_EQ(Record(Layouts::warehouse(), bytes.left(size)).text(QStringLiteral("Giacenza")),
              QStringLiteral("7"));
}
