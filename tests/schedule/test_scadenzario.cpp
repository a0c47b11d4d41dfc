// The schedule window: opening a year, the card saved and loaded field for field, the save
// checks in order, Duplica, browsing, the amount and combo rules, and the customer and item
// imports.
#include "test_schedule_support.h"

#include "common/core/Numbers.h"
#include "contacts/TfrmTrovaClienti.h"
#include "warehouse/TfrmTrovaMagazzino.h"

#include <QCheckBox>

namespace {

using namespace sched;

// Each test starts with the window already shown on its year panel, then drives it by control name
// and reads the result from the controls, the messages and the bytes of the year file. Member
// order matters: the folder and the message catcher are built before the window, whose opening
// alert already needs them, and outlive it. That alert creates an empty 2026.sca, so for 2026
// "nothing saved" means a size of 0, not a missing file.
class ScheduleCard : public ::testing::Test
{
protected:
    TestFolder folder;
    FakeMessages messages;
    Window win;
    // Declared after win because it takes the address of the window held inside it.
    QWidget *w = &win.w;

    // Fills what Save insists on and no more: date, time, notice, payer, payee and reason. The
    // amount is left alone, so a test can put its own value there or let Save write the default
    // 0,00. The month is chosen by name, so this card is stored as 05/03 of the open year.
    void fillValid()
    {
        chooseWhen(w, QStringLiteral("05"), QStringLiteral("Marzo"), QStringLiteral("09"),
                   QStringLiteral("30"));
        clearAndType(w, QStringLiteral("txtAvviso"), QStringLiteral("10"));
        clearAndType(w, QStringLiteral("txtPagatore"), QStringLiteral("Rossi Mario"));
        clearAndType(w, QStringLiteral("txtBeneficiario"), QStringLiteral("Enel Energia"));
        clearAndType(w, QStringLiteral("txtDettagli"), QStringLiteral("Bolletta luce"));
    }
    // Cards are fixed blocks of 1828 bytes laid end to end and n counts from 1: card 2 starts at
    // byte 1828. Beyond the end of the file the result is short or empty, so a missing card fails
    // a comparison instead of reading out of range. The name hides sched::record inside the
    // fixture, which is why the card builder is called with its namespace.
    QByteArray record(int n, const QString &year = QStringLiteral("2026"))
    {
        return folder.read(year + QStringLiteral(".sca")).mid((n - 1) * 1828, 1828);
    }
};

// Needs no action first: the fixture's window is shown as it is built. The year offered is that of
// the test folder's fixed date, not of the machine's clock.
TEST_F(ScheduleCard, StartsOnTheYearPanelWithTheCurrentYear)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Rudadava Quorvana 3.0 - Scadenze e appuntamenti"));
    EXPECT_TRUE(find(w, QStringLiteral("panAvvio"))->isVisible());
    EXPECT_FALSE(find(w, QStringLiteral("panContainer"))->isVisible());
    EXPECT_EQ(text(w, QStringLiteral("txtAnno")), QStringLiteral("2026"));
    EXPECT_EQ(focusName(), QStringLiteral("txtAnno"));
    // Enter in the year goes to Apri without opening.
    QTest::keyClick(find(w, QStringLiteral("txtAnno")), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("btnApri"));
    EXPECT_TRUE(find(w, QStringLiteral("panAvvio"))->isVisible());
}

TEST_F(ScheduleCard, OpenNeedsFourDigits)
{
    // A year too short and no year at all are refused alike. The year panel stays up after a
    // refusal, which lets the second turn run in the same window.
    for (const QString year : {QStringLiteral("24"), QString()}) {
        messages.clear();
        win.open(year);
        EXPECT_EQ(messages.texts(),
                  QStringList{"Attenzione: indicare l'anno solare utilizzando quattro cifre."});
        EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
        EXPECT_TRUE(find(w, QStringLiteral("panAvvio"))->isVisible());
        EXPECT_EQ(focusName(), QStringLiteral("txtAnno"));
    }
    // Letters and separators never reach the year, however they arrive.
    auto *anno = find<QLineEdit>(w, QStringLiteral("txtAnno"));
    anno->clear();
    // Five keys are typed and two are kept: the dots and the slash are dropped and 20 remains. The
    // year becomes part of the archive's file name, as 2024 gives 2024.sca, so a path separator
    // must not get into it.
    QTest::keyClicks(anno, QStringLiteral("../20"));
    EXPECT_EQ(anno->text(), QStringLiteral("20"));
}

