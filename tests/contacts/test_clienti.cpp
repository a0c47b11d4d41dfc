// What only the customer card does: its record typed in and read back at the archive's
// offsets, the four save checks, the maintenance reminder e-mail and its own input rules.
#include "test_cards_support.h"

#include "contacts/TfrmClienti.h"

#include <gtest/gtest.h>

using namespace cards;

namespace {

// Every edit of the card, with the offset the archive format gives its field.
const QList<TypedField> kCustomer = {
    {"txtCliente", 0, "Città & Figli S.n.c.", "Città & Figli S.n.c."},
    {"txtDataNasc", 51, "1 gennaio 1970", "1 gennaio 1970"},
    {"txtComuneNasc", 82, "Forlì", "Forlì"},
    {"txtProvNasc", 133, "fc", "FC"},
    {"txtSesso", 136, "m", "M"},
    {"txtRecapito", 138, "ufficio", "ufficio"},
    {"txtIndirizzoRes", 189, "Via Roma 1", "Via Roma 1"},
    {"txtProvRes", 240, "rm", "RM"},
    {"txtComuneRes", 243, "Roma", "Roma"},
    {"txtCapRes", 294, "00100", "00100"},
    {"txtEstremi", 300, "Bonifico a 30 giorni", "Bonifico a 30 giorni"},
    {"txtTelCasa", 551, "06 1234567", "06 1234567"},
    {"txtTelUff", 582, "06 7654321", "06 7654321"},
    {"txtTelCel", 613, "333 1234567", "333 1234567"},
    {"txtFax", 644, "06 111", "06 111"},
    {"txtEmail", 675, "info@citta.it", "info@citta.it"},
    {"txtCodFisc", 726, "rssmra70a01h501s", "RSSMRA70A01H501S"},
    {"txtCarta", 743, "4111111111111111", "4111111111111111"},
    {"txtScadeCarta", 774, "12/2028", "12/2028"},
    {"txtPartitaIva", 805, "01234567890", "01234567890"},
    {"txtIban", 817, "it60x0542811101000000123456", "IT60X0542811101000000123456"},
    {"txtTipoImpianto", 845, "Caldaia a condensazione", "Caldaia a condensazione"},
    {"txtMarca", 896, "Ferroli Bluehelix", "Ferroli Bluehelix"},
    {"txtMatricola", 947, "AB-123", "AB-123"},
    {"txtAlimentazione", 998, "metano", "metano"},
    {"txtAnnoCostruz", 1049, "2019", "2019"},
    {"txtCaratteristiche", 1080, "24 kW, più bollitore", "24 kW, più bollitore"},
    {"txtUbicazione", 1331, "cantina", "cantina"},
    {"txtQuestioni", 1452, "fattura da saldare", "fattura da saldare"},
    {"txtDataScade", 1703, "31/01/2027", "31/01/2027"},
    {"txtPreavviso", 1714, "30", "30"},
    {"txtNote", 1718, "  citofono guasto  ", "citofono guasto"},
};

// The members are constructed in declaration order and destroyed in reverse, so the archive
// folder, the message fake and the recorder are in place before the card is built, and the card is
// gone before the recorder takes its hooks out of CardDialogs and DesktopOpener. Keep the card
// last.
class Clienti : public ::testing::Test
{
protected:
    // Qt reports a focus widget only while one of the application's windows is active, so the
    // focusName() checks depend on the card being shown and activated here.
    void SetUp() override { showActive(&card); }
    QByteArray archive() const { return folder.read("Clienti.pro"); }
    // Sets the three fields the save checks look at. An empty argument still clears its control,
    // which matters for the notice days: they start at "0" and would otherwise not count as
    // missing.
    void fill(const QString &name, const QString &due, const QString &notice)
    {
        clearAndType(&card, "txtCliente", name);
        clearAndType(&card, "txtDataScade", due);
        clearAndType(&card, "txtPreavviso", notice);
    }

