// Customer and supplier search and pickers: the search window, the record a double-click hands
// back, and for every window that opens a picker the controls its own table fills from it, and
// nothing else.
#include "../common/test_list_support.h"
#include "common/core/Layouts.h"
#include "common/core/Text.h"
#include "common/kit/FormBinder.h"
#include "common/kit/ListLineView.h"
#include "common/seams/DialogRunner.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"
#include "contacts/TfrmTrovaClienti.h"
#include "contacts/TfrmTrovaFornitori.h"
#include "contracts/TfrmContratto.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"
#include "schedule/TfrmScadenzario.h"
#include "warehouse/TfrmMagazzino.h"
#include "worksheets/TfrmLavoro.h"
#include "worksheets/TfrmMenuRiepCosti.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Snapshot = QMap<QString, QString>; // control -> text

// Every named control of a window, check boxes as "[x]" or "[ ]".
Snapshot snapshot(QWidget *w)
{
    // The map is keyed by object name, so two snapshots of one window can be compared control by
    // control. Check boxes are handled apart because what matters there is the tick, not the
    // caption.
    Snapshot s;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        // Unnamed children cannot be matched between snapshots. Children that belong to another
        // window, such as a dialog opened with this one as parent, are left out so that their
        // texts do not count as changes here.
        if (c->objectName().isEmpty() || c->window() != w)
            continue;
        if (auto *box = qobject_cast<QCheckBox *>(c))
            s.insert(c->objectName(),
                     box->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]"));
        else
            s.insert(c->objectName(), FormBinder::controlText(c));
    }
    return s;
}

// Answers the controls whose text differs, with their new text. It walks the later snapshot; a
// control missing from the earlier one is compared with an empty text, so it is reported only if
// it now holds something.
Snapshot changes(const Snapshot &before, const Snapshot &after)
{
    Snapshot d;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            d.insert(it.key(), it.value());
    return d;
}

// A customer whose every field holds a text of its own.
Fields fullCustomer(const QString &name)
{
    Fields f;
    // Each field first holds its own name, cut to the field's capacity. An expected text such as
    // "ComuneRes" in a test therefore names the field it was copied from, and a control filled
    // from the wrong field shows up at once.
    for (const FieldDef &d : Layouts::customer().fields())
        f.append({d.name, d.name.left(d.capacity)});
    // Replaces the value in place, so a field keeps a single entry; a name that is not in the
    // layout changes nothing.
    auto put = [&f](const char *field, const QString &value) {
        for (auto &p : f)
            if (p.first == QLatin1String(field))
                p.second = value;
    };
    // These fields get realistic values instead of their names: codes, numbers, a date and the
    // flag that ticks the call-back box.
    put("Cliente", name);
    put("ProvNasc", QStringLiteral("RM"));
    put("ProvRes", QStringLiteral("NA"));
    put("Sesso", QStringLiteral("M"));
    put("CapRes", QStringLiteral("80100"));
    put("PartitaIva", QStringLiteral("01234567890"));
    put("Preavviso", QStringLiteral("7"));
    put("DataScade", QStringLiteral("01/02/2027"));
    put("Ricontatta", QStringLiteral("Sì"));
    return f;
}

