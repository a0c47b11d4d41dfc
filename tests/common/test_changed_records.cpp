// Leaving a changed record: every card and document editor, the schedule card included, asks
// before the arrows (and their Alt keys), New, a record chosen in a list, Esci or the close
// button leave a record the user changed; Sì saves first, No discards, Annulla stays. What the
// window fills in itself (a year opened, defaults, the totals of Calcola) is no change. Save stores
// what the screen shows, whichever edit has the focus, and New on an archive that cannot be opened
// keeps what the window showed.
#include "../common/test_list_support.h"
#include "../contacts/test_cards_support.h"

#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"
#include "common/dialogs/CardDialogs.h"
#include "common/kit/CardInput.h"
#include "common/seams/CommandGuard.h"
#include "common/windows/CardWindow.h"
#include "common/windows/ListWindow.h"
#include "common/windows/ShownRecord.h"
#include "contacts/TfrmClienti.h"
#include "contacts/TfrmFornitori.h"
#include "contracts/TfrmContratto.h"
#include "documents/editor/TfrmDDT.h"
#include "documents/editor/TfrmFatture.h"
#include "documents/editor/TfrmPreventivi.h"
#include "schedule/TfrmScadenzario.h"
#include "warehouse/TfrmMagazzino.h"
#include "worksheets/TfrmLavoro.h"

#include <QDialog>
#include <QDir>
#include <gtest/gtest.h>

using namespace cards;