    TestFolder folder;
    FakeMessages messages;
    Recorder recorder;
    TfrmClienti card;
};

// Follows one record through the whole cycle: typed, saved, compared with the raw bytes, cleared,
// loaded, changed and saved again. The later steps rely on the file written by the first save.
TEST_F(Clienti, ACustomerTypedInIsStoredAtItsOffsetsAndShownAgain)
{
    typeAll(&card, kCustomer); // clears first: the notice days start at "0"
    auto *flag = find<QCheckBox>(&card, "chkRicontatta");
    // The click lands near the left edge, where the check box draws its indicator; the centre of a
    // wide box can lie outside the area that reacts to the mouse.
    QTest::mouseClick(flag, Qt::LeftButton, {}, QPoint(5, flag->height() / 2));
    // These two fields are labels, which take no keys, so their values are set through the card
    // instead of being typed.
    card.setFieldText("lblFile02", "/home/utente/documento identità.pdf");
    card.setFieldText("lblDesc02", "documento");
    click(&card, "cmdSalva");
    ASSERT_EQ(messages.texts(), QStringList{CardWindow::kInserted});

    const QByteArray file = archive();
    // One record is 3478 bytes. With a single record in the file, offsets in the record are also
    // offsets in the file. The test stops here on another size, because file.at() further down
    // needs the byte to exist.
    ASSERT_EQ(file.size(), 3478);
    expectStored(file, kCustomer);
    // The ticked flag is stored as text: length byte 2, then "Sì" in Windows-1252, where ì is the
    // single byte EC.
    EXPECT_EQ(file.mid(1969, 3), QByteArray("\x02\x53\xEC", 3));
    // The path has 35 characters, à being one byte in the archive's code page, so with the length
    // byte the comparison covers 36.
    EXPECT_EQ(file.mid(2223, 36), shortString("/home/utente/documento identità.pdf"));
    EXPECT_EQ(file.mid(2976, 10), shortString("documento"));
    EXPECT_EQ(file.at(1972), '\0'); // File01 empty

    // Emptying the card first proves that the values checked below come from the archive and are
    // not left over from typing.
    click(&card, "cmdNuovo");
    EXPECT_EQ(text(&card, "txtCliente"), "");
    click(&card, "cmdPrimo");
    // The comparison is with the stored form, not the typed one: "fc" comes back as "FC", and the
    // note without its outer blanks.
    expectShown(&card, kCustomer);
    EXPECT_TRUE(flag->isChecked());
    EXPECT_EQ(text(&card, "lblFile02"), "/home/utente/documento identità.pdf");
    EXPECT_EQ(position(&card), "1");

    // Saving the loaded card again overwrites it.
    clearAndType(&card, "txtMarca", "Vaillant");
    click(&card, "cmdSalva");
    EXPECT_EQ(messages.lastText(), CardWindow::kSaved);
    const QByteArray again = archive();
    // An appended record would have doubled the size to 6956.
    ASSERT_EQ(again.size(), 3478);
    EXPECT_EQ(again.mid(896, 9), shortString("Vaillant"));
    // The customer's name, 20 characters plus the length byte, must survive a change to another
    // field.
    EXPECT_EQ(again.mid(0, 21), file.mid(0, 21));
}

// The order shows because several rows break more than one rule, yet a single message is expected
// for each.
TEST_F(Clienti, SaveChecksRunInOrderAndWriteNothingWhenOneFails)
{
    struct Case {
        const char *name, *due, *notice;
        QString message;
        MsgKind kind;
        const char *focus;
    };
    const QString dateMessage =
        "Attenzione: la data di scadenza della manutenzione 31/02/2024 non esiste.\n\r\n\r"
        "Per poter salvare la scheda è necessario indicare una data valida nel formato "
        "gg/mm/aaaa.";
    // The third row has both an impossible date and no notice days, and the notice days are
    // reported: the three presence checks come before the date check. Blanks count as missing. In
    // the last row 1/2/2024 is a real day, but it is refused because day and month lack their two
    // digits.
    const Case cases[] = {
        {"  ", "", "",
         "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.",
         MsgKind::Warning, "txtCliente"},
        {"Rossi", " ", "",
         "Attenzione: per salvare la scheda è necessario indicare la data di scadenza della "
         "manutenzione.",
         MsgKind::Warning, "txtDataScade"},
        {"Rossi", "31/02/2024", "",
         "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.",
         MsgKind::Warning, "txtPreavviso"},
        {"Rossi", "31/02/2024", "15", dateMessage, MsgKind::Plain, "txtDataScade"},
        {"Rossi", "1/2/2024", "15",
         "Attenzione: la data di scadenza della manutenzione 1/2/2024 non esiste.\n\r\n\r"
         "Per poter salvare la scheda è necessario indicare una data valida nel formato "
         "gg/mm/aaaa.",
         MsgKind::Plain, "txtDataScade"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.focus);
        fill(c.name, c.due, c.notice);
        // Parks the focus on a field that no case expects, so the focus found after the click was
        // put there by the failed check.
        find(&card, "txtNote")->setFocus();
        messages.clear();
        click(&card, "cmdSalva");
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(messages.lastKind(), c.kind);
        if (c.kind == MsgKind::Plain)
            EXPECT_EQ(messages.shown.last().buttons, MsgButtons::Ok);
        EXPECT_EQ(focusName(), c.focus);
        // The archive is not reset between cases, so this also covers the attempts before it.
        EXPECT_TRUE(archive().isEmpty());
        EXPECT_EQ(position(&card), "");
    }
    // A leap day that does exist passes. The size of exactly one record confirms that the five
    // refused saves left nothing behind.
    fill("Rossi", "29/02/2028", "15");
    click(&card, "cmdSalva");
    EXPECT_EQ(archive().size(), 3478);
}

// The values contain &, =, %, + and quotes, which would break the link or change its meaning if
// they were not percent-encoded.
TEST_F(Clienti, TheReminderLinkDecodesToTheLetterWithTheCustomersData)
{
    fill("Città & Figli di Niccolò", "31/01/2027", "30");
    clearAndType(&card, "txtMarca", "Ferroli \"Blue\" 25% più");
    clearAndType(&card, "txtMatricola", "AB=12");
    clearAndType(&card, "txtEmail", "info+avvisi@città.it");
    click(&card, "btnInviaAvviso");
    ASSERT_EQ(recorder.urls.size(), 1);
    const QUrl url = recorder.urls.first();
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(QUrl::FullyDecoded), "info+avvisi@città.it");
    const QUrlQuery query(url);
    // A raw & from the customer's name would split the body and give a third item.
    ASSERT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded),
              "Avviso di scadenza manutenzione periodica impianto");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
              "Gentilissimo Sig. Città & Figli di Niccolò, con la presente le ricordiamo che il "
              "suo impianto Ferroli \"Blue\" 25% più, con matricola n. AB=12, deve essere "
              "sottoposto a manutenzione entro la data del 31/01/2027. Pertanto, la preghiamo "
              "di contattarci il prima possibile per definire tempi e modalità di intervento da "
              "parte del nostro personale tecnico. In attesa di un suo riscontro, porgiamo "
              "cordiali saluti.");
    EXPECT_EQ(messages.count(), 0);

    // No serial number: nothing between "matricola n. " and the text that follows. The card
    // need not be saved, nor the date valid.
    recorder.urls.clear();
    clearAndType(&card, "txtMatricola", "");
    clearAndType(&card, "txtDataScade", "domani");
    click(&card, "btnInviaAvviso");
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_TRUE(QUrlQuery(recorder.urls.first())
                    .queryItemValue("body", QUrl::FullyDecoded)
                    .contains("Ferroli \"Blue\" 25% più, con matricola n. , deve essere "
                              "sottoposto a manutenzione entro la data del domani."));
}