// The row must exist. It is made current before its rectangle is asked for, and the events go to
// the viewport because the rectangle is in the viewport's coordinates.
void doubleClickRow(QWidget *w, int row)
{
    auto *list = w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
    list->setCurrentRow(row);
    const QPoint at = list->rowRect(row).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The callers read the lines straight after this, so they count on the list being filled by the
// time the click returns.
void search(QWidget *w)
{
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
}

// Runs every picker a command opens as the user does: searches everything and double-clicks a
// row (or closes it when `row` is -1). Remembers the class of each picker it ran.
class PickerDriver
{
public:
    // The runner stands in for the dialog's own modal loop, which would otherwise wait for a user.
    // It captures this object, so the driver has to live for as long as commands may open pickers.
    // There is one runner for the whole program: two drivers at the same time would replace each
    // other's.
    explicit PickerDriver(int row = 0)
    {
        DialogRunner::setRunner([this, row](QDialog *d) {
            ran << QString::fromLatin1(d->metaObject()->className());
            d->show();
            if (auto *picker = qobject_cast<ListWindow *>(d)) {
                search(picker);
                if (row >= 0)
                    doubleClickRow(picker, row);
                else
                    picker->reject();
            }
            // Both the double-click and reject must have closed the picker. The check is an EXPECT
            // because the lambda returns a value, which the fatal ASSERT macros do not allow.
            EXPECT_FALSE(d->isVisible());
            return d->result();
        });
    }
    // Takes the runner out again, since it points into this object and would otherwise outlive it.
    ~PickerDriver() { DialogRunner::setRunner(nullptr); }
    QStringList ran;
};

// Clicks the command of a window that opens a picker and returns what changed in the window.
Snapshot changesAfter(QWidget *w, const char *command)
{
    // The earlier snapshot has to be taken before the click, because the picker opens, is answered
    // and closes within it. A runner must already be installed.
    const Snapshot before = snapshot(w);
    auto *button = w->findChild<QWidget *>(QString::fromLatin1(command));
    EXPECT_NE(button, nullptr) << command;
    // Some of these commands are not buttons but plain widgets that react to the mouse, hence the
    // two ways of clicking. If the command is not found, the failure is recorded, nothing is
    // clicked and the result is empty.
    if (auto *b = qobject_cast<QAbstractButton *>(button))
        b->click();
    else if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    return changes(before, snapshot(w));
}

// Fixture giving each test an archive folder of its own and a collector for messages, both created
// before the windows a test opens and destroyed after them.
class TrovaTest : public ::testing::Test
{
protected:
    TestFolder folder;
    FakeMessages messages;
};

} // namespace

TEST_F(TrovaTest, SearchListsMatchesSortedWithTheirCounter)
{
    // The criteria typed below are "Rossi" and "ris". Anna and Bruno meet both, Carlo fails on the
    // make and Bianchi on the name, so a search that joined its criteria with "or" would list
    // Carlo as well.
    writeArchive(
        folder, Layouts::customer(),
        {F({{"Cliente", QStringLiteral("rossi Anna")}, {"Marca", QStringLiteral("Ariston")}}),
         F({{"Cliente", QStringLiteral("Bianchi")}, {"Marca", QStringLiteral("Beretta")}}),
         F({{"Cliente", QStringLiteral("ROSSI Bruno")}, {"Marca", QStringLiteral("Àriston")}}),
         F({{"Cliente", QStringLiteral("Rossi Carlo")}, {"Marca", QStringLiteral("Vaillant")}})});
    TfrmTrovaClienti w;
    w.show();
    w.activateWindow();
    // Keyboard focus can only be checked in an active window, so the test stops here if the window
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Trova Clienti in archivio"));
    auto *cliente = w.findChild<QLineEdit *>(QStringLiteral("txtCliente"));
    EXPECT_EQ(QApplication::focusWidget(), cliente);
    QTest::keyClicks(cliente, QStringLiteral("Rossi"));
    // Enter moves through the criteria in their order, from the last back to the first.
    QTest::keyClick(cliente, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(),
              w.findChild<QLineEdit *>(QStringLiteral("txtComuneRes")));
    auto *note = w.findChild<QLineEdit *>(QStringLiteral("txtNote"));
    note->setFocus();
    // effNote accompanies the focus of its field: it is visible while txtNote has it and hidden
    // once Enter moves on.
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("effNote"))->isVisible());
    QTest::keyClick(note, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cliente);
    EXPECT_FALSE(w.findChild<QWidget *>(QStringLiteral("effNote"))->isVisible());
    auto *marca = w.findChild<QLineEdit *>(QStringLiteral("txtMarca"));
    marca->setFocus();
    QTest::keyClicks(marca, QStringLiteral("ris"));
    EXPECT_TRUE(w.isVisible());
    search(&w);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), QStringLiteral("2"));
    ASSERT_EQ(w.lines().size(), 2); // "Àriston" holds "riston" too
    // Ignoring case, Anna precedes Bruno; by character code "ROSSI" would come before "rossi" and
    // the two lines would be swapped.
    EXPECT_TRUE(w.lines().at(0).startsWith(QStringLiteral("rossi Anna")));
    EXPECT_TRUE(w.lines().at(1).startsWith(QStringLiteral("ROSSI Bruno")));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 2 schede."));
    // A successful search swaps the panels: the results take the place of the criteria.
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
    EXPECT_FALSE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
}