namespace {

// One window under test and what the shared tests need to drive it, so a new card or editor joins
// them by adding a row to kKinds.
struct Kind {
    // Also becomes the suffix of the test name, where gtest takes letters, digits and underscores
    // and wants no duplicates.
    const char *name;
    // Makes a new window without a parent; the fixture takes ownership.
    std::function<QWidget *()> make;
    // A pointer to the function and not the layout itself, so filling the table builds no layout;
    // it is called when a test needs it.
    const RecordLayout &(*layout)();
    QString archive;  // in the program folder
    bool yearArchive; // opened on lblFile, as the year choosers open it
    // The control name with its three-letter prefix, which fieldOf cuts off to get the field name.
    QString edit;     // a free-text edit the user changes
    // The order matters: SiStaysWhenSaveRefuses empties the first one and expects Save to refuse,
    // so it must be a field Save insists on and have a txt control.
    Fields required;  // what Save needs, as stored
    // Opens the window's own archive after it is shown (the schedule's year panel).
    void (*open)(QWidget *window, const QString &year) = nullptr;
};

// The schedule as the user opens it: the year typed on the start panel, then Apri; a card
// panel already open is left by Esci first.
void openScheduleYear(QWidget *window, const QString &year)
{
    if (!find(window, "panAvvio")->isVisible()) {
        window->close();
        showActive(window);
    }
    auto *anno = find<QLineEdit>(window, "txtAnno");
    // Keys are added to what the edit holds, so a year left there has to go first.
    anno->clear();
    QTest::keyClicks(anno, year);
    click(window, "btnApri");
}

// Data repeats Giorno, Mese and Anno, and Ora repeats OreApp and MinutiApp, so a change to one
// must be carried over: 05, Marzo and 2026 go with 05/03/2026, 09 and 30 with 09:30.
const Fields kScheduleCard{{"Giorno", "05"},         {"Mese", "Marzo"},
                           {"Anno", "2026"},         {"Data", "05/03/2026"},
                           {"OreApp", "09"},         {"MinutiApp", "30"},
                           {"Ora", "09:30"},         {"Avviso", "10"},
                           {"Pagatore", "Rossi"},    {"Beneficiario", "Enel Energia"},
                           {"Dettagli", "Bolletta"}, {"Costo", "0,00"},
                           {"DaConfermare", "No"},   {"Effettuata", "No"}};

// Shared by the three document editors, so the names must exist both in the document layout and in
// the DDT layout.
const Fields kDocument{{"Cliente", "Rossi Mario"}, {"NumFatt", "1"}, {"Data", "02/03/2026"}};

// Scadenzario has yearArchive false although its file is 2026.sca: it opens the year through its
// own start panel, by openScheduleYear, and not through openYearFile.
const Kind kKinds[] = {
    {"Clienti",
     [] { return new TfrmClienti; },
     &Layouts::customer,
     "Clienti.pro",
     false,
     "txtNote",
     {{"Cliente", "Rossi Mario"}, {"DataScade", "15/03/2027"}, {"Preavviso", "30"}}},
    {"Fornitori",
     [] { return new TfrmFornitori; },
     &Layouts::supplier,
     "Fornitori.pro",
     false,
     "txtNote",
     {{"Ditta", "Idraulica Srl"}}},
    {"Magazzino",
     [] { return new TfrmMagazzino; },
     &Layouts::warehouse,
     "Magazzino.pro",
     false,
     "txtNote",
     {{"Codice", "VAL-01"}}},
    {"Lavoro",
     [] { return new TfrmLavoro; },
     &Layouts::workSheet,
     "2026.lav",
     true,
     "txtAnnotazioni",
     {{"Marca", "Ariston"}, {"Cliente", "Verdi"}, {"NumScheda", "1"}, {"Data", "01/02/2026"}}},
    {"Contratto",
     [] { return new TfrmContratto; },
     &Layouts::contract,
     "Contratti.pro",
     false,
     "txtUbicazione",
     {{"Ditta", "Termoservice"},
      {"Cliente", "Rossi"},
      {"NumContratto", "1"},
      {"Data", "01/02/2026"}}},
    {"Fatture", [] { return new TfrmFatture; }, &Layouts::document, "2026.fat", true, "txtNote",
     kDocument},
    {"Preventivi", [] { return new TfrmPreventivi; }, &Layouts::document, "2026.pre", true,
     "txtNote", kDocument},
    {"DDT", [] { return new TfrmDDT; }, &Layouts::ddt, "2026.ddt", true, "txtNote", kDocument},
    {"Scadenzario", [] { return new TfrmScadenzario; }, &Layouts::schedule, "2026.sca", false,
     "txtNote", kScheduleCard, &openScheduleYear},
};

// The schedule is the one row that sets open, so the pointer also serves as its mark.
bool isSchedule(const Kind &k) { return k.open != nullptr; }

// The schedule's own: another year (Esci, then Apri on another year) and a card chosen with a
// double-click in "Da effettuare".
enum class Way { Next, New, Chosen, Esci, CloseButton, AltHome, OtherYear, DaEffettuare };
const char *wayName(Way w)
{
    // Indexed by the value of Way, so the names must stand in the order of the enum: Esci is 3 and
    // takes the fourth. A new way needs its name at the same place.
    static const char *const names[] = {"Avanti",     "Nuovo",        "scelta da elenco",
                                        "Esci",       "chiusura",     "Alt+Home",
                                        "altro anno", "Da effettuare"};
    return names[int(w)];
}

QList<Way> waysOf(const Kind &k)
{
    // These six exist in each window; the schedule adds the two that need its year panel and its
    // list.
    QList<Way> ways{Way::Next, Way::New, Way::Chosen, Way::Esci, Way::CloseButton, Way::AltHome};
    if (isSchedule(k))
        ways << Way::OtherYear << Way::DaEffettuare;
    return ways;
}

// Turns a control name into its field name: "txtNote" gives "Note".
QString fieldOf(const QString &edit) { return edit.mid(3); }

class ChangedRecords : public ::testing::TestWithParam<Kind>
{
protected:
    // Writes two records that differ in the free text alone, opens the window on them and goes to
    // the first. The archive must exist before the window opens it, and a yearly window gets its
    // file before it is shown.
    void SetUp() override
    {
        const Kind &k = GetParam();
        Fields first = k.required, second = k.required;
        first.append({fieldOf(k.edit), "Prima nota"});
        second.append({fieldOf(k.edit), "Seconda nota"});
        writeRecords(folder.file(k.archive), k.layout(), {first, second});
        window.reset(k.make());
        if (k.yearArchive)
            openYearFile(window.get(), folder.file(k.archive));
        ASSERT_TRUE(showActive(window.get()));
        // The interface is a second base of the window, not of QWidget, so it takes a
        // dynamic_cast; a window that does not implement it fails here and not later, in the
        // chosen-record way.
        target = dynamic_cast<ChosenRecordTarget *>(window.get());
        ASSERT_NE(target, nullptr);
        restart();
        ASSERT_EQ(position(), "1");
        // The reference for the tests that expect nothing to be written, taken once the window is
        // open and on record 1.
        before = archive();
        // Drops what opening may have shown, so a test counts its own boxes.
        msgs.clear();
    }
    // The runner is set on the class and not on a dialog, so it would otherwise stay in place for
    // the tests that follow.
    void TearDown() override { CardDialogs::setRunner({}); }
    // The window as it is just opened: shown again, the schedule's year opened again.
    void reopen()
    {
        if (!window->isVisible())
            showActive(window.get());
        // Runs for the schedule even when it is visible, because the other-year way leaves 2025
        // open and the tests need 2026 again.
        if (GetParam().open)
            GetParam().open(window.get(), "2026");
    }
    // Opened and on the first record.
    void restart()
    {
        reopen();
        click(window.get(), "cmdPrimo");
    }
    QByteArray archive() const { return folder.read(GetParam().archive); }
    // The number of the stored record shown; empty while the window shows a new one.
    QString position() const { return text(window.get(), "lblPosizione"); }
    QString shownText() const { return text(window.get(), GetParam().edit); }
    Record stored(int number) const
    {
        // Reads through a RecordFile of its own, so the result is what is on disk and not what the
        // window holds.
        Record rec(GetParam().layout());
        RecordFile file(folder.file(GetParam().archive), GetParam().layout());
        EXPECT_TRUE(file.open() && file.read(number, rec));
        return rec;
    }
    // Typed at the end of the text, so "Prima nota" becomes "Prima nota cambiata".
    void change() { append(find(window.get(), GetParam().edit), " cambiata"); }
    void leave(Way way)
    {
        // Each way goes through the control a user would use, except the chosen record, which is
        // handed over directly as a list would do. The caller queues the answer first, because the
        // question comes up during this call.
        switch (way) {
        case Way::Next:
            click(window.get(), "cmdAvanti");
            break;
        case Way::New:
            click(window.get(), "cmdNuovo");
            break;
        case Way::Chosen:
            // Record 2 is read from disk at this moment, before the window can ask, so it holds
            // what was stored until then.
            target->loadChosen(stored(2), 2);
            break;
        case Way::Esci:
            click(window.get(), "cmdEsci");
            break;
        case Way::CloseButton:
            window->close();
            break;
        case Way::AltHome:
            QTest::keyClick(window.get(), Qt::Key_Home, Qt::AltModifier);
            break;
        case Way::OtherYear:
            click(window.get(), "cmdEsci");
            // After Annulla the window is still visible and the other year must not be opened; the
            // rule under test is the question asked by Esci.
            if (!window->isVisible())
                GetParam().open(window.get(), "2025");
            break;
        case Way::DaEffettuare:
            // The list's line built from record 2, double-clicked.
            CardDialogs::setRunner([](QDialog &list, const CardDialogs::Texts &) {
                // The runner takes the place of the dialog's own modal run, which would wait for a
                // user and block the test.
                list.show();
                auto *lines = dynamic_cast<ListWindow *>(&list);
                ASSERT_NE(lines, nullptr);
                // The row is looked up by its record number, since a line's place in the list need
                // not match the record's place in the archive.
                for (int row = 0; row < lines->lines().size(); ++row)
                    if (lines->recordNumberAt(row) == 2)
                        ListTest::doubleClickRow(&list, row);
            });
            click(window.get(), "cmdDaEffettuare");
            CardDialogs::setRunner({});
            break;
        }
    }
    // Where the window is after it went on.
    void expectWentOn(Way way) const
    {
        switch (way) {
        case Way::Next:
        case Way::Chosen:
        case Way::DaEffettuare:
            EXPECT_EQ(position(), "2");
            EXPECT_EQ(shownText(), "Seconda nota");
            break;
        case Way::AltHome:
            EXPECT_EQ(position(), "1");
            // Compared with the stored text and not with a constant: Alt+Home comes back to record
            // 1, which reads "Prima nota" after No and "Prima nota cambiata" after Sì.
            EXPECT_EQ(shownText(), stored(1).text(fieldOf(GetParam().edit)));
            break;
        case Way::OtherYear:
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(text(window.get(), "lblAnno"), "2025");
            // The other year is open but no record has been chosen in it yet, so there is no
            // number.
            EXPECT_EQ(position(), "");
            break;
        case Way::New:
            EXPECT_EQ(position(), "");
            EXPECT_EQ(shownText(), "");
            break;
        case Way::Esci:
        case Way::CloseButton:
            EXPECT_FALSE(window->isVisible());
            break;
        }
    }