// Uses 2024 because the alert has already created the file of the current year, 2026. For another
// year the file must be absent after opening and appear with the first Save, one card of 1828
// bytes long.
TEST_F(ScheduleCard, OpenShowsAnEmptyCardWithoutTouchingTheDisk)
{
    win.open(QStringLiteral("2024"));
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral(" Rudadava Quorvana 3.0 - Scadenze e appuntamenti anno 2024"));
    EXPECT_FALSE(find(w, QStringLiteral("panAvvio"))->isVisible());
    EXPECT_TRUE(find(w, QStringLiteral("panContainer"))->isVisible());
    EXPECT_EQ(text(w, QStringLiteral("lblAnno")), QStringLiteral("2024"));
    EXPECT_EQ(win.w.archivePath(), folder.file(QStringLiteral("2024.sca")));
    EXPECT_EQ(text(w, QStringLiteral("txtOreApp")), QStringLiteral("00"));
    EXPECT_EQ(text(w, QStringLiteral("txtMinutiApp")), QStringLiteral("00"));
    EXPECT_EQ(text(w, QStringLiteral("txtCosto")), QStringLiteral("0,00"));
    EXPECT_EQ(focusName(), QStringLiteral("txtGiorno"));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("2024.sca"))));

    fillValid();
    click(w, QStringLiteral("cmdSalva"));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("La scheda corrente è stata salvata in archivio."));
    EXPECT_EQ(position(w), QStringLiteral("1"));
    EXPECT_EQ(folder.read(QStringLiteral("2024.sca")).size(), 1828);
}

