// The contract card: its record typed in and read back at the archive's offsets, numbering,
// the save checks, renewals by Duplica, the maintenance firm kept in the settings file, the
// input rules, the windows and dialogs it opens, and its size on a small screen.
#include "../contacts/test_cards_support.h"
#include "WindowFit.h"

#include "common/core/IniFile.h"
#include "common/core/Layouts.h"
#include "common/core/Numbers.h"
#include "common/dialogs/TfrmAllegaCartella.h"
#include "common/kit/CardInput.h"
#include "common/kit/ListLineView.h"
#include "contacts/TfrmTrovaClienti.h"
#include "contracts/TfrmContratto.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <gtest/gtest.h>

using namespace cards;

namespace {

// Every edit of the card, with the offset the archive format gives its field.
const QList<TypedField> kContract = {
    {"txtNumContratto", 0, " 27/A ", "27/A"},
    {"txtData", 31, "05/03/2026", "05/03/2026"},
    {"txtLuogo", 42, "Forlì", "Forlì"},
    {"txtCliente", 447, "Città & Figli S.n.c.", "Città & Figli S.n.c."},
    {"txtComuneCli", 498, "Cesena", "Cesena"},
    {"txtProvCli", 549, "fc", "FC"},
    {"txtCapCli", 552, "47521", "47521"},
    {"txtPartitaIvaCli", 558, "01234567890", "01234567890"},
    {"txtCodFiscCli", 570, "rssmra70a01h501s", "RSSMRA70A01H501S"},
    {"txtViaCli", 587, "Via Emilia 12", "Via Emilia 12"},
    {"txtTelCli", 708, "0547 123456", "0547 123456"},
    {"txtQualitaCli", 739, "Legale rappresentante", "Legale rappresentante"},
    {"txtTipoImpianto", 770, "Caldaia a condensazione", "Caldaia a condensazione"},
    {"txtMarca", 821, "Ferroli Bluehelix", "Ferroli Bluehelix"},
    {"txtMatricola", 872, "AB-123", "AB-123"},
    {"txtAlimentazione", 923, "metano", "metano"},
    {"txtAnnoCostruz", 974, "2019", "2019"},
    {"txtCaratteristiche", 1005, "24 kW, più bollitore", "24 kW, più bollitore"},
    {"txtUbicazione", 1256, "cantina", "cantina"},
    {"txtDurata", 1377, "un anno", "un anno"},
    {"txtTotale", 1408, "240", "240,00"},
    {"txtPeriodicita", 1424, "Trimestrale", "Trimestrale"},
    {"txtImpCanone", 1455, "60,5", "60,50"},
    {"txtPagamento", 1471, "Bonifico bancario", "Bonifico bancario"},
    {"txtOpInc01", 1522, "Pulizia del bruciatore", "Pulizia del bruciatore"},
    {"txtOpInc02", 1643, "Analisi dei fumi", "Analisi dei fumi"},
    {"txtOpInc03", 1764, "Controllo tenuta gas", "Controllo tenuta gas"},
    {"txtOpInc04", 1885, "Compilazione libretto", "Compilazione libretto"},
    {"txtOpEsc01", 2006, "Ricambi", "Ricambi"},
    {"txtOpEsc02", 2127, "Riparazioni", "Riparazioni"},
    {"txtOpEsc03", 2248, "Interventi festivi", "Interventi festivi"},
    {"txtOpEsc04", 2369, "Adeguamenti normativi", "Adeguamenti normativi"},
    {"txtDitta", 93, "Termoservice S.r.l.", "Termoservice S.r.l."},
    {"txtPartitaIva", 144, "09876543210", "09876543210"},
    {"txtCodFisc", 156, "09876543210", "09876543210"},
    {"txtSede", 173, "Forlì", "Forlì"},
    {"txtProvRes", 224, "fc", "FC"},
    {"txtCapRes", 227, "47121", "47121"},
    {"txtVia", 233, "Viale dell'Appennino 100", "Viale dell'Appennino 100"},
    {"txtTelUff", 354, "0543 111222", "0543 111222"},
    {"txtTelCel", 385, "333 4445556", "333 4445556"},
    {"txtFax", 416, "0543 111223", "0543 111223"},
};

// The order in which Return moves the focus, the same as the rows of kContract and different from
// the order of the offsets: txtDitta comes after txtOpEsc04 here, though its offset 93 lies before
// the 447 of txtCliente. Each piece of the literal except the last ends with a blank. Without it
// split(' ') would join two names into one that no edit has.
const QStringList kEnterChain =
    QString("txtNumContratto txtData txtLuogo txtCliente txtComuneCli txtProvCli txtCapCli "
            "txtPartitaIvaCli txtCodFiscCli txtViaCli txtTelCli txtQualitaCli txtTipoImpianto "
            "txtMarca txtMatricola txtAlimentazione txtAnnoCostruz txtCaratteristiche "
            "txtUbicazione txtDurata txtTotale txtPeriodicita txtImpCanone txtPagamento "
            "txtOpInc01 txtOpInc02 txtOpInc03 txtOpInc04 txtOpEsc01 txtOpEsc02 txtOpEsc03 "
            "txtOpEsc04 txtDitta txtPartitaIva txtCodFisc txtSede txtProvRes txtCapRes txtVia "
            "txtTelUff txtTelCel txtFax")
        .split(' ');

// The common ground of the card tests: each test gets a new folder, new recorded messages and a
// new card. The card is declared last so that it is destroyed first, while the folder, the
// messages and the recorder it may still use exist.
class Contratto : public ::testing::Test
{
protected:
    // The card is built here, after the other members, and shown active because many tests read
    // the focus. Showing also reads the firm from the settings file, which no test has written
    // yet, so a test that needs settings must write them and then hide and show the card again.
    void SetUp() override
    {
        card = std::make_unique<TfrmContratto>();
        showActive(card.get());
    }
    // Reads the whole file again at each call, so it gives what is on disk after the last command.
    // Offsets of the first record count from 0; those of the second from 3996.
    QByteArray archive() const { return folder.read("Contratti.pro"); }
    QWidget *w() const { return card.get(); }
    // What Save needs.
    void fillRequired(const QString &number = "1")
    {
        // These four fields are the ones Save checks before it writes. The test of the checks goes
        // through them one by one; the other tests call this to get past them.
        clearAndType(w(), "txtDitta", "Termoservice");
        clearAndType(w(), "txtCliente", "Rossi Mario");
        clearAndType(w(), "txtNumContratto", number);
        card->setFieldText("txtData", "01/02/2026");
    }
    // Saved contracts whose customer is "Utente <n>".
    void writeContracts(int count)
    {
        // The records are laid end to end, so contract n starts at (n - 1) * 3996, and the file
        // replaces one written before. A count of 0 would still leave an empty file, which is not
        // the same as having no archive.
        QByteArray bytes;
        for (int n = 1; n <= count; ++n) {
            Record rec(Layouts::contract());
            rec.setText("Cliente", QStringLiteral("Utente %1").arg(n));
            // The values carry the number n so that a test can tell from the card which record was
            // loaded: the third contract shows "Utente 3" and "Ditta 3". Fields not set here, such
            // as the firm's fax, load as empty.
            rec.setText("NumContratto", QString::number(n));
            rec.setText("Ditta", QStringLiteral("Ditta %1").arg(n));
            rec.setText("Luogo", QStringLiteral("Luogo %1").arg(n));
            rec.setText("File02", QStringLiteral("/allegati/%1.pdf").arg(n));
            bytes += rec.bytes();
        }
        folder.write("Contratti.pro", bytes);
    }