// An archive large enough to be read in several parts side by side lists the lines one reading
// in file order would: the same records, sorted as one list (names that differ only in case by
// case, then equal names by record number), each line with its own record behind it.
TEST_F(TrovaTest, ALargeArchiveReadInPartsListsAsOneReadingWould)
{
    // Names repeat on purpose, in two spellings and 17 numbers. Indexes 0 and 51 both give "ROSSI
    // 0" and index 17 gives "Rossi 0", so the order must be settled by case for some pairs and by
    // record number for others.
    const auto name = [](int i) {
        return (i % 3 == 0 ? QStringLiteral("ROSSI ") : QStringLiteral("Rossi ")) +
               QString::number(i % 17);
    };
    QByteArray archive;
    // Every fifth record is a Bianchi that does not match. The matches are thus scattered through
    // the file, and a line's row cannot stand in for its record number.
    for (int i = 0; i < 6000; ++i)
        archive += makeRecord(Layouts::customer(),
                              F({{"Cliente", i % 5 == 4 ? QStringLiteral("Bianchi") : name(i)}}))
                       .bytes();
    // A fragment of a record at the end is no record.
    archive += QByteArray(100, 'x');
    folder.write(Layouts::customer().archiveName(), archive);
    struct Expected {
        QString name;
        int number;
    };
    QVector<Expected> expected;
    // Record numbers count from 1 over the whole file, skipped records included, hence i + 1.
    for (int i = 0; i < 6000; ++i)
        if (i % 5 != 4)
            expected.append({name(i), i + 1});
    // States the order the window must reproduce: name without case, then with case, then record
    // number. Records 1 and 52 ("ROSSI 0") come in that order and both before record 18 ("Rossi
    // 0"). As numbers are unique, no two entries compare equal and the result is fully determined.
    std::stable_sort(expected.begin(), expected.end(), [](const Expected &a, const Expected &b) {
        const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
        if (folded != 0)
            return folded < 0;
        const int cased = a.name.compare(b.name);
        return cased != 0 ? cased < 0 : a.number < b.number;
    });

    TfrmTrovaClienti w;
    w.show();
    w.findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(QStringLiteral("rossi"));
    search(&w);
    const QStringList lines = w.lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (int row = 0; row < lines.size(); ++row) {
        // The blank after the name keeps "Rossi 1" from also accepting a line of "Rossi 10". The
        // comparison respects case, so the two spellings are told apart. ASSERT ends the test at
        // the first wrong row instead of reporting thousands.
        ASSERT_TRUE(lines.at(row).startsWith(expected.at(row).name + u' ')) << row;
        ASSERT_EQ(w.recordNumberAt(row), expected.at(row).number) << row;
    }
    // Of 6000 records one in five is a Bianchi: 6000 - 1200 = 4800. The fragment at the end adds
    // nothing.
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 4800 schede."));
}

TEST_F(TrovaTest, AccentedCapitalsMatchOnlyAsStored)
{
    writeArchive(
        folder, Layouts::supplier(),
        {F({{"Ditta", QStringLiteral("ÈLITE Srl")}}), F({{"Ditta", QStringLiteral("èlite spa")}})});
    TfrmTrovaFornitori w;
    w.show();
    auto *ditta = w.findChild<QLineEdit *>(QStringLiteral("txtDitta"));
    ditta->setFocus();
    // The accented capital is passed as the text of a key event, while the plain letters after it
    // can be typed by keyClicks.
    QTest::sendKeyEvent(QTest::Click, ditta, Qt::Key_unknown, QStringLiteral("È"), Qt::NoModifier);
    QTest::keyClicks(ditta, QStringLiteral("lite"));
    search(&w);
    // The plain letters match in either case, "lite" finding "LITE", but "È" does not match "è".
    // Only the first firm is therefore listed, though both names differ from the typed text just
    // by case.
    ASSERT_EQ(w.lines().size(), 1);
    EXPECT_TRUE(w.lines().first().startsWith(QStringLiteral("ÈLITE Srl")));
}