TEST_F(ScheduleCard, SavedAndLoadedFieldForField)
{
    win.open(QStringLiteral("2026"));
    choose(w, "txtGiorno", QStringLiteral("29"));
    choose(w, "txtMese", QStringLiteral("Settembre"));
    choose(w, "txtOreApp", QStringLiteral("17"));
    choose(w, "txtMinutiApp", QStringLiteral("45"));
    // Each row holds the edit, the byte where its field starts in the card, the text typed and the
    // text expected back. The payer starts at 46 and the tax code at 97, so the payer has 51
    // bytes: one for the length and 50 for characters. Three rows change on the way: the payer
    // loses its outer blanks, the tax code becomes upper case and 1234,5 becomes 1234,50.
    const QList<TypedField> typed{
        {"txtAvviso", 42, "15", "15"},
        {"txtPagatore", 46, "  Ferri Lucia ", "Ferri Lucia"},
        {"txtCodFisc", 97, "frrlcu80a41h501x", "FRRLCU80A41H501X"},
        {"txtRecapito", 114, "333 1234567", "333 1234567"},
        {"txtCodice", 165, "CALD-24", "CALD-24"},
        {"txtTipologia", 196, "Caldaia", "Caldaia"},
        {"txtMarca", 247, "Vaillant ecoTEC", "Vaillant ecoTEC"},
        {"txtDescrizione", 298, "Caldaia a condensazione 24 kW", "Caldaia a condensazione 24 kW"},
        {"txtAccessori", 549, "Kit fumi", "Kit fumi"},
        {"txtFornitore", 800, "Termoidraulica Sud", "Termoidraulica Sud"},
        {"txtBeneficiario", 1051, "Banca Popolare", "Banca Popolare"},
        {"txtDettagli", 1102, "Rata finanziamento caldaia", "Rata finanziamento caldaia"},
        {"txtOfficina", 1353, "Bonifico SEPA", "Bonifico SEPA"},
        {"txtCosto", 1504, "1234,5", "1234,50"},
        {"txtContatto", 1520, "Ricevuta n. 77 città", "Ricevuta n. 77 città"},
        {"txtNote", 1571, "Chiamare il giorno prima", "Chiamare il giorno prima"},
    };
    typeAll(w, typed);
    find(w, QStringLiteral("txtGiorno"))->setFocus(); // leaving the amount completes it
    find<QCheckBox>(w, QStringLiteral("chkDaConfermare"))->setChecked(true);
    click(w, QStringLiteral("cmdSalva"));
    ASSERT_EQ(position(w), QStringLiteral("1"));

    const QByteArray rec = record(1);
    ASSERT_EQ(rec.size(), 1828);
    expectStored(rec, typed);
    // A stored text is a length byte followed by its characters, so 29 fills bytes 0 to 2 and the
    // nine letters of Settembre fill bytes 3 to 12. The full date at 19 and the full time at 36
    // are composed on saving from the separate choices: 29, Settembre and 2026 give 29/09/2026,
    // and 17 and 45 give 17:45.
    EXPECT_EQ(rec.mid(0, 3), shortString(QStringLiteral("29")));
    EXPECT_EQ(rec.mid(3, 10), shortString(QStringLiteral("Settembre")));
    EXPECT_EQ(rec.mid(14, 5), shortString(QStringLiteral("2026")));
    EXPECT_EQ(rec.mid(19, 11), shortString(QStringLiteral("29/09/2026")));
    EXPECT_EQ(rec.mid(30, 3), shortString(QStringLiteral("17")));
    EXPECT_EQ(rec.mid(33, 3), shortString(QStringLiteral("45")));
    EXPECT_EQ(rec.mid(36, 6), shortString(QStringLiteral("17:45")));
    // The two ticks close the card, three bytes each, ending at 1828. A ticked box is stored as
    // "Sì" with the accented letter in one byte, EC, where UTF-8 would take two; an unticked one
    // as "No". The length is passed explicitly so that exactly these three bytes are compared.
    EXPECT_EQ(rec.mid(1822, 3), QByteArray("\x02\x53\xEC", 3));
    EXPECT_EQ(rec.mid(1825, 3), QByteArray("\x02No"));

    // New empties the form first, so the values checked after cmdPrimo can only have come from the
    // file and not from what was typed.
    click(w, QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(w, QStringLiteral("txtPagatore")), QString());
    EXPECT_EQ(text(w, QStringLiteral("lblAnno")), QStringLiteral("2026")); // New keeps the year
    EXPECT_FALSE(find<QCheckBox>(w, QStringLiteral("chkDaConfermare"))->isChecked());
    click(w, QStringLiteral("cmdPrimo"));
    EXPECT_EQ(position(w), QStringLiteral("1"));
    expectShown(w, typed);
    EXPECT_EQ(text(w, QStringLiteral("txtGiorno")), QStringLiteral("29"));
    EXPECT_EQ(text(w, QStringLiteral("txtMese")), QStringLiteral("Settembre"));
    EXPECT_EQ(text(w, QStringLiteral("txtOreApp")), QStringLiteral("17"));
    EXPECT_EQ(text(w, QStringLiteral("txtMinutiApp")), QStringLiteral("45"));
    EXPECT_EQ(text(w, QStringLiteral("lblData")), QStringLiteral("29/09/2026"));
    EXPECT_EQ(text(w, QStringLiteral("lblOra")), QStringLiteral("17:45"));
    EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("chkDaConfermare"))->isChecked());
    EXPECT_FALSE(find<QCheckBox>(w, QStringLiteral("chkEffettuata"))->isChecked());

    // Saving a loaded card overwrites it in place.
    clearAndType(w, QStringLiteral("txtNote"), QStringLiteral("Pagata"));
    find<QCheckBox>(w, QStringLiteral("chkEffettuata"))->setChecked(true);
    click(w, QStringLiteral("cmdSalva"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente "
                                                  "sono state salvate in archivio."));
    // The size is still that of one card: the second Save did not append. Had the loaded card lost
    // its position, the file would now be 3656 bytes.
    EXPECT_EQ(folder.read(QStringLiteral("2026.sca")).size(), 1828);
    EXPECT_EQ(record(1).mid(1571, 7), shortString(QStringLiteral("Pagata")));
    EXPECT_EQ(record(1).mid(1825, 3), QByteArray("\x02\x53\xEC", 3));
}