// Each row fills in one more field than the row before, so the expected message moves on by one:
// name, make, due date, e-mail. The single blank given as make counts as missing.
TEST_F(Clienti, TheReminderStopsAtTheFirstMissingField)
{
    const QString why = "Attenzione: per inviare l'avviso è necessario indicare ";
    struct Case {
        const char *name, *make, *due, *email;
        QString message;
        const char *focus;
    };
    const Case cases[] = {
        {"", "", "", "", why + "cognome e nome del Cliente.", "txtCliente"},
        {"Rossi", " ", "", "", why + "la marca e il modello dell'impianto.", "txtMarca"},
        {"Rossi", "Ferroli", "", "", why + "la data di scadenza della manutenzione.",
         "txtDataScade"},
        {"Rossi", "Ferroli", "31/01/2027", "", why + "l'indirizzo e-mail del Cliente.", "txtEmail"},
    };
    for (const Case &c : cases) {
        // All four fields are retyped for each row, so no value carries over from the previous
        // one.
        clearAndType(&card, "txtCliente", c.name);
        clearAndType(&card, "txtMarca", c.make);
        clearAndType(&card, "txtDataScade", c.due);
        clearAndType(&card, "txtEmail", c.email);
        find(&card, "txtNote")->setFocus();
        messages.clear();
        click(&card, "btnInviaAvviso");
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
        EXPECT_EQ(focusName(), c.focus);
    }
    // Checked once after the loop, since the recorder collects the links of all four attempts.
    EXPECT_TRUE(recorder.urls.isEmpty());
}