    // Members are destroyed in reverse order, so the window goes first, while the message fake and
    // the folder it may still use are alive.
    TestFolder folder;
    FakeMessages msgs;
    std::unique_ptr<QWidget> window;
    // The same object as window seen through its interface; not owned.
    ChosenRecordTarget *target = nullptr;
    QByteArray before;

    static void writeRecords(const QString &path, const RecordLayout &layout,
                             const QList<Fields> &records)
    {
        // Records have a fixed length and no separator, so an archive is their bytes one after the
        // other. Opening for writing alone empties an existing file, which lets a test put its
        // records back.
        QByteArray bytes;
        for (const Fields &f : records)
            bytes += makeRecord(layout, f).bytes();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_P(ChangedRecords, AnUnchangedRecordLeavesWithoutAQuestion)
{
    // One window goes through its ways in turn; restart brings it back to record 1, shown again if
    // the way before closed it.
    for (Way way : waysOf(GetParam())) {
        SCOPED_TRACE(wayName(way));
        restart();
        // Entering and leaving an edit normalises its text: no change.
        find(window.get(), GetParam().edit)->setFocus();
        msgs.clear();
        leave(way);
        EXPECT_EQ(msgs.leaveTexts(), QStringList());
        expectWentOn(way);
        EXPECT_EQ(archive(), before);
    }
}

// Just opened, or after New (and, in an editor, Calcola on the empty document): what the
// window filled in itself is no change.
TEST_P(ChangedRecords, AWindowJustOpenedOrNewLeavesWithoutAQuestion)
{
    // The first round leaves the window as opened, the second presses New before leaving.
    for (const bool fresh : {true, false}) {
        for (Way way : waysOf(GetParam())) {
            SCOPED_TRACE(std::string(fresh ? "aperta, " : "Nuovo, ") + wayName(way));
            // The schedule is left out because its open step closes and shows it by itself.
            if (window->isVisible() && !GetParam().open)
                window->close(); // shown again: the window is opened afresh
            reopen();
            if (!fresh) {
                click(window.get(), "cmdNuovo");
                // Found in the document editors alone; the other windows have no such button and
                // skip the step. The "0,00" shows that Calcola really filled in a total before the
                // window is left.
                if (auto *calcola = window->findChild<QAbstractButton *>("cmdCalcola")) {
                    QTest::mouseClick(calcola, Qt::LeftButton);
                    ASSERT_EQ(text(window.get(), "txtTotFattura"), "0,00");
                }
            }
            msgs.clear();
            leave(way);
            EXPECT_EQ(msgs.leaveTexts(), QStringList());
            EXPECT_EQ(archive(), before);
        }
    }
}

TEST_P(ChangedRecords, AnnullaStaysWithTheChange)
{
    for (Way way : waysOf(GetParam())) {
        SCOPED_TRACE(wayName(way));
        restart();
        change();
        msgs.clear();
        // One answer is queued for one question, and the check below expects exactly one.
        msgs.leaveAnswers = {MsgAnswer::Cancel};
        leave(way);
        ASSERT_EQ(msgs.leaveTexts(), QStringList{ShownRecord::kChangedQuestion});
        EXPECT_EQ(msgs.leaveQuestions.last().kind, MsgKind::Question);
        // Leave questions are recorded apart from the other boxes, so 0 here means that no message
        // came with the question.
        EXPECT_EQ(msgs.count(), 0);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(position(), "1");
        EXPECT_EQ(shownText(), "Prima nota cambiata");
        EXPECT_EQ(archive(), before);
        // No on the same change: the window goes on and nothing is written.
        msgs.leaveAnswers = {MsgAnswer::No};
        // The change is still on screen after Annulla, so the same way must ask again and can now
        // go on.
        leave(way);
        expectWentOn(way);
        EXPECT_EQ(archive(), before);
    }
}

TEST_P(ChangedRecords, SiSavesTheChangeThenGoesOn)
{
    for (Way way : waysOf(GetParam())) {
        SCOPED_TRACE(wayName(way));
        restart();
        change();
        msgs.clear();
        msgs.leaveAnswers = {MsgAnswer::Yes};
        leave(way);
        EXPECT_EQ(msgs.leaveTexts(), QStringList{ShownRecord::kChangedQuestion});
        // At least one and not exactly one, because the way itself may show a box after the save.
        ASSERT_GE(msgs.count(), 1);
        EXPECT_EQ(msgs.shown.first().kind, MsgKind::Information); // the card's "saved"
        EXPECT_EQ(stored(1).text(fieldOf(GetParam().edit)), "Prima nota cambiata");
        EXPECT_EQ(stored(2).text(fieldOf(GetParam().edit)), "Seconda nota");
        // The same size means that record 1 was overwritten; a save that appended would add a
        // record length.
        EXPECT_EQ(archive().size(), before.size());
        expectWentOn(way);
        // Put the first record back for the next way.
        QFile::remove(folder.file(GetParam().archive));
        Fields first = GetParam().required, second = GetParam().required;
        first.append({fieldOf(GetParam().edit), "Prima nota"});
        second.append({fieldOf(GetParam().edit), "Seconda nota"});
        writeRecords(folder.file(GetParam().archive), GetParam().layout(), {first, second});
    }
}

TEST_P(ChangedRecords, SiStaysWhenSaveRefuses)
{
    click(window.get(), "cmdPrimo");
    change();
    // The first required field emptied: Save warns and stores nothing; the window stays.
    FormBinder::setNamedText(window.get(), "txt" + GetParam().required.first().first, "");
    msgs.clear();
    msgs.leaveAnswers = {MsgAnswer::Yes};
    click(window.get(), "cmdAvanti");
    EXPECT_EQ(msgs.leaveTexts(), QStringList{ShownRecord::kChangedQuestion});
    // Exactly one box, the refusal of Save: the window must neither report a save nor go on to the
    // next record.
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(position(), "1");
    EXPECT_EQ(archive(), before);
}

TEST_P(ChangedRecords, AfterSaveOrNewTheWindowCountsAsUnchanged)
{
    click(window.get(), "cmdPrimo");
    change();
    click(window.get(), "cmdSalva");
    msgs.clear();
    click(window.get(), "cmdAvanti");
    // Adds both kinds of box, so neither a message nor a leave question may appear.
    EXPECT_EQ(msgs.count() + msgs.leaveQuestions.size(), 0);
    EXPECT_EQ(position(), "2");
    click(window.get(), "cmdNuovo");
    msgs.clear();
    // New after a stored record leaves an empty window with nothing to lose, so closing it asks
    // nothing.
    window->close();
    EXPECT_EQ(msgs.count() + msgs.leaveQuestions.size(), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_P(ChangedRecords, NewOnAnArchiveThatCannotBeOpenedKeepsTheWindow)
{
    click(window.get(), "cmdPrimo");
    // A folder in place of the archive makes opening it fail while the window still shows record
    // 1.
    QFile::remove(folder.file(GetParam().archive));
    QDir(folder.path()).mkdir(GetParam().archive);
    msgs.clear();
    click(window.get(), "cmdNuovo");
    // Cards whose New opens no file (customer, supplier, item, schedule) empty the card as
    // before.
    if (GetParam().yearArchive || QString(GetParam().name) == "Contratto") {
        EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
        EXPECT_EQ(position(), "1");
        EXPECT_EQ(shownText(), "Prima nota");
        // New must find out that the archive cannot be opened before it empties anything, so the
        // required edits still show their values.
        for (const auto &[field, value] : GetParam().required)
            EXPECT_EQ(text(window.get(), "txt" + field), value) << field.toStdString();
    } else {
        EXPECT_EQ(msgs.count(), 0);
        EXPECT_EQ(position(), "");
    }
}

// Runs each test of the fixture once for each row of kKinds, named after the window.
INSTANTIATE_TEST_SUITE_P(EveryCardAndEditor, ChangedRecords, ::testing::ValuesIn(kKinds),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

// The two scenarios as a user meets them.
TEST(ChangedCustomer, AvantiEsciAndTheThreeAnswers)
{
    TestFolder folder;
    FakeMessages msgs;
    QByteArray bytes;
    // The two records differ in the name alone, so the name tells which one is shown.
    for (const char *name : {"Rossi Mario", "Bianchi Anna"})
        bytes += makeRecord(Layouts::customer(), {{"Cliente", name},
                                                  {"DataScade", "15/03/2027"},
                                                  {"Preavviso", "30"},
                                                  {"Note", "Caldaia in cantina"}})
                     .bytes();
    folder.write("Clienti.pro", bytes);
    TfrmClienti card;
    ASSERT_TRUE(showActive(&card));
    click(&card, "cmdPrimo");
    click(&card, "cmdAvanti");
    click(&card, "cmdPrimo");
    // Going forward and back loads records into the edits, and that must not count as a change by
    // the user.
    EXPECT_EQ(msgs.count() + msgs.leaveQuestions.size(), 0); // nothing changed, nothing asked
    append(find(&card, "txtNote"), ", chiave dal vicino");
    msgs.leaveAnswers = {MsgAnswer::Cancel};
    click(&card, "cmdAvanti");
    EXPECT_EQ(msgs.leaveTexts(), QStringList{ShownRecord::kChangedQuestion});
    EXPECT_EQ(text(&card, "txtCliente"), "Rossi Mario");
    EXPECT_EQ(text(&card, "txtNote"), "Caldaia in cantina, chiave dal vicino");
    msgs.leaveAnswers = {MsgAnswer::No};
    click(&card, "cmdAvanti");
    EXPECT_EQ(text(&card, "txtCliente"), "Bianchi Anna");
    // Going on with No loaded the second customer and left the file byte for byte as it was.
    EXPECT_EQ(folder.read("Clienti.pro"), bytes);
    append(find(&card, "txtNote"), " e garage");
    msgs.clear();
    msgs.leaveAnswers = {MsgAnswer::Yes};
    click(&card, "cmdEsci");
    EXPECT_EQ(msgs.leaveTexts(), QStringList{ShownRecord::kChangedQuestion});
    EXPECT_EQ(msgs.texts(), QStringList{ArchiveCursor::kSaved});
    EXPECT_FALSE(card.isVisible());
    Record back(Layouts::customer());
    RecordFile file(folder.file("Clienti.pro"), Layouts::customer());
    // Number 2, because the last change was made on the second customer; Sì must save to the
    // record shown and not to the first.
    ASSERT_TRUE(file.open() && file.read(2, back));
    EXPECT_EQ(back.text("Note"), "Caldaia in cantina e garage");
    EXPECT_EQ(folder.read("Clienti.pro").left(3478), bytes.left(3478));
}

TEST(ChangedInvoice, ARowThenNewAsksAnnullaKeepsItEsciNoClosesWithoutWriting)
{
    TestFolder folder;
    FakeMessages msgs;
    TfrmFatture ed;
    // The year's file does not exist yet, so the editor starts on an archive without records.
    ed.openYear({folder.file("2026.fat"), "2026"});
    ASSERT_TRUE(showActive(&ed));
    click(&ed, "cmdNuovo");
    msgs.clear();
    QWidget *quant = find(&ed, "txtQuant01");
    quant->setFocus();
    // The row is filled by keys, since a text set from code need not count as the user's change.
    QTest::keyClicks(quant, "3");
    type(find(&ed, "txtDesc01"), "Termocoppia");
    msgs.leaveAnswers = {MsgAnswer::Cancel};
    click(&ed, "cmdNuovo");
    EXPECT_EQ(msgs.leaveTexts(), QStringList{ShownRecord::kChangedQuestion});
    EXPECT_EQ(ed.text("txtQuant01"), "3");
    EXPECT_EQ(ed.text("txtDesc01"), "Termocoppia");
    msgs.clear();
    msgs.leaveAnswers = {MsgAnswer::No};
    click(&ed, "cmdEsci");
    EXPECT_EQ(msgs.leaveTexts(), QStringList{ShownRecord::kChangedQuestion});
    EXPECT_FALSE(ed.isVisible());
    // Opening the year may leave an empty file behind, so either no file or an empty one passes; a
    // written record would fail.
    EXPECT_FALSE(QFile::exists(folder.file("2026.fat")) && !folder.read("2026.fat").isEmpty());
}

// Save runs the leave rule of the edit that still has the focus: tool buttons take none. A
// text that is no number (",") stays as typed and Save refuses it (stored: nullptr).
TEST(SaveFromAFocusedEdit, TheWorkSheetAmountIsStoredAsTheScreenShowsIt)
{
    const struct {
        const char *typed, *stored;
    } cases[] = {{"12,5", "12,50"}, {",", nullptr}, {"", "0,00"}, {"7", "7,00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A folder and a window for each case, so the record saved in one cannot be the one read
        // in the next.
        TestFolder folder;
        FakeMessages msgs;
        TfrmLavoro sheet;
        sheet.openYear({folder.file("2026.lav"), "2026"});
        ASSERT_TRUE(showActive(&sheet));
        // These are set from code, which fills what Save needs without moving the focus.
        for (const auto &[control, value] : {std::pair{"txtMarca", "Ariston"},
                                             {"txtCliente", "Verdi"},
                                             {"txtNumScheda", "1"},
                                             {"txtData", "01/02/2026"}})
            FormBinder::setNamedText(&sheet, control, value);
        auto *amount = find<QLineEdit>(&sheet, "txtTotFattura");
        amount->setFocus();
        amount->clear();
        QTest::keyClicks(amount, c.typed);
        // A mouse click and not a call to the command, because a click on an ordinary button could
        // take the focus and so run the leave rule by itself.
        QTest::mouseClick(find<QAbstractButton>(&sheet, "cmdSalva"), Qt::LeftButton);
        // The focus is still in the amount, so its normal form, "12,50" for "12,5", can come from
        // Save alone.
        ASSERT_EQ(QApplication::focusWidget(), amount);
        // A refused amount stays as typed, so the user can correct it, and no record is written.
        if (!c.stored) {
            EXPECT_EQ(msgs.texts(), QStringList{CardInput::kInvalidNumber});
            EXPECT_EQ(amount->text(), QLatin1String(c.typed));
            EXPECT_TRUE(folder.read("2026.lav").isEmpty());
            continue;
        }
        ASSERT_EQ(msgs.texts(), QStringList{ArchiveCursor::kInserted});
        Record rec(Layouts::workSheet());
        RecordFile file(folder.file("2026.lav"), Layouts::workSheet());
        ASSERT_TRUE(file.open() && file.read(1, rec));
        EXPECT_EQ(rec.text("TotFattura"), c.stored);
        // Screen and archive must agree: the edit shows the normal form too and not the text as
        // typed.
        EXPECT_EQ(amount->text(), c.stored);
    }
}

TEST(SaveFromAFocusedEdit, TheEditorsNumbersAndProvincesAreStoredInTheirNormalForm)
{
    TestFolder folder;
    FakeMessages msgs;
    TfrmFatture ed;
    ed.openYear({folder.file("2026.fat"), "2026"});
    ASSERT_TRUE(showActive(&ed));
    click(&ed, "cmdNuovo");
    ed.setText("txtCliente", "Rossi");
    ed.setText("txtQuant01", "1");
    auto *price = ed.edit("txtPrezzo01");
    price->setFocus();
    // The price is typed and left with the focus in it, so Save has to bring "2,5" to "2,50"
    // first.
    QTest::keyClicks(price, "2,5");
    click(&ed, "cmdSalva");
    ASSERT_EQ(msgs.texts(), QStringList{ArchiveCursor::kInserted});
    Record rec(Layouts::document());
    RecordFile file(folder.file("2026.fat"), Layouts::document());
    ASSERT_TRUE(file.open() && file.read(1, rec));
    // The 1 picks the first row of the document, the one shown in txtPrezzo01.
    EXPECT_EQ(rec.text("Prezzo", 1), "2,50");
    EXPECT_EQ(ed.text("txtPrezzo01"), "2,50");
}