// Each step mends the field the previous check stopped at: the checks come in this order.
TEST_F(ScheduleCard, SaveChecksInOrder)
{
    win.open(QStringLiteral("2026"));
    // Opening a year sets the time to 00:00, which counts as filled in. Both lists are emptied so
    // that the checks on hour and minutes have something to stop at.
    choose(w, "txtOreApp", QString());
    choose(w, "txtMinutiApp", QString());
    const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // One refused Save: the message expected, the control that must get the focus, and the action
    // that lets the next Save go one check further.
    struct Step {
        QString message;
        const char *focus;
        std::function<void()> mend;
    };
    // Returns an action to run later, when its step has been checked, instead of setting the
    // control now. The inner function keeps the two pointers, which stay good because they point
    // to string literals.
    auto set = [this](const char *name, const char *value) {
        return [this, name, value] {
            FormBinder::setNamedText(w, QString::fromLatin1(name), QString::fromUtf8(value));
        };
    };
    // The first two repairs choose 31 and Febbraio, each a valid item of its list but no date
    // together. Save finds that out last, after the empty fields, and the final step turns the day
    // into 28. A notice of 0 days passes: the check asks for a value, not for a positive one.
    const QList<Step> steps{
        {need + "il giorno della scadenza.", "txtGiorno", set("txtGiorno", "31")},
        {need + "il mese della scadenza.", "txtMese", set("txtMese", "Febbraio")},
        {need + "l'ora dell'appuntamento.", "txtOreApp", set("txtOreApp", "09")},
        {need + "i minuti dell'ora dell'appuntamento.", "txtMinutiApp", set("txtMinutiApp", "05")},
        {need + "i giorni di preavviso.", "txtAvviso", set("txtAvviso", "0")},
        {need + "il nome del Pagatore.", "txtPagatore", set("txtPagatore", "Rossi")},
        {need + "il nome del Beneficiario.", "txtBeneficiario", set("txtBeneficiario", "Enel")},
        {need + "la causale della scadenza.", "txtDettagli", set("txtDettagli", "Bolletta")},
        {"Attenzione: la data 31/02/2026 non esiste.\n\r\n\rPer poter salvare la scheda è "
         "necessario indicare una data valida.",
         "txtGiorno", set("txtGiorno", "28")},
    };
    for (const Step &s : steps) {
        messages.clear();
        click(w, QStringLiteral("cmdSalva"));
        // Stops the test at the first wrong message: the later steps rely on this one having been
        // reached and mended, and would fail for no reason of their own.
        ASSERT_EQ(messages.texts(), QStringList{s.message})
            << qPrintable(messages.texts().join(u'|'));
        // The impossible date is told in a plain message, the empty fields in a warning.
        EXPECT_EQ(messages.lastKind(), s.message.contains(QStringLiteral("non esiste"))
                                           ? MsgKind::Plain
                                           : MsgKind::Warning);
        EXPECT_EQ(focusName(), QLatin1String(s.focus)) << qPrintable(s.message);
        // The file may exist, since the opening alert creates it empty; what a refused Save must
        // not do is put bytes in it.
        EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("2026.sca"))) &&
                     folder.read(QStringLiteral("2026.sca")).size() > 0);
        s.mend();
    }
    messages.clear();
    click(w, QStringLiteral("cmdSalva"));
    EXPECT_EQ(messages.texts(), QStringList{"La scheda corrente è stata salvata in archivio."});
    EXPECT_EQ(record(1).mid(19, 11), shortString(QStringLiteral("28/02/2026")));
    EXPECT_EQ(record(1).mid(1504, 5), shortString(QStringLiteral("0,00"))); // amount defaulted
}

// A cost too large to keep ("1e308" or "2e15" loaded) stops Save with the warning
// every card gives, the focus on it; nothing is written.
TEST_F(ScheduleCard, ACostTooLargeToKeepIsRefusedAndNothingIsWritten)
{
    win.open(QStringLiteral("2026"));
    for (const char *value : {"1e308", "2e15"}) {
        messages.clear();
        fillValid();
        // Set directly, as a loaded value would be, without passing through the keyboard. It comes
        // after fillValid, which leaves the amount alone, so the amount is the one thing Save can
        // object to.
        FormBinder::setNamedText(w, QStringLiteral("txtCosto"), QString::fromLatin1(value));
        click(w, QStringLiteral("cmdSalva"));
        EXPECT_EQ(messages.texts(), QStringList{Numbers::kTooLargeMessage});
        EXPECT_EQ(focusName(), QStringLiteral("txtCosto"));
        EXPECT_EQ(folder.read(QStringLiteral("2026.sca")).size(), 0);
    }
}

// The date and time are chosen from their lists: a loaded value that is no item of its list
// (a one-digit hour, a misspelt month) shows empty, and Save asks for it.
TEST_F(ScheduleCard, ALoadedTimeOrMonthOutsideTheListsIsAskedFor)
{
    // Built as a valid card, then two fields are overwritten with texts that are in no list. The
    // ready-made date 10/10/2026 stays in the card, yet the month list still shows empty: the form
    // shows the separate field and does not work the month out from the date.
    Record rec = sched::record({"10/10/2026", "09:05", "0", "Vecchia"});
    rec.setText(QStringLiteral("OreApp"), QStringLiteral("9"));
    rec.setText(QStringLiteral("Mese"), QStringLiteral("Ottobr"));
    folder.write(QStringLiteral("2026.sca"), rec.bytes());
    win.open(QStringLiteral("2026"));
    click(w, QStringLiteral("cmdPrimo"));
    EXPECT_EQ(text(w, QStringLiteral("txtOreApp")), QString());
    EXPECT_EQ(text(w, QStringLiteral("txtMese")), QString());
    EXPECT_EQ(text(w, QStringLiteral("txtMinutiApp")), QStringLiteral("05"));
    const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    messages.clear();
    click(w, QStringLiteral("cmdSalva"));
    // Both month and hour are missing now. The month is asked for first, in the same order as for
    // a new card, and the hour once the month is chosen.
    EXPECT_EQ(messages.texts(), QStringList{need + "il mese della scadenza."});
    choose(w, "txtMese", QStringLiteral("Ottobre"));
    messages.clear();
    click(w, QStringLiteral("cmdSalva"));
    EXPECT_EQ(messages.texts(), QStringList{need + "l'ora dell'appuntamento."});
    EXPECT_EQ(focusName(), QStringLiteral("txtOreApp"));
}