TEST_F(Clienti, NoticeDaysSexAndPostcodeInput)
{
    EXPECT_EQ(text(&card, "txtPreavviso"), "0"); // a cleared card
    // Letters and the dash are dropped, leaving 123456, and the field stops at three digits. That
    // fits the archive, where the field runs from offset 1714 to 1718: one length byte and three
    // characters.
    clearAndType(&card, "txtPreavviso", "1a2-b3456");
    EXPECT_EQ(text(&card, "txtPreavviso"), "123");
    // The field holds one character, so the F typed first stays and the m is refused.
    clearAndType(&card, "txtSesso", "fm");
    EXPECT_EQ(text(&card, "txtSesso"), "F");
    clearAndType(&card, "txtCapRes", "ab c");
    EXPECT_EQ(text(&card, "txtCapRes"), "AB C");
    clearAndType(&card, "txtCapRes", "è ");
    EXPECT_EQ(text(&card, "txtCapRes"), "è "); // upper-cased, not trimmed
    // Upper-casing reaches the plain letter but not the accented one: b becomes B while ò stays as
    // typed, like the è above.
    clearAndType(&card, "txtProvNasc", "bò");
    EXPECT_EQ(text(&card, "txtProvNasc"), "Bò");

    click(&card, "cmdNuovo");
    EXPECT_EQ(text(&card, "txtPreavviso"), "0");
    EXPECT_EQ(text(&card, "txtSesso"), "");
}

TEST_F(Clienti, TheDeadlineListAndTheCardCommandsOpenTheirWindows)
{
    // The recorder's runner stands in for running the dialog, so the click returns at once instead
    // of waiting for someone to close a window.
    click(&card, "btnScadenzario");
    ASSERT_EQ(recorder.dialogs.size(), 1);
    EXPECT_EQ(recorder.dialogs[0].className, "TfrmListScadenzario");
    EXPECT_EQ(card.windowTitle(), " Rudadava Quorvana 3.0 - Archivio Clienti e impianti");
    EXPECT_EQ(text(&card, "lblCliente"), "Cognome e nome o ragione sociale:");
    EXPECT_EQ(text(&card, "lblIndirizzoRes"), "Residente in Via / Piazza e numero civico:");
}

} // namespace