    TestFolder folder;
    FakeMessages messages;
    Recorder recorder;
    std::unique_ptr<TfrmContratto> card;
};

} // namespace

// Measures the card in two ways: the smallest size it accepts must fit the screen, and once it has
// that size the important edits must still be wide enough for their values.
TEST_F(Contratto, FitsASmallScreenWithRealisticData)
{
    typeAll(w(), kContract);
    // The window must leave any maximised state first, or the resize below would not decide its
    // size.
    card->setWindowState(Qt::WindowNoState);
    // The layout's hint and an explicitly set minimum can differ. Taking the larger of the two in
    // each direction gives the size the window really cannot go below.
    const QSize need = card->minimumSizeHint().expandedTo(card->minimumSize());
    EXPECT_LE(need.width(), 1024);
    EXPECT_LE(need.height(), 768 - 40); // the title bar
    // 728 is the 768 of the screen less the 40 kept for the title bar, the same limit as in the
    // check above.
    card->resize(1024, 728);
    // Every edit shows at least the characters it is meant for.
    for (const auto &[name, chars] : QList<std::pair<QString, int>>{{"txtCliente", 35},
                                                                    {"txtCodFiscCli", 16},
                                                                    {"txtPartitaIvaCli", 11},
                                                                    {"txtData", 10},
                                                                    {"txtTotale", 10},
                                                                    {"txtDitta", 35},
                                                                    {"txtViaCli", 35}}) {
        QWidget *e = find(w(), name);
        // The width needed is that of a row of zeros in the edit's own font, so the check follows
        // the font in use: txtCodFiscCli must be as wide as 16 zeros, txtCliente as wide as 35.
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(QString(chars, u'0')))
            << qPrintable(name);
    }
    // A customer's telephone holds a landline and a mobile number, shown whole.
    auto *tel = find<QLineEdit>(w(), "txtTelCli");
    // These are 25 characters. The field holds 30, so the value is legal, and what is tested is
    // the room on the screen and not the capacity of the record.
    tel->setText(QStringLiteral("0543 712345 / 347 9876543"));
    // Lets the pending layout and paint events run, so that the widths compared below are the
    // final ones.
    QApplication::processEvents();
    EXPECT_TRUE(WindowFit::cutValues(w(), {"txtTelCli"}).isEmpty())
        << qPrintable(WindowFit::cutValues(w(), {"txtTelCli"}).join(u'\n'));
}