TEST_F(ScheduleCard, DuplicaKeepsAllButDateAndTime)
{
    win.open(QStringLiteral("2026"));
    // Nothing has been saved yet, so the card has no place in the archive to be copied from and
    // the command is refused.
    click(w, QStringLiteral("cmdDuplica"));
    EXPECT_EQ(messages.texts(), QStringList{"Attenzione: la duplicazione di una scheda può "
                                            "avvenire soltanto dopo che questa è stata inserita "
                                            "in archivio."});
    fillValid();
    find<QCheckBox>(w, QStringLiteral("chkEffettuata"))->setChecked(true);
    click(w, QStringLiteral("cmdSalva"));
    messages.clear();
    click(w, QStringLiteral("cmdDuplica"));
    EXPECT_EQ(messages.texts(),
              QStringList{"E' ora possibile apportare le proprie modifiche alla scheda corrente."
                          "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."});
    // The empty position makes the card a new one, so the next Save appends it instead of
    // overwriting card 1. The paid tick is carried over with the texts.
    EXPECT_EQ(position(w), QString());
    EXPECT_EQ(text(w, QStringLiteral("txtGiorno")), QString());
    EXPECT_EQ(text(w, QStringLiteral("txtMese")), QString());
    EXPECT_EQ(text(w, QStringLiteral("txtOreApp")), QStringLiteral("00"));
    EXPECT_EQ(text(w, QStringLiteral("txtMinutiApp")), QStringLiteral("00"));
    EXPECT_EQ(text(w, QStringLiteral("txtAvviso")), QStringLiteral("10"));
    EXPECT_EQ(text(w, QStringLiteral("txtDettagli")), QStringLiteral("Bolletta luce"));
    EXPECT_TRUE(find<QCheckBox>(w, QStringLiteral("chkEffettuata"))->isChecked());
    EXPECT_EQ(focusName(), QStringLiteral("txtGiorno"));

    // Day and month are enough for Save to accept the copy, as the time is back at 00:00, which
    // counts as given.
    choose(w, "txtGiorno", QStringLiteral("05"));
    choose(w, "txtMese", QStringLiteral("Aprile"));
    click(w, QStringLiteral("cmdSalva"));
    EXPECT_EQ(position(w), QStringLiteral("2"));
    EXPECT_EQ(record(2).mid(19, 11), shortString(QStringLiteral("05/04/2026")));
    EXPECT_EQ(record(2).mid(1102, 14), shortString(QStringLiteral("Bolletta luce")));
    // The original keeps its own date: the copy went to the second block and left the first as it
    // was.
    EXPECT_EQ(record(1).mid(19, 11), shortString(QStringLiteral("05/03/2026")));
}

TEST_F(ScheduleCard, Browsing)
{
    win.open(QStringLiteral("2025"));
    // With no card to go to, the four commands give the same message. The messages are cleared on
    // each turn so that one left by the previous command cannot pass for this one's.
    for (const char *cmd : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
        messages.clear();
        click(w, QString::fromLatin1(cmd));
        EXPECT_EQ(messages.texts(), QStringList{"L'archivio non contiene nessuna scheda."}) << cmd;
    }
    // Written while the window is open on 2025: browsing must find the cards now in the file, not
    // the empty archive met a moment ago.
    writeYear(folder, QStringLiteral("2025"),
              {{"01/01/2025", "08:00", "0", "Prima"}, {"02/01/2025", "08:00", "0", "Seconda"}});
    click(w, QStringLiteral("cmdNuovo"));
    click(w, QStringLiteral("cmdAvanti")); // a new card: Next loads the first
    EXPECT_EQ(text(w, QStringLiteral("txtDettagli")), QStringLiteral("Prima"));
    EXPECT_EQ(text(w, QStringLiteral("lblAnno")), QStringLiteral("2025"));
    click(w, QStringLiteral("cmdIndietro")); // on card 1 nothing happens
    EXPECT_EQ(position(w), QStringLiteral("1"));
    click(w, QStringLiteral("cmdUltimo"));
    EXPECT_EQ(text(w, QStringLiteral("txtDettagli")), QStringLiteral("Seconda"));
    click(w, QStringLiteral("cmdAvanti")); // on the last nothing happens
    EXPECT_EQ(position(w), QStringLiteral("2"));
}