TEST_F(TrovaTest, EmptyCriteriaListEverythingAndAMissingArchiveIsCreated)
{
    // With no archive yet, the search creates it and counts 0 cards, without a message.
    TfrmTrovaFornitori none;
    none.show();
    search(&none);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Fornitori.pro"))));
    EXPECT_EQ(none.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
              QStringLiteral("Il presente riepilogo contiene 0 schede."));

    writeArchive(folder, Layouts::supplier(),
                 {F({{"Ditta", QStringLiteral("B")}}), F({{"Ditta", QStringLiteral("A")}})});
    TfrmTrovaFornitori all;
    all.show();
    // A criterion made of blanks alone must act as if it were empty; taken literally, it would
    // look for three blanks in the notes and find neither card.
    all.findChild<QLineEdit *>(QStringLiteral("txtNote"))->setText(QStringLiteral("   "));
    search(&all);
    EXPECT_EQ(all.lines().size(), 2);
    // lblConta shows 0 while two lines are listed, so it is not the number of cards found; that
    // number is in lblTrovate.
    EXPECT_EQ(all.findChild<QLabel *>(QStringLiteral("lblConta"))->text(), QStringLiteral("0"));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(TrovaTest, AnArchiveThatCannotBeOpenedKeepsTheCriteriaPanel)
{
    // A directory under the archive's name makes the opening fail even though the name exists, so
    // the window cannot simply create the file.
    QDir(folder.path()).mkdir(QStringLiteral("Clienti.pro"));
    TfrmTrovaClienti w;
    w.show();
    search(&w);
    EXPECT_EQ(messages.lastText(), kArchiveMessage);
    EXPECT_EQ(messages.lastKind(), MsgKind::Plain);
    // After a failure the panels are not swapped: the criteria stay on screen and the user can try
    // again.
    EXPECT_TRUE(w.findChild<QWidget *>(QStringLiteral("panAvvio"))->isVisible());
    EXPECT_FALSE(w.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
}

TEST_F(TrovaTest, ADoubleClickHandsBackTheChosenRecordAndWritesNothing)
{
    // Alfa sorts first, so row 1 is Rossi Mario, which is record 1. A picker that handed back the
    // row as the record number plus one would answer 2.
    writeArchive(
        folder, Layouts::customer(),
        {fullCustomer(QStringLiteral("Rossi Mario")), fullCustomer(QStringLiteral("Alfa"))});
    TfrmFatture editor;
    const Snapshot before = snapshot(&editor);
    TfrmTrovaClienti w(&editor);
    w.show();
    search(&w);
    EXPECT_FALSE(w.chosen());
    doubleClickRow(&w, 1);
    EXPECT_FALSE(w.isVisible());
    ASSERT_TRUE(w.chosen());
    EXPECT_EQ(w.chosen()->number, 1);
    EXPECT_EQ(w.chosen()->record.text(QStringLiteral("Cliente")), QStringLiteral("Rossi Mario"));
    // The editor is only the picker's parent here. Opening, searching and choosing leave it
    // untouched; copying fields is left to the window whose command runs the picker.
    EXPECT_TRUE(changes(before, snapshot(&editor)).isEmpty());

    // Closing after a search, with lines on show, must still leave nothing chosen.
    TfrmTrovaClienti closed(&editor);
    closed.show();
    search(&closed);
    QTest::mouseClick(closed.findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    EXPECT_FALSE(closed.chosen());
}

TEST_F(TrovaTest, EachWindowTakesExactlyItsOwnControlsFromTheChosenCustomer)
{
    writeArchive(folder, Layouts::customer(), {fullCustomer(QStringLiteral("Rossi Mario"))});
    // Shared by the three document editors. The keys are controls and most values are the names of
    // the customer fields they come from, as fullCustomer() stores them.
    const Snapshot document{{"txtCliente", "Rossi Mario"},   {"txtViaCliente", "IndirizzoRes"},
                            {"txtCapCliente", "80100"},      {"txtCittaCliente", "ComuneRes"},
                            {"txtProvCliente", "NA"},        {"txtIvaCliente", "01234567890"},
                            {"txtCodFiscCliente", "CodFisc"}};
    // The installation data, which the contract and the work sheet fill under the same control
    // names; the two maps below start from it and add their own customer controls.
    const Snapshot installation{
        {"txtTipoImpianto", "TipoImpianto"},      {"txtMarca", "Marca"},
        {"txtAnnoCostruz", "AnnoCostruz"},        {"txtMatricola", "Matricola"},
        {"txtAlimentazione", "Alimentazione"},    {"txtUbicazione", "Ubicazione"},
        {"txtCaratteristiche", "Caratteristiche"}};
    Snapshot contract = installation;
    contract.insert({{"txtCliente", "Rossi Mario"},
                     {"txtComuneCli", "ComuneRes"},
                     {"txtProvCli", "NA"},
                     {"txtCapCli", "80100"},
                     {"txtPartitaIvaCli", "01234567890"},
                     {"txtCodFiscCli", "CodFisc"},
                     {"txtViaCli", "IndirizzoRes"},
                     {"txtTelCli", "Recapito"},
                     {"txtPagamento", "Estremi"}});
    Snapshot sheet = installation;
    // The work sheet has a single address control, so street and town are joined in it, where the
    // contract keeps them in txtViaCli and txtComuneCli.
    sheet.insert({{"txtCliente", "Rossi Mario"},
                  {"txtIndirizzoCli", "IndirizzoRes ComuneRes"},
                  {"txtTelCli", "Recapito"},
                  {"txtCodFiscCli", "CodFisc"},
                  {"txtPagamento", "Estremi"}});
    // Each call gets a new window and a driver of its own, so no text from an earlier import can
    // hide a change. Comparing the whole map checks both directions: a control that was not filled
    // and one that should not have been touched each make it differ. The list of pickers must hold
    // exactly one customer search.
    auto run = [](auto window, const char *command) {
        PickerDriver driver;
        const Snapshot changed = changesAfter(window.get(), command);
        EXPECT_EQ(driver.ran, QStringList{QStringLiteral("TfrmTrovaClienti")}) << command;
        return changed;
    };
    EXPECT_EQ(run(std::make_unique<TfrmFatture>(), "impCliente"), document);
    EXPECT_EQ(run(std::make_unique<TfrmPreventivi>(), "impCliente"), document);
    EXPECT_EQ(run(std::make_unique<TfrmDDT>(), "impCliente"), document);
    EXPECT_EQ(run(std::make_unique<TfrmContratto>(), "cmdImporta"), contract);
    EXPECT_EQ(run(std::make_unique<TfrmLavoro>(), "cmdImporta"), sheet);
    EXPECT_EQ(run(std::make_unique<TfrmMenuRiepCosti>(), "impCodTariffa"),
              (Snapshot{{"txtCliente", "Rossi Mario"}, {"txtMatricola", "Matricola"}}));
    EXPECT_EQ(run(std::make_unique<TfrmScadenzario>(), "impPag"),
              (Snapshot{{"txtPagatore", "Rossi Mario"},
                        {"txtCodFisc", "CodFisc"},
                        {"txtRecapito", "Recapito"}}));
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(TrovaTest, APickerClosedWithoutAChoiceChangesNothing)
{
    writeArchive(folder, Layouts::customer(), {fullCustomer(QStringLiteral("Rossi Mario"))});
    // A row of -1 makes the driver search and then reject the picker, so there are results on show
    // but none is taken.
    PickerDriver driver(-1);
    TfrmContratto contract;
    EXPECT_TRUE(changesAfter(&contract, "cmdImporta").isEmpty());
    TfrmFatture editor;
    EXPECT_TRUE(changesAfter(&editor, "impCliente").isEmpty());
    // Proves that both pickers were really opened; without this, commands that did nothing would
    // pass the empty comparisons above.
    EXPECT_EQ(driver.ran.size(), 2);
}

TEST_F(TrovaTest, WorkSheetAddressJoinsStreetAndTownWithOneBlank)
{
    // The blank is added even when the town is empty: the second pass expects "Via Roma 1 " with a
    // trailing blank. Trimming the result would break that.
    for (const char *town : {"Napoli", ""}) {
        writeArchive(folder, Layouts::customer(),
                     {F({{"Cliente", QStringLiteral("Rossi")},
                         {"IndirizzoRes", QStringLiteral("Via Roma 1")},
                         {"ComuneRes", QString::fromLatin1(town)}})});
        PickerDriver driver;
        TfrmLavoro sheet;
        changesAfter(&sheet, "cmdImporta");
        EXPECT_EQ(FormBinder::namedText(&sheet, QStringLiteral("txtIndirizzoCli")),
                  QStringLiteral("Via Roma 1 ") + QString::fromLatin1(town));
    }
}

TEST_F(TrovaTest, CustomerCardLoadsTheChosenOfTwoEqualLines)
{
    Fields first = fullCustomer(QStringLiteral("Gialli"));
    Fields second = first;
    // Changes the entry in place, because fullCustomer() has already given Estremi its own name as
    // text. That name is what tells record 1 apart below.
    for (auto &p : second)
        if (p.first == QLatin1String("Estremi"))
            p.second = QStringLiteral("bonifico"); // not in the line: the two lines are equal
    writeArchive(folder, Layouts::customer(),
                 {first, F({{"Cliente", QStringLiteral("Alfa")}}), second});
    TfrmClienti card;
    // Alfa takes row 0, so the equal lines are rows 1 and 2. Row 2 comes last and leaves the card
    // on record 3, which the save at the end depends on.
    for (int row : {1, 2}) {
        int number = 0;
        // A runner of its own is used instead of PickerDriver because the record number has to be
        // read between the search and the double-click. It refers to row and number of this pass,
        // so it is removed again before they go out of scope.
        DialogRunner::setRunner([&](QDialog *d) {
            auto *w = qobject_cast<TfrmTrovaClienti *>(d);
            EXPECT_NE(w, nullptr);
            w->show();
            search(w);
            EXPECT_EQ(w->lines().at(1), w->lines().at(2));
            number = w->recordNumberAt(row);
            doubleClickRow(w, row);
            return w->result();
        });
        card.findChild<QAbstractButton *>(QStringLiteral("cmdTrova"))->click();
        DialogRunner::setRunner(nullptr);
        EXPECT_EQ(FormBinder::namedText(&card, QStringLiteral("lblPosizione")),
                  QString::number(number));
        EXPECT_EQ(FormBinder::namedText(&card, QStringLiteral("txtEstremi")),
                  number == 1 ? QStringLiteral("Estremi") : QStringLiteral("bonifico"));
        // The name is compared without the blanks the control may hold around it.
        EXPECT_EQ(Text::trim(FormBinder::namedText(&card, QStringLiteral("txtCliente"))),
                  QStringLiteral("Gialli"));
        EXPECT_EQ(FormBinder::namedText(&card, QStringLiteral("lblFile01")),
                  QStringLiteral("File01"));
        EXPECT_TRUE(card.findChild<QCheckBox *>(QStringLiteral("chkRicontatta"))->isChecked());
    }
    // The card's Save then overwrites the record it was given.
    FormBinder::setNamedText(&card, QStringLiteral("txtNote"), QStringLiteral("rivista"));
    card.findChild<QAbstractButton *>(QStringLiteral("cmdSalva"))->click();
    // Reads the archive back through a separate RecordFile, so the check rests on what is on disk
    // and not on the card.
    RecordFile file(folder.file(QStringLiteral("Clienti.pro")), Layouts::customer());
    Record rec(Layouts::customer());
    ASSERT_TRUE(file.open());
    // The count is still three: the save replaced a record and did not append one.
    EXPECT_EQ(file.count(), 3);
    ASSERT_TRUE(file.read(3, rec));
    EXPECT_EQ(rec.text(QStringLiteral("Note")), QStringLiteral("rivista"));
}

TEST_F(TrovaTest, SupplierGoesWholeIntoTheSupplierCardAndThreeFieldsIntoTheItemCard)
{
    writeArchive(folder, Layouts::supplier(),
                 {F({{"Ditta", QStringLiteral("Termo Srl")},
                     {"Titolare", QStringLiteral("Neri")},
                     {"Recapito", QStringLiteral("081 1")},
                     {"Ordine", QStringLiteral("via fax")},
                     {"Note", QStringLiteral("n")}})});
    // One driver serves both commands. It is declared before the windows, so it is still there
    // when they are destroyed.
    PickerDriver driver;
    TfrmMagazzino item;
    // The supplier has five filled fields, but the item card may take three; Titolare and Note
    // must not show up among the changes.
    EXPECT_EQ(changesAfter(&item, "impFornitore"), (Snapshot{{"txtFornitore", "Termo Srl"},
                                                             {"txtRecapiti", "081 1"},
                                                             {"txtOrdine", "via fax"}}));
    TfrmFornitori card;
    // The returned changes are not compared, since this card takes over the whole record; single
    // controls and the position are checked instead.
    changesAfter(&card, "cmdTrova");
    EXPECT_EQ(FormBinder::namedText(&card, QStringLiteral("txtDitta")),
              QStringLiteral("Termo Srl"));
    EXPECT_EQ(FormBinder::namedText(&card, QStringLiteral("txtOrdine")), QStringLiteral("via fax"));
    EXPECT_EQ(FormBinder::namedText(&card, QStringLiteral("lblPosizione")), QStringLiteral("1"));
    EXPECT_EQ(driver.ran, (QStringList{QStringLiteral("TfrmTrovaFornitori"),
                                       QStringLiteral("TfrmTrovaFornitori")}));
}