// Follows one contract through its life: typed, appended, cleared from the card, loaded again and
// saved over itself. The file is read as raw bytes, so a change of the record layout shows up here
// even if the program still reads its own files.
TEST_F(Contratto, SavedFieldForFieldAtTheArchiveOffsetsAndLoadedBack)
{
    typeAll(w(), kContract);
    // The middle attachment is left empty on purpose: the third must still land in its own place
    // and not move up into the free one.
    const QString files[] = {"/archivio/contratto firmato.pdf", "", "/archivio/foto.jpg"};
    for (int i = 0; i < 3; ++i) {
        // The number is padded to two digits with zeros, so i = 0 gives "lblFile01" and i = 2
        // gives "lblFile03".
        card->setFieldText(QStringLiteral("lblFile%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                           files[i]);
        card->setFieldText(QStringLiteral("lblDesc%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                           files[i].isEmpty() ? "" : QStringLiteral("descrizione %1").arg(i + 1));
    }
    click(w(), "cmdSalva");
    EXPECT_EQ(messages.texts(), QStringList{"La scheda corrente è stata inserita in archivio."});
    EXPECT_EQ(messages.lastKind(), MsgKind::Information);
    EXPECT_EQ(position(w()), "1");
    const QByteArray file = archive();
    // One whole record, neither more nor less. The test stops here on another size, because every
    // offset below would then be meaningless.
    ASSERT_EQ(file.size(), 3996);
    expectStored(file, kContract);
    // Texts are stored as a length byte followed by the characters, so this path of 31 characters
    // takes 32 bytes. The three paths start 251 bytes apart (2490, 2741, 2992), which is one
    // length byte and 250 characters; the three descriptions follow with the same step from 3243,
    // and the last one ends at 3745 + 251 = 3996.
    EXPECT_EQ(file.mid(2490, 32), shortString("/archivio/contratto firmato.pdf"));
    // An empty text is a length byte of zero. What fills the rest of its place is not checked.
    EXPECT_EQ(file.mid(2741, 1), QByteArray(1, '\0'));
    EXPECT_EQ(file.mid(2992, 19), shortString("/archivio/foto.jpg"));
    EXPECT_EQ(file.mid(3243, 14), shortString("descrizione 1"));
    EXPECT_EQ(file.mid(3745, 14), shortString("descrizione 3"));

    // A new card empties the contract but keeps the firm and the place; First loads it back.
    click(w(), "cmdNuovo");
    EXPECT_EQ(text(w(), "txtCliente"), "");
    // An emptied amount shows as zero with two decimals, not as a blank.
    EXPECT_EQ(text(w(), "txtTotale"), "0,00");
    EXPECT_EQ(text(w(), "lblFile01"), "");
    EXPECT_EQ(text(w(), "txtDitta"), "Termoservice S.r.l.");
    EXPECT_EQ(text(w(), "txtLuogo"), "Forlì");
    click(w(), "cmdPrimo");
    // The comparison uses the stored forms and not the typed ones: "60,5" comes back as "60,50"
    // and "fc" as "FC". As cmdNuovo had emptied the contract's fields, their values can come only
    // from the file.
    expectShown(w(), kContract);
    EXPECT_EQ(text(w(), "lblFile01"), files[0]);
    EXPECT_EQ(text(w(), "lblDesc03"), "descrizione 3");
    EXPECT_EQ(position(w()), "1");

    // Saved again in place: same size, the changed field at its offset.
    clearAndType(w(), "txtDurata", "due anni");
    // The recorded messages pile up, and the checks compare the whole list, so the first save's
    // message has to be dropped before the second.
    messages.clear();
    // The card still shows position 1, so Save writes over that record instead of adding one, and
    // says so with a different message.
    click(w(), "cmdSalva");
    EXPECT_EQ(messages.texts(),
              QStringList{"Le modifiche apportate alla scheda corrente sono state salvate in "
                          "archivio."});
    EXPECT_EQ(archive().size(), 3996);
    // The new text is one character longer than "un anno". The 9 bytes are the new length, 8, and
    // the text, which shows that the length byte was rewritten too.
    EXPECT_EQ(archive().mid(1377, 9), shortString("due anni"));
}

TEST_F(Contratto, LongTextsReachingTheCardOtherwiseAreCutToTheirFields)
{
    // Without these fields Save would stop at its first check and there would be no file to look
    // into.
    fillRequired();
    // The customer picker can bring a 50-character contact and a 250-character payment.
    card->setFieldText("txtTelCli", QString(50, u'7'));
    card->setFieldText("txtPagamento", QString(250, u'p'));
    click(w(), "cmdSalva");
    // Telephone numbers start at 708 and the next field at 739, which leaves a length byte and 30
    // characters. The byte is read as unsigned because a plain char can be negative, and a length
    // above 127 would come out wrong.
    EXPECT_EQ(uchar(archive().at(708)), 30);
    // The same sum for the payment: 1471 + 1 + 50 = 1522, where the first included operation
    // begins. Of the 250 characters given, 50 are kept.
    EXPECT_EQ(uchar(archive().at(1471)), 50);
    EXPECT_EQ(archive().mid(1472, 50), QByteArray(50, 'p'));
    EXPECT_EQ(uchar(archive().at(1522)), 0); // the next field is untouched
}

// The order of the checks is firm, customer, number, date, and the first one that fails ends the
// save. Each row therefore fills what comes before the field under test, and exactly one warning
// must appear.
TEST_F(Contratto, SaveChecksInOrderAndWritesNothingUntilTheyPass)
{
    struct Case {
        const char *ditta, *cliente, *numero, *data;
        QString warning;
        const char *focus;
    };
    const QString need = "Attenzione: per salvare la scheda è necessario indicare ";
    const QString noDate = "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la "
                           "scheda è necessario indicare una data valida nel formato gg/mm/anno.";
    // Blanks alone count as missing, as the rows with "  ", " " and "   " show. A date is refused
    // both when the day does not exist (31/02/2024, even in a leap year) and when it is written
    // short: 1/2/2024 is a real day but lacks the two digits of gg/mm/anno.
    const Case cases[] = {
        {"", "", "", "", need + "la denominazione della Ditta manutentrice.", "txtDitta"},
        {"  ", "Rossi", "1", "01/01/2026", need + "la denominazione della Ditta manutentrice.",
         "txtDitta"},
        {"Ditta", "", "", "", need + "il nome o la ragione sociale dell'Utente.", "txtCliente"},
        {"Ditta", "Rossi", " ", "", need + "il numero progressivo del contratto.",
         "txtNumContratto"},
        {"Ditta", "Rossi", "1", "   ", need + "la data di stipula del contratto.", "txtData"},
        {"Ditta", "Rossi", "1", "31/02/2024", noDate, "txtData"},
        {"Ditta", "Rossi", "1", "1/2/2024", noDate, "txtData"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.warning.toStdString());
        messages.clear();
        card->setFieldText("txtDitta", c.ditta);
        card->setFieldText("txtCliente", c.cliente);
        card->setFieldText("txtNumContratto", c.numero);
        card->setFieldText("txtData", c.data);
        // The focus is parked on an edit that no row expects, so finding it on the right one
        // afterwards proves that the failed check moved it there.
        find(w(), "txtFax")->setFocus();
        click(w(), "cmdSalva");
        EXPECT_EQ(messages.texts(), QStringList{c.warning});
        EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
        EXPECT_EQ(focusName(), c.focus);
        // Not even an empty archive may appear: the checks come before the file is created.
        EXPECT_FALSE(QFile::exists(folder.file("Contratti.pro")));
    }
}

// The proposed number is the start from the settings plus the count of saved records. It is worked
// out again at each cmdNuovo, with no counter kept anywhere.
TEST_F(Contratto, NewProposesTheStartPlusTheSavedContracts)
{
    struct Case {
        QByteArray settings; // empty: no settings file
        int saved;
        QString number;
    };
    // A missing settings file and an empty start both count as 1: with 7 saved contracts the empty
    // one gives 1 + 7 = 8. A start of 100 with none saved gives 100 itself, and the blanks around
    // 50 are ignored: 50 + 3 = 53.
    const Case cases[] = {
        {{}, 0, "1"},
        {"[Numerazione Contratti]\r\nInizio=\r\n", 7, "8"},
        {"[Numerazione Contratti]\r\nInizio=100\r\n", 0, "100"},
        {"[Numerazione Contratti]\r\nInizio= 50 \r\n", 3, "53"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        // Both files are left over from the row before; cmdNuovo itself creates the archive. They
        // must go, or the next row would start with the wrong count or the wrong start.
        QFile::remove(folder.file("Contratti.pro"));
        QFile::remove(folder.file("Quorvana.ini"));
        if (!c.settings.isEmpty())
            folder.write("Quorvana.ini", c.settings);
        // With no saved contracts nothing is written, so that the command meets a missing archive
        // and not an empty one.
        if (c.saved)
            writeContracts(c.saved);
        // Gives cmdNuovo something to clear; otherwise the empty customer expected below would
        // prove nothing.
        card->setFieldText("txtCliente", "da cancellare");
        click(w(), "cmdNuovo");
        EXPECT_EQ(text(w(), "txtNumContratto"), c.number);
        // The date that counts as today in these tests, the same one btnData enters.
        EXPECT_EQ(text(w(), "txtData"), "12/12/2026");
        EXPECT_EQ(text(w(), "txtCliente"), "");
        EXPECT_EQ(focusName(), "txtCliente");
        // A missing archive is created empty; nothing is reserved.
        EXPECT_EQ(QFileInfo(folder.file("Contratti.pro")).size(), c.saved * 3996);
        // A second click gives the same number because no record was saved in between: the first
        // proposal left no trace in the file.
        click(w(), "cmdNuovo");
        EXPECT_EQ(text(w(), "txtNumContratto"), c.number);
    }
    EXPECT_EQ(messages.count(), 0);

    // A start that is no whole number says which settings value to correct; the card stays.
    folder.write("Quorvana.ini", "[Numerazione Contratti]\r\nInizio=dieci\r\n");
    // The last row left "53" on the card and three contracts in the archive. The refused command
    // must leave that number standing.
    const QString shown = text(w(), "txtNumContratto");
    click(w(), "cmdNuovo");
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral(
                  "Attenzione: l'inizio della numerazione indicato nelle impostazioni non è un "
                  "numero intero.\n\r\n\rCorreggere il valore \"Inizio\" della sezione "
                  "\"Numerazione Contratti\" del file Quorvana.ini.")});
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
    EXPECT_EQ(text(w(), "txtNumContratto"), shown);
}

// Duplica detaches the card from the saved record: it empties the position and the number, sets
// today's date and leaves the rest. The empty position is what makes the next Save append a record
// instead of writing over the original.
TEST_F(Contratto, DuplicaRenewsASavedContractKeepingEverythingButNumberAndDate)
{
    // A new card has no position, so there is no saved contract to renew. The refusal must not
    // create the archive.
    click(w(), "cmdDuplica");
    EXPECT_EQ(messages.texts(),
              QStringList{"Attenzione: questa funzione serve a duplicare un contratto che è già "
                          "stato salvato in archivio.\n\r\n\rVisualizzare il contratto da "
                          "duplicare e fare clic sul pulsante Duplica."});
    EXPECT_EQ(messages.lastKind(), MsgKind::Warning);
    EXPECT_FALSE(QFile::exists(folder.file("Contratti.pro")));

    // All fields are filled so that the comparison after the command covers the whole card, and
    // the save gives it the position that Duplica asks for.
    typeAll(w(), kContract);
    card->setFieldText("lblFile01", "/archivio/firmato.pdf");
    card->setFieldText("lblDesc01", "firmato");
    click(w(), "cmdSalva");
    messages.clear();
    click(w(), "cmdDuplica");
    EXPECT_EQ(messages.texts(),
              QStringList{"E' ora possibile apportare le proprie modifiche alla scheda "
                          "corrente.\n\r\n\rAl termine premere Salva per inserire in archivio il "
                          "nuovo contratto."});
    EXPECT_EQ(messages.lastKind(), MsgKind::Information);
    EXPECT_EQ(focusName(), "txtCliente"); // the renewal is gone over from its customer
    EXPECT_EQ(position(w()), "");
    EXPECT_EQ(text(w(), "txtNumContratto"), "");
    EXPECT_EQ(text(w(), "txtData"), "12/12/2026");
    for (const TypedField &f : kContract)
        if (QString(f.control) != "txtNumContratto" && QString(f.control) != "txtData")
            EXPECT_EQ(text(w(), f.control), f.stored) << f.control;
    EXPECT_EQ(text(w(), "lblFile01"), "/archivio/firmato.pdf");
    EXPECT_EQ(text(w(), "lblDesc01"), "firmato");

    // Save refuses until a number is typed, then appends the renewal.
    messages.clear();
    click(w(), "cmdSalva");
    EXPECT_EQ(messages.lastText(), "Attenzione: per salvare la scheda è necessario indicare il "
                                   "numero progressivo del contratto.");
    // The refused save leaves the file at one record, so the original contract has been neither
    // changed nor copied.
    EXPECT_EQ(archive().size(), 3996);
    clearAndType(w(), "txtNumContratto", "28");
    click(w(), "cmdSalva");
    // The renewal is added at the end: 2 * 3996 = 7992 bytes, and the card takes position 2.
    ASSERT_EQ(archive().size(), 2 * 3996);
    EXPECT_EQ(position(w()), "2");
    // Cut at the start of the second record, so that the offsets of the single record can be used
    // again.
    const QByteArray second = archive().mid(3996);
    EXPECT_EQ(second.mid(0, 3), shortString("28"));
    EXPECT_EQ(second.mid(31, 11), shortString("12/12/2026"));
    EXPECT_EQ(second.mid(2490, 22), shortString("/archivio/firmato.pdf"));
    // The customer is compared with the bytes of the first record rather than with a text, which
    // shows that the renewal carries it over exactly as it was stored.
    EXPECT_EQ(second.mid(447, 21), archive().mid(447, 21));
}

// Covers browsing without an archive, at both ends of a small one, and with one that cannot be
// opened. In the last case the text is the same for every command, but the kind of box depends on
// the command.
TEST_F(Contratto, BrowsingAndTheBoxOfEachCommandsArchiveFailure)
{
    for (const char *command : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
        messages.clear();
        click(w(), command);
        EXPECT_EQ(messages.texts(), QStringList{"L'archivio non contiene nessuna scheda."});
        EXPECT_EQ(position(w()), "");
    }
    writeContracts(3);
    // From a card without a position, forward goes to the first contract.
    click(w(), "cmdAvanti");
    EXPECT_EQ(text(w(), "txtCliente"), "Utente 1");
    click(w(), "cmdUltimo");
    EXPECT_EQ(text(w(), "txtDitta"), "Ditta 3");
    messages.clear();
    // Forward on the last contract and back on the first stay where they are without a message: 3
    // stays 3, cmdPrimo goes to 1, and 1 stays 1.
    click(w(), "cmdAvanti");
    click(w(), "cmdPrimo");
    click(w(), "cmdIndietro");
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(position(w()), "1");

    fillRequired("9");
    // A folder with the name of the archive makes opening it as a file fail on any system and for
    // any user. The file has to be removed first, since mkdir cannot create a folder over it.
    QFile::remove(folder.file("Contratti.pro"));
    QDir(folder.path()).mkdir("Contratti.pro");
    const std::pair<const char *, MsgKind> boxes[] = {
        {"cmdSalva", MsgKind::Warning}, {"cmdPrimo", MsgKind::Warning},
        {"cmdNuovo", MsgKind::Error},   {"cmdUltimo", MsgKind::Error},
        {"cmdAvanti", MsgKind::Error},  {"cmdDuplica", MsgKind::Error},
    };
    card->setFieldText("lblPosizione", "2");
    for (const auto &[command, kind] : boxes) {
        SCOPED_TRACE(command);
        // Every command needs this state again. With no position Duplica would give its own
        // refusal, and with a required field missing Save would stop at its checks; neither would
        // reach the archive and its failure.
        card->setFieldText("lblPosizione", "2");
        fillRequired("9");
        messages.clear();
        click(w(), command);
        EXPECT_EQ(messages.texts(), QStringList{kArchiveMessage});
        EXPECT_EQ(messages.lastKind(), kind);
    }
}

// The firm's details live in two places, the settings file and each contract. The settings fill
// the card when it is shown, a loaded contract replaces them, and closing writes back whatever the
// card then shows.
TEST_F(Contratto, TheFirmIsReadOnShowAndWrittenBackOnCloseOtherSectionsUntouched)
{
    // The text holds what a careless rewrite would lose: a comment line, other sections, and a key
    // in the firm's own section that the card does not know.
    const QByteArray before =
        "; impostazioni\r\n[Ditta Emittente]\r\nNome=Emittente S.p.A.\r\n\r\n"
        "[Ditta Manutentrice]\r\nDenominazione=Vecchia Ditta\r\nFax=0543 000\r\n"
        "Chiave estranea=resta\r\n\r\n[Numerazione Contratti]\r\nInizio=40\r\n";
    folder.write("Quorvana.ini", before);
    // The card was already shown in SetUp, before this file existed. Hiding and showing it makes
    // it read the settings now.
    card->hide();
    showActive(card.get());
    EXPECT_EQ(text(w(), "txtDitta"), "Vecchia Ditta");
    EXPECT_EQ(text(w(), "txtFax"), "0543 000");
    // A key missing from the section leaves its edit empty.
    EXPECT_EQ(text(w(), "txtVia"), "");
    // The start of 40 is in the settings, yet showing the card proposes no number; that is the
    // work of cmdNuovo.
    EXPECT_EQ(text(w(), "txtNumContratto"), "");
    EXPECT_EQ(text(w(), "txtData"), "12/12/2026");

    // Browsing loads another firm; closing writes what the card shows.
    writeContracts(2);
    // The second contract brings "Ditta 2", "Luogo 2" and an empty fax, in place of the values
    // read from the settings. The two edits typed afterwards are added to these.
    click(w(), "cmdUltimo");
    clearAndType(w(), "txtVia", "Via Nuova 1");
    clearAndType(w(), "txtProvRes", "ra");
    card->close();
    IniFile ini(folder.file("Quorvana.ini"));
    ASSERT_TRUE(ini.load());
    // An empty value is written too: the old fax "0543 000" must be replaced and not kept. The
    // province arrives in capitals because the edit changes it while it is typed.
    const QList<std::pair<QString, QString>> expected = {
        {"Denominazione", "Ditta 2"}, {"Partita Iva", ""}, {"Provincia", "RA"},
        {"Indirizzo", "Via Nuova 1"}, {"Fax", ""},         {"Luogo Stipula", "Luogo 2"}};
    for (const auto &[key, value] : expected)
        EXPECT_EQ(ini.value("Ditta Manutentrice", key), value) << qPrintable(key);
    // The raw text is checked besides the values, as looking up a key would not reveal a lost
    // comment or a moved section. Latin-1 turns each byte into one character, so nothing is
    // altered by the conversion.
    const QString after = QString::fromLatin1(folder.read("Quorvana.ini"));
    EXPECT_TRUE(after.startsWith("; impostazioni\r\n[Ditta Emittente]\r\nNome=Emittente "
                                 "S.p.A.\r\n"));
    EXPECT_TRUE(after.contains("Chiave estranea=resta\r\n"));
    EXPECT_TRUE(after.contains("[Numerazione Contratti]\r\nInizio=40\r\n"));
    EXPECT_EQ(ini.value("Numerazione Contratti", "Inizio"), "40");
    EXPECT_EQ(messages.count(), 0);
}

// Goes through the rules that act while typing, those that act when an edit loses the focus, the
// lists of the combo boxes and the path of the Return key.
TEST_F(Contratto, InputRulesAmountsCombosAndTheEnterCycle)
{
    struct Amount {
        const char *typed, *shown;
    };
    // An amount has at least two decimals and at most four, rounded: 1250 becomes "1250,00" and
    // 12,34567 becomes "12,3457". A missing whole part becomes 0, and an empty edit gives zero.
    // The comma is the decimal sign; a point and letters are dropped, so "1.5x" is 15.
    for (const Amount &a :
         {Amount{"1250", "1250,00"}, Amount{",5", "0,50"}, Amount{"12,34567", "12,3457"},
          Amount{"", "0,00"}, Amount{"3,1416", "3,1416"}, Amount{"1.5x", "15,00"}}) {
        for (const char *name : {"txtTotale", "txtImpCanone"}) {
            find(w(), name)->setFocus();
            clearAndType(w(), name, a.typed);
            // Leaving the edit is what formats the amount, so the focus must move away before the
            // text is read.
            find(w(), "txtPagamento")->setFocus();
            EXPECT_EQ(text(w(), name), a.shown) << name << " " << a.typed;
        }
    }
    // Here the rule acts on each key: letters never enter a VAT number, and the digits around them
    // stay.
    clearAndType(w(), "txtPartitaIva", "12a3b");
    EXPECT_EQ(text(w(), "txtPartitaIva"), "123");
    clearAndType(w(), "txtProvRes", "bo");
    EXPECT_EQ(text(w(), "txtProvRes"), "BO");
    clearAndType(w(), "txtCodFiscCli", "rss");
    EXPECT_EQ(text(w(), "txtCodFiscCli"), "RSS");

    auto items = [&](const char *name) {
        QStringList out;
        auto *combo = find<QComboBox>(w(), name);
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        EXPECT_TRUE(combo->isEditable()) << name;
        // No entry is selected in any of these lists at this point, not even in txtProvRes, where
        // "BO" was typed just above: typed text is not a choice from the list.
        EXPECT_EQ(combo->currentIndex(), -1) << name;
        return out;
    };
    EXPECT_EQ(items("txtQualitaCli"),
              QStringList({"Proprietario", "Utente non proprietario", "Legale rappresentante"}));
    EXPECT_EQ(items("txtPeriodicita"), QStringList({"Mensile", "Bimestrale", "Trimestrale",
                                                    "Semestrale", "Annuale", "Biennale"}));
    EXPECT_EQ(items("txtProvCli"), CardInput::provinces());
    EXPECT_EQ(items("txtProvRes").size(), 112);

    find(w(), kEnterChain.first())->setFocus();
    // The loop goes one step past the last name: at i = 42 the remainder is 0, so Return on txtFax
    // must lead back to txtNumContratto. Each key goes to the widget that has the focus, so one
    // wrong step also upsets those after it.
    for (int i = 1; i <= kEnterChain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), kEnterChain.at(i % kEnterChain.size()));
    }
    for (const FieldDef &f : Layouts::contract().fields())
        if (f.control.startsWith("txt")) {
            // Some of these controls are combo boxes, so the edit inside is what carries the
            // limit. The null check stops the test before the pointer is used.
            auto *line = CardInput::lineEditOf(find(w(), f.control));
            ASSERT_NE(line, nullptr) << qPrintable(f.control);
            // The limit of the edit equals the capacity of the record's field, so what is typed
            // always fits: the postcode has 5, from offset 552 to 558 less the length byte.
            EXPECT_EQ(line->maxLength(), f.capacity) << qPrintable(f.control);
            // Each edit has a frame named after it, with "eff" in place of "txt": "effDitta"
            // belongs to "txtDitta".
            EXPECT_NE(w()->findChild<QFrame *>("eff" + f.control.mid(3)), nullptr);
        }
}

// The dialogs are recorded and not really run, so thirteen commands can be clicked in a row. What
// is checked is which window each one opens and which texts it is handed.
TEST_F(Contratto, CommandsOpenTheirWindowsWithTheCallerWords)
{
    clearAndType(w(), "txtCodFiscCli", "rssmra70a01h501s");
    clearAndType(w(), "txtCodFisc", "09876543210");
    clearAndType(w(), "txtPartitaIvaCli", "01234567890");
    card->setFieldText("lblFile02", " /b/due.pdf ");
    for (const char *command : {"cmdTrova", "cmdImporta", "cmdAllega", "cmdNumerazione", "cmdLogo",
                                "cmdStampa", "cmdAnteprima", "cmdEsporta", "cmdGuida",
                                "btnCodFiscCli", "btnCodFisc", "btnPartitaIvaCli", "cmdPDF"})
        click(w(), command);
    const auto &d = recorder.dialogs;
    // Twelve dialogs for thirteen clicks: cmdPDF opens a document and leaves its trace among the
    // addresses. The count must be right before the list is indexed.
    ASSERT_EQ(d.size(), 12);
    // In the order of the clicks. btnCodFisc opens the VAT window, not the one for tax codes,
    // because the firm's code typed above is made of digits; the customer's, with letters, goes to
    // TfrmCodFisc.
    const QStringList classes = {"TfrmTrovaContratti", "TfrmTrovaClienti", "TfrmAllegaCartella",
                                 "TfrmNumerazione",    "TfrmLogo",         "TfrmStampaCon",
                                 "TfrmAnteprimaCon",   "TfrmExpContratti", "TfrmGuida",
                                 "TfrmCodFisc",        "TfrmPartitaIva",   "TfrmPartitaIva"};
    for (int i = 0; i < d.size(); ++i)
        EXPECT_EQ(d[i].className, classes[i]);
    EXPECT_EQ(d[2].value("lblMemory"), "contratti");
    // The blanks around the path are removed on the way to the dialog.
    EXPECT_EQ(d[2].value("txtFile02"), "/b/due.pdf");
    EXPECT_EQ(d[3].value("lblMemory"), "contratti");
    EXPECT_EQ(d[8].value("lblTitolo"), "Rudadava contratti di manutenzione programmata.");
    // The help text has eight paragraphs, divided by an empty line.
    EXPECT_EQ(d[8].value("txtGuida").split("\r\n\r\n").size(), 8);
    EXPECT_TRUE(d[8].value("txtGuida")
                    .contains("il numero successivo al totale dei contratti già archiviati"));
    EXPECT_EQ(d[9].value("txtCodFisc"), "RSSMRA70A01H501S");
    EXPECT_EQ(d[10].value("txtPartitaIva"), "09876543210"); // a firm's tax code of digits
    EXPECT_EQ(d[11].value("txtPartitaIva"), "01234567890");
    ASSERT_EQ(recorder.urls.size(), 1);
    EXPECT_EQ(recorder.urls[0].toLocalFile(), folder.file("Clausole.pdf"));
    EXPECT_EQ(messages.count(), 0);
}

// Both dialogs write straight into the card that opened them. The test works them from inside the
// runner, where a user would be clicking, and then saves to see that the attachment reaches the
// record.
TEST_F(Contratto, TheCustomerPickerAndTheAttachmentDialogWriteIntoTheCard)
{
    Record customer(Layouts::customer());
    // The names are those of the customer's record, which differ from the contract's: "Recapito"
    // ends in txtTelCli, "Estremi" in txtPagamento and "IndirizzoRes" in txtViaCli.
    const std::pair<const char *, const char *> values[] = {{"Cliente", "Bianchi Anna"},
                                                            {"ComuneRes", "Ravenna"},
                                                            {"ProvRes", "RA"},
                                                            {"CapRes", "48121"},
                                                            {"PartitaIva", "11122233344"},
                                                            {"CodFisc", "BNCNNA80A41H199Z"},
                                                            {"IndirizzoRes", "Via Roma 3"},
                                                            {"Recapito", "cellulare 333 1"},
                                                            {"Estremi", "RID mensile"},
                                                            {"TipoImpianto", "Condizionatore"},
                                                            {"Marca", "Daikin"},
                                                            {"AnnoCostruz", "2021"},
                                                            {"Matricola", "DK-9"},
                                                            {"Alimentazione", "elettrica"},
                                                            {"Ubicazione", "soggiorno"},
                                                            {"Caratteristiche", "12000 BTU"}};
    for (const auto &[field, value] : values)
        customer.setText(field, value);
    folder.write("Clienti.pro", customer.bytes());
    // These three belong to the contract and have no counterpart in the customer's data above.
    // They must come through the import unchanged.
    card->setFieldText("txtQualitaCli", "Proprietario");
    card->setFieldText("txtNumContratto", "5");
    card->setFieldText("txtDurata", "un anno");
    // The runner takes the place of showing the dialog and tells the two apart by their type. In
    // the picker the search must come first, since it fills the list whose first row is then
    // selected and double-clicked.
    CardDialogs::setRunner([](QDialog &d, const CardDialogs::Texts &) {
        if (auto *picker = dynamic_cast<TfrmTrovaClienti *>(&d)) {
            picker->btnCercaClick();
            picker->findChild<ListLineView *>("lstRecords")->setCurrentRow(0);
            picker->lstRecordsDblClick();
        } else if (auto *dialog = dynamic_cast<TfrmAllegaCartella *>(&d)) {
            FormBinder::setNamedText(dialog, "txtFile03", " /archivio/scansione.pdf ");
            FormBinder::setNamedText(dialog, "txtDesc03", "scansione");
            dialog->btnApplicaClick();
        }
    });
    click(w(), "cmdImporta");
    const QList<std::pair<const char *, const char *>> shown = {
        {"txtCliente", "Bianchi Anna"},
        {"txtComuneCli", "Ravenna"},
        {"txtProvCli", "RA"},
        {"txtCapCli", "48121"},
        {"txtPartitaIvaCli", "11122233344"},
        {"txtCodFiscCli", "BNCNNA80A41H199Z"},
        {"txtViaCli", "Via Roma 3"},
        {"txtTelCli", "cellulare 333 1"},
        {"txtPagamento", "RID mensile"},
        {"txtTipoImpianto", "Condizionatore"},
        {"txtMarca", "Daikin"},
        {"txtAnnoCostruz", "2021"},
        {"txtMatricola", "DK-9"},
        {"txtAlimentazione", "elettrica"},
        {"txtUbicazione", "soggiorno"},
        {"txtCaratteristiche", "12000 BTU"},
        {"txtQualitaCli", "Proprietario"},
        {"txtNumContratto", "5"},
        {"txtDurata", "un anno"}};
    for (const auto &[name, value] : shown)
        EXPECT_EQ(text(w(), name), value) << name;
    // Importing a customer fills the card but ties it to no saved contract, so the save further
    // down appends a record.
    EXPECT_EQ(position(w()), "");

    click(w(), "cmdAllega");
    EXPECT_EQ(text(w(), "lblFile03"), "/archivio/scansione.pdf");
    EXPECT_EQ(text(w(), "lblDesc03"), "scansione");
    // The firm is still missing, and Save would refuse. This also replaces the imported customer,
    // which has been checked already.
    fillRequired("5");
    click(w(), "cmdSalva");
    // The third path starts at 2992 and the third description at 3745. The path was typed with
    // blanks around it and is stored without them: 23 characters and the length byte make 24.
    EXPECT_EQ(archive().mid(2992, 24), shortString("/archivio/scansione.pdf"));
    EXPECT_EQ(archive().mid(3745, 10), shortString("scansione"));
}

TEST_F(Contratto, HintsOfTheCommandsAndTheBackgroundEmptiesTheLine)
{
    auto *info = find<QLabel>(w(), "panInfo");
    const std::pair<const char *, const char *> hints[] = {
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo contratto. (Ctrl+N)"},
        {"cmdPDF", "Visualizza le clausole da stampare a tergo del contratto."},
        {"cmdPrimo", "Visualizza il primo contratto in archivio. (Alt+Home)"},
        {"cmdUltimo", "Visualizza l'ultimo contratto in archivio. (Alt+End)"},
        {"cmdLogo", "Carica il logo della Ditta manutentrice."},
        {"btnData", "Inserisci la data corrente."},
        {"btnPartitaIvaCli", "Controlla il numero di partita IVA."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
    };
    for (const auto &[name, hint] : hints) {
        // The event is sent straight to the widget, so the test does not depend on where the mouse
        // is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(find(w(), name), &enter);
        EXPECT_EQ(info->text(), hint) << name;
        QEvent back(QEvent::Enter);
        // Entering the panel behind the controls empties the line, so each hint starts from an
        // empty one and cannot be left over from the control before.
        QApplication::sendEvent(find(w(), "pnlScheda"), &back);
        EXPECT_EQ(info->text(), "");
    }
    EXPECT_EQ(card->windowTitle(),
              " Rudadava Quorvana 3.0 - Rudadava contratti di manutenzione programmata");
    click(w(), "btnData");
    EXPECT_EQ(text(w(), "txtData"), "12/12/2026");
}

// An amount too large to keep ("1e308" or "2e15" loaded into the card) stops Save with the
// warning every card gives; the focus goes to it and nothing is written.
TEST_F(Contratto, AnAmountTooLargeToKeepIsRefusedAndNothingIsWritten)
{
    // Each of the two amounts is tried alone, so the focus shows that the right one was blamed.
    for (const char *name : {"txtTotale", "txtImpCanone"}) {
        for (const char *value : {"1e308", "2e15"}) {
            SCOPED_TRACE(std::string(name) + " " + value);
            messages.clear();
            fillRequired();
            // Both are set back to zero first. Otherwise the "2e15" left in txtTotale would still
            // be there when txtImpCanone has its turn, and Save would stop at the wrong edit.
            card->setFieldText("txtTotale", "0,00");
            card->setFieldText("txtImpCanone", "0,00");
            // The value is set directly, as loading a record does; typing would not do, since
            // letters do not enter an amount.
            card->setFieldText(name, value);
            click(w(), "cmdSalva");
            EXPECT_EQ(messages.texts(), QStringList{Numbers::kTooLargeMessage});
            EXPECT_TRUE(messages.lastText().startsWith("Attenzione: valore troppo grande."));
            EXPECT_EQ(focusName(), name);
            // Either no archive or an empty one is accepted; what may not exist is a record.
            EXPECT_FALSE(QFile::exists(folder.file("Contratti.pro")) && !archive().isEmpty());
        }
    }
}

// A firm name stored with line breaks (a record written elsewhere) is shown and, when the card
// closes, written to the settings on one line: no section or key of the file changes.
TEST_F(Contratto, AStoredFirmNameWithLineBreaksIsWrittenBackOnOneLine)
{
    folder.write("Quorvana.ini", "[Ditta Manutentrice]\r\nDenominazione=Vecchia Ditta\r\n"
                                 "Indirizzo=Via Roma 1\r\n\r\n[Numerazione Contratti]\r\n"
                                 "Inizio=50\r\n\r\n[Numerazione Fatture]\r\nInizio=100\r\n");
    // The record is made without the card, since a one-line edit could not be used to type a line
    // break. Written as it stands, the name would open a second numbering section with a start of
    // 700.
    Record rec(Layouts::contract());
    rec.setText("NumContratto", "1");
    rec.setText("Cliente", "Rossi");
    rec.setText("Ditta", "Termo\r\n[Numerazione Contratti]\r\nInizio=700");
    rec.setText("Via", "Via Roma 1");
    folder.write("Contratti.pro", rec.bytes());
    // The settings are read again, and cmdUltimo then puts the stored firm in their place, so
    // closing has to write the name with the line breaks.
    card->hide();
    showActive(card.get());
    click(w(), "cmdUltimo");
    card->close();

    IniFile ini(folder.file("Quorvana.ini"));
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("Numerazione Contratti", "Inizio"), "50");
    EXPECT_EQ(ini.value("Numerazione Fatture", "Inizio"), "100");
    EXPECT_EQ(ini.value("Ditta Manutentrice", "Indirizzo"), "Via Roma 1");
    // Each line break becomes one blank. The brackets and the equals sign stay, harmless in the
    // middle of a value.
    EXPECT_EQ(ini.value("Ditta Manutentrice", "Denominazione"),
              "Termo [Numerazione Contratti] Inizio=700");
    // Counted in the raw bytes, because a lookup by name might hide a repeated section. The header
    // must stand on a line of its own, so the same words inside the firm's name, after "Termo ",
    // are not counted.
    EXPECT_EQ(folder.read("Quorvana.ini").count("\n[Numerazione Contratti]\r\n"), 1);
    EXPECT_EQ(messages.count(), 0);
}