TEST_F(ScheduleCard, AmountAndComboInput)
{
    win.open(QStringLiteral("2026"));
    auto *costo = find(w, QStringLiteral("txtCosto"));
    // An amount gets at least two decimals and at most four, rounded: 12 becomes 12,00 and 1,23456
    // becomes 1,2346. Empty text and letters become zero. The first pair names the type for the
    // whole list.
    for (const auto &[typedText, shown] : {std::pair<QString, QString>{"12", "12,00"},
                                           {"3,5", "3,50"},
                                           {"", "0,00"},
                                           {"1,23456", "1,2346"},
                                           {"abc", "0,00"}}) {
        costo->setFocus();
        clearAndType(w, QStringLiteral("txtCosto"), typedText);
        // The amount is completed when its edit loses the focus, so the test must move elsewhere
        // before reading it.
        find(w, QStringLiteral("txtContatto"))->setFocus();
        EXPECT_EQ(text(w, QStringLiteral("txtCosto")), shown) << qPrintable(typedText);
    }
    // The date and time are chosen from the lists only.
    auto *mese = find<QComboBox>(w, QStringLiteral("txtMese"));
    EXPECT_FALSE(mese->isEditable());
    EXPECT_EQ(mese->count(), 12);
    // Items count from 0: the ninth month is item 8. The minutes begin at 00, so item 59 is 59.
    EXPECT_EQ(mese->itemText(8), QStringLiteral("Settembre"));
    EXPECT_EQ(find<QComboBox>(w, QStringLiteral("txtGiorno"))->count(), 31);
    EXPECT_EQ(find<QComboBox>(w, QStringLiteral("txtOreApp"))->count(), 24);
    EXPECT_EQ(find<QComboBox>(w, QStringLiteral("txtMinutiApp"))->itemText(59),
              QStringLiteral("59"));
    // The text must match an item exactly, capitals included: MARZO is not Marzo, and the list
    // shows nothing.
    FormBinder::setControlText(mese, QStringLiteral("MARZO"));
    EXPECT_EQ(mese->currentText(), QString());
}

TEST_F(ScheduleCard, EnterMovesThroughTheCardAndWraps)
{
    win.open(QStringLiteral("2026"));
    // Twenty controls in the order Enter visits them, with the first repeated at the end to prove
    // the wrap. Each key goes to whatever holds the focus at that moment, so one wrong step shifts
    // the checks after it.
    const QStringList chain{"txtGiorno",    "txtMese",      "txtOreApp",       "txtMinutiApp",
                            "txtAvviso",    "txtPagatore",  "txtCodFisc",      "txtRecapito",
                            "txtCodice",    "txtTipologia", "txtMarca",        "txtDescrizione",
                            "txtAccessori", "txtFornitore", "txtBeneficiario", "txtDettagli",
                            "txtOfficina",  "txtCosto",     "txtContatto",     "txtNote",
                            "txtGiorno"};
    find(w, chain.first())->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), chain.at(i));
    }
}

// The pickers are the real ones, run as the user runs them: Cerca, then a double-click.
class ScheduleImports : public ScheduleCard
{
protected:
    // The runner stands in for the user at each dialog the card opens: it notes the class, shows
    // the dialog without blocking, searches and double-clicks the first row. It does all this
    // before returning, so when the click on an import button comes back the card is already
    // filled.
    void SetUp() override
    {
        CardDialogs::setRunner([this](QDialog &d, const CardDialogs::Texts &) {
            opened << QString::fromLatin1(d.metaObject()->className());
            d.show();
            click(&d, QStringLiteral("btnCerca"));
            ListTest::doubleClickRow(&d, 0);
        });
        win.open(QStringLiteral("2026"));
    }
    // The runner holds a pointer to this fixture, so it is removed before the fixture is
    // destroyed; left in place, the next dialog would call into a dead object.
    void TearDown() override { CardDialogs::setRunner({}); }
    QStringList opened;
};

TEST_F(ScheduleImports, CustomerFillsThePayer)
{
    writeArchive(folder, Layouts::customer(),
                 {F({{"Cliente", "Bianchi Anna"},
                     {"CodFisc", "BNCNNA70A41F205Z"},
                     {"Recapito", "02 5551234"},
                     {"Marca", "non copiata"}})});
    // The payer's three fields are copied. The customer's make is left behind although the card
    // has an edit of its own for it, as the last check shows.
    click(w, QStringLiteral("impPag"));
    EXPECT_EQ(opened, QStringList{"TfrmTrovaClienti"});
    EXPECT_EQ(text(w, QStringLiteral("txtPagatore")), QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(text(w, QStringLiteral("txtCodFisc")), QStringLiteral("BNCNNA70A41F205Z"));
    EXPECT_EQ(text(w, QStringLiteral("txtRecapito")), QStringLiteral("02 5551234"));
    EXPECT_EQ(text(w, QStringLiteral("txtMarca")), QString());
}

TEST_F(ScheduleImports, ItemFillsSixFieldsAndALongMakeIsCutOnSave)
{
    // Different letters show where the cut falls: the 50 characters kept are the 30 of the make,
    // the blank and the first 19 of the model. Stored with the length byte they fill 51 bytes from
    // 247, right up to the description at 298.
    const QString make = QString(30, u'V'), model = QString(30, u'm');
    writeArchive(folder, Layouts::warehouse(),
                 {F({{"Codice", "ART-1"},
                     {"Tipologia", "Condizionatore"},
                     {"Marca", make},
                     {"Modello", model},
                     {"Accessori", "Telecomando"},
                     {"Descrizione", "Split 12000 BTU"},
                     {"Fornitore", "Clima Srl"}})});
    click(w, QStringLiteral("impMag"));
    EXPECT_EQ(opened, QStringList{"TfrmTrovaMagazzino"});
    EXPECT_EQ(text(w, QStringLiteral("txtCodice")), QStringLiteral("ART-1"));
    EXPECT_EQ(text(w, QStringLiteral("txtTipologia")), QStringLiteral("Condizionatore"));
    // Make, blank and model are 61 characters: the edit holds the 50 the card can store.
    EXPECT_EQ(text(w, QStringLiteral("txtMarca")), (make + u' ' + model).left(50));
    EXPECT_EQ(text(w, QStringLiteral("txtAccessori")), QStringLiteral("Telecomando"));
    EXPECT_EQ(text(w, QStringLiteral("txtDescrizione")), QStringLiteral("Split 12000 BTU"));
    EXPECT_EQ(text(w, QStringLiteral("txtFornitore")), QStringLiteral("Clima Srl"));
    fillValid();
    click(w, QStringLiteral("cmdSalva"));
    EXPECT_EQ(record(1).mid(247, 51), shortString((make + u' ' + model).left(50)));
}

TEST_F(ScheduleCard, CodFiscOpensTheMatchingCheck)
{
    Recorder recorder;
    win.open(QStringLiteral("2026"));
    // The text decides which window opens: eleven digits go to TfrmPartitaIva, a sixteen-character
    // code to TfrmCodFisc. The second is typed in small letters and handed over in capitals.
    clearAndType(w, QStringLiteral("txtCodFisc"), QStringLiteral("01234567890"));
    click(w, QStringLiteral("btnCodFisc"));
    clearAndType(w, QStringLiteral("txtCodFisc"), QStringLiteral("rssmra80a01h501u"));
    click(w, QStringLiteral("btnCodFisc"));
    ASSERT_EQ(recorder.dialogs.size(), 2);
    EXPECT_EQ(recorder.dialogs.at(0).className, QStringLiteral("TfrmPartitaIva"));
    EXPECT_EQ(recorder.dialogs.at(1).className, QStringLiteral("TfrmCodFisc"));
    EXPECT_EQ(recorder.dialogs.at(1).received, QStringList{"RSSMRA80A01H501U"});
}

} // namespace

namespace {

// Each command opens its own window, created for the use with this window as its owner.
TEST_F(ScheduleCard, CommandsOpenTheirWindows)
{
    Recorder recorder;
    const QList<std::pair<const char *, const char *>> start{{"btnGiorno", "TfrmExpGiornaliere"},
                                                             {"btnMese", "TfrmExpMensili"},
                                                             {"btnOK", "TfrmExpImminenti"},
                                                             {"imgGuida", "TfrmGuida"}};
    // The fixture has no deadlines, so the alert leaves the button disabled and a click would do
    // nothing. It is enabled by hand to reach its window.
    find(w, QStringLiteral("btnOK"))->setEnabled(true);
    for (const auto &[button, window] : start) {
        click(w, QString::fromLatin1(button));
        // Must stop the test here: asking an empty list for its last element is undefined.
        ASSERT_FALSE(recorder.dialogs.isEmpty()) << button;
        EXPECT_EQ(recorder.dialogs.last().className, QLatin1String(window)) << button;
    }
    EXPECT_EQ(recorder.dialogs.last().value(QStringLiteral("lblTitolo")),
              QStringLiteral("Scadenze e Appuntamenti."));
    win.open(QStringLiteral("2026"));
    const QList<std::pair<const char *, const char *>> card{
        {"cmdTrova", "TfrmTrovaScadenzario"},  {"cmdDaConfermare", "TfrmDaConfermare"},
        {"cmdDaEffettuare", "TfrmConfermati"}, {"cmdEffettuate", "TfrmNonConfermati"},
        {"cmdEsporta", "TfrmExpScadenzario"},  {"impPag", "TfrmTrovaClienti"},
        {"impMag", "TfrmTrovaMagazzino"},      {"cmdGuida", "TfrmGuida"}};
    for (const auto &[button, window] : card) {
        // No check that a new dialog was added is needed: neighbouring rows name different
        // windows, and the first differs from the guide opened before, so a command that opens
        // nothing leaves the previous name and fails.
        click(w, QString::fromLatin1(button));
        EXPECT_EQ(recorder.dialogs.last().className, QLatin1String(window)) << button;
    }
}

TEST_F(ScheduleCard, HintsAndClosing)
{
    win.open(QStringLiteral("2026"));
    // The event is sent straight to each control, which answers before the call returns, so the
    // hint can be read at once and the real pointer plays no part.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(find(w, QStringLiteral("cmdImporta")), &enter);
    EXPECT_EQ(text(w, QStringLiteral("panInfo")),
              QStringLiteral("Visualizza l'anteprima di stampa."));
    QApplication::sendEvent(find(w, QStringLiteral("impPag")), &enter);
    EXPECT_EQ(text(w, QStringLiteral("panInfo")),
              QStringLiteral("Importa i dati del Pagatore dall'archivio anagrafico dei Clienti."));
    QApplication::sendEvent(find(w, QStringLiteral("chkEffettuata")), &enter);
    EXPECT_EQ(text(w, QStringLiteral("panInfo")),
              QStringLiteral("Spunta questa casella per annotare che il pagamento è stata "
                             "effettuato."));
    click(w, QStringLiteral("cmdEsci"));
    EXPECT_FALSE(w->isVisible());
    // Closing takes the year out of the title again, before the window is next shown.
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Rudadava Quorvana 3.0 - Scadenze e appuntamenti"));
    showActive(w); // shown again: the year panel, whatever was open before
    EXPECT_TRUE(find(w, QStringLiteral("panAvvio"))->isVisible());
    EXPECT_FALSE(find(w, QStringLiteral("panContainer"))->isVisible());
}

} // namespace

// At its smallest the card fits the small screen and shows a whole tax code beside its button.
TEST_F(ScheduleCard, FitsTheSmallScreenAndShowsAWholeTaxCode)
{
    win.open(QStringLiteral("2026"));
    // A maximised window would not take the size set below, so the state is made normal first.
    win.w.setWindowState(Qt::WindowNoState);
    const QSize need = win.w.minimumSizeHint();
    EXPECT_LE(need.width(), 1024);
    // The height must leave 40 of the 768 pixels free, so 728 is the most the card may need.
    EXPECT_LE(need.height(), 768 - 40);
    win.w.resize(need);
    // Lets the layout place the controls for the new size before the edit is measured.
    QApplication::processEvents();
    // Both codes have sixteen characters; the second is full of M and W, the widest letters in
    // most fonts, and needs the most room.
    for (const char *code : {"RSSMRA80A01H501U", "MMMWWW80A01W501M"}) {
        auto *e = find<QLineEdit>(w, QStringLiteral("txtCodFisc"));
        e->setText(QString::fromLatin1(code));
        // With the cursor at the end, an edit too narrow for the text scrolls it left to keep the
        // cursor in view. The point 6 pixels from the left would then fall on a later character
        // and give a position above 0.
        e->end(false);
        e->grab(); // the edit scrolls its text when it paints
        // Nothing scrolled out at the left: the first character is still under the left edge.
        EXPECT_EQ(e->cursorPositionAt(QPoint(6, e->height() / 2)), 0) << code;
    }
}
