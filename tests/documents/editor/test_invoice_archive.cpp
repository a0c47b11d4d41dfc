// New, numbering, Save and browsing of the invoice editor on its year archive.
#include "EditorTestSupport.h"
#include "PowerCuts.h"

#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"

#include <QDir>

namespace {

// Clicks New, Save and the four browse buttons, then checks the fields, the messages and the bytes
// of the year file. Tests put records in with addRecords or fill the form with fillValidDocument,
// click, and read the result back. lblPosizione ties the steps together: while it is blank Save
// appends a record and fills it in, and once it holds a number Save overwrites that record and
// browsing starts from it. msgs gathers messages across a whole test, so it is cleared before a
// later step is judged by its count.
const QString kArchiveFailure =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                   "installazione del programma.");
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kOverwritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// Adds the one document the Save tests share, so that their expected amounts and bytes rest on the
// same figures.
class InvoiceArchiveTest : public InvoiceArchiveFixture
{
protected:
    // Fills a document that Save accepts, without calculating it: Save works out the amounts
    // itself. Row 1 gives 3 x 9,99 = 29,97, less 10% = 26,973. The number becomes 7, so a test
    // that needs another one has to set it after this call.
    void fillValidDocument()
    {
        set(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Spa"));
        set(QStringLiteral("txtNumFatt"), QStringLiteral("7"));
        set(QStringLiteral("txtData"), QStringLiteral("01/12/2026"));
        fillRow(1, QStringLiteral("3"), QStringLiteral("9,99"), QStringLiteral("10"));
        set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    }
};

} // namespace

TEST_F(InvoiceArchiveTest, NewInAnEmptyArchiveWithoutSettings)
{
    // Leaves page 1 first; otherwise the check that New returns to page 1 would pass even if New
    // never turned the page.
    click(QStringLiteral("imgAvanti_A"));
    set(QStringLiteral("txtCliente"), QStringLiteral("x"));
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(msgs.count(), 0);
    // With no settings the start is 1, and no records add 0, which gives 1.
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QString());
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    EXPECT_EQ(ed->visiblePage(), 1);
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("txtCliente")));
    // The archive file is there after New although nothing has been saved.
    EXPECT_TRUE(QFile::exists(archive()));
}

TEST_F(InvoiceArchiveTest, NewNumbersFromTheStartPlusTheRecordCount)
{
    // The three records stay three throughout, since New only proposes a number and appends
    // nothing. Each case therefore adds 3 to its start: 100 + 3 = 103, and an empty start counts
    // as 1, giving 4 rather than using the 50 of the other section.
    addRecords({"A", "B", "C"});
    const struct {
        const char *settings, *number;
    } cases[] = {
        {"[Numerazione Fatture]\r\nInizio=100\r\n", "103"},
        {"[Numerazione Fatture]\r\nInizio=100\r\nIndicazione Anno Solare=S\xEC\r\n", "103/2026"},
        {"[Numerazione Fatture]\r\nInizio=100\r\nIndicazione Anno Solare=si\r\n", "103"},
        {"[Numerazione Fatture]\r\nInizio=\r\n[Numerazione Preventivi]\r\nInizio=50\r\n", "4"},
    };
    // The settings file is rewritten between clicks on the same editor, so New has to read it
    // afresh each time. The year is added for the accented value (the byte EC) and not for a plain
    // "si".
    for (const auto &c : cases) {
        folder.write(QStringLiteral("Quorvana.ini"), QByteArray(c.settings));
        click(QStringLiteral("cmdNuovo"));
        EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QString::fromLatin1(c.number)) << c.settings;
    }
    // The current year, not the archive's.
    folder.write(QStringLiteral("Quorvana.ini"),
                 "[Numerazione Fatture]\r\nIndicazione Anno Solare=S\xEC\r\n");
    // This archive has no records and the settings give no start, hence 1 + 0; the suffix stays
    // 2026 although the open archive is 2024.
    ed->openYear({folder.file(QStringLiteral("2024.fat")), QStringLiteral("2024")});
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("1/2026"));
    EXPECT_EQ(msgs.count(), 0);
}

TEST_F(InvoiceArchiveTest, NewKeepsTheIssuerAndEmptiesTheDocument)
{
    for (const char *name : {"txtDitta", "txtCapDitta", "txtPagamento", "txtBanca", "txtIban"})
        set(QString::fromLatin1(name), QStringLiteral("kept"));
    set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    set(QStringLiteral("txtProvDitta"), QStringLiteral("MI"));
    // Row 30 lies well beyond page 1 (row 8 is already on page 2), so New has to empty rows that
    // are out of view too.
    fillRow(30, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), true);
    set(QStringLiteral("txtImporto30"), QStringLiteral("1,94"));
    set(QStringLiteral("txtTotFattura"), QStringLiteral("1,94"));
    set(QStringLiteral("memTarga"), QStringLiteral("3"));
    set(QStringLiteral("txtProvCliente"), QStringLiteral("RM"));
    ed->check(QStringLiteral("chkSaldata"))->setChecked(true);
    set(QStringLiteral("lblPosizione"), QStringLiteral("4"));
    click(QStringLiteral("cmdNuovo"));
    for (const char *name : {"txtDitta", "txtCapDitta", "txtPagamento", "txtBanca", "txtIban"})
        EXPECT_EQ(text(QString::fromLatin1(name)), QStringLiteral("kept")) << name;
    // The VAT rate survives together with the issuer's data, while the customer's province and the
    // row fields are emptied.
    EXPECT_EQ(text(QStringLiteral("txtPercIva")), QStringLiteral("22"));
    EXPECT_EQ(text(QStringLiteral("txtProvDitta")), QStringLiteral("MI"));
    for (const char *name :
         {"txtQuant30", "txtPrezzo30", "txtPercSconto30", "txtImporto30", "txtTotFattura",
          "txtTotImponibile", "memTarga", "txtProvCliente", "lblPosizione"})
        EXPECT_EQ(text(QString::fromLatin1(name)), QString()) << name;
    // Check boxes hold no text, so the loop above cannot cover them and they are checked one by
    // one.
    EXPECT_FALSE(ed->check(QStringLiteral("chkEs30"))->isChecked());
    EXPECT_FALSE(ed->check(QStringLiteral("chkSaldata"))->isChecked());
}

TEST_F(InvoiceArchiveTest, NewWithAStartThatIsNotANumberFailsKeepingTheDocument)
{
    folder.write(QStringLiteral("Quorvana.ini"), "[Numerazione Fatture]\r\nInizio=abc\r\n");
    set(QStringLiteral("txtCliente"), QStringLiteral("x"));
    click(QStringLiteral("cmdNuovo"));
    // The test stops here if there is no single message, because the next checks describe that
    // message.
    ASSERT_EQ(msgs.count(), 1);
    // The settings value is what is wrong, not the archive or its write permissions.
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(msgs.lastText(),
              QStringLiteral("Attenzione: l'inizio della numerazione indicato nelle impostazioni "
                             "non è un numero intero.\n\r\n\rCorreggere il valore \"Inizio\" "
                             "della sezione \"Numerazione Fatture\" del file Quorvana.ini."));
    // The number is worked out before the document is emptied: the failure keeps it.
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QStringLiteral("x"));
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QString());
    EXPECT_EQ(text(QStringLiteral("txtData")), QString());
}

TEST_F(InvoiceArchiveTest, SaveAppendsThenOverwritesAndTheBytesSitAtTheirOffsets)
{
    // One record is already there, so the saved document must become the second: position 2,
    // starting at byte 4886.
    addRecords({"Primo"});
    fillValidDocument();
    ed->check(QStringLiteral("chkSaldata"))->setChecked(true);
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(msgs.texts(), QStringList{kAppended});
    EXPECT_EQ(msgs.lastKind(), MsgKind::Information);
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(records(), 2);

    const QByteArray all = folder.read(QStringLiteral("2026.fat"));
    // Records have a fixed size and no header comes before them, so record n starts at (n - 1) x
    // 4886.
    ASSERT_EQ(all.size(), 2 * 4886);
    const QByteArray b = all.mid(4886);
    // Offsets count from the start of the record. Row 2's quantity at 1093 follows row 1's at 1086
    // by 7 bytes: a length byte and room for 6 characters. The total comes from the unrounded
    // amount: 26,973 x 1,22 = 32,90706, stored as 32,91, whereas adding the rounded 26,97 and 5,93
    // would give 32,90. The last field takes 3 bytes from 4883 and so ends the record at 4886.
    const struct {
        int offset;
        QString text;
    } fields[] = {{0, "7"},        {31, "01/12/2026"}, {385, "Bianchi Spa"}, {1086, "3"},
                  {1093, ""},      {3606, "9,99"},     {3936, "10"},         {4146, "26,973"},
                  {4476, "No"},    {4566, "26,97"},    {4577, "22"},         {4588, "5,93"},
                  {4599, "32,91"}, {4610, "0,00"},     {4621, "32,91"},      {4883, "Sì"}};
    // A field is one length byte followed by the text in the archive's encoding. Only those bytes
    // are compared, not what fills the rest of the field.
    for (const auto &f : fields)
        EXPECT_EQ(b.mid(f.offset, 1 + int(f.text.size())), char(f.text.size()) + cp(f.text))
            << f.offset;

    msgs.clear();
    set(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Srl"));
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(msgs.texts(), QStringList{kOverwritten});
    // The position left by the first Save turns the second one into an overwrite, so the count
    // stays at 2.
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    EXPECT_EQ(records(), 2);
    const QByteArray again = folder.read(QStringLiteral("2026.fat"));
    // Twelve bytes: the length 11 (0x0b) and the eleven letters of the new name.
    EXPECT_EQ(again.mid(4886 + 385, 12), QByteArray("\x0b") + "Bianchi Srl");
    EXPECT_EQ(again.left(4886), all.left(4886)); // the other record is untouched
}

TEST_F(InvoiceArchiveTest, ADocumentWhoseCalculationFailsIsNotWritten)
{
    fillValidDocument();
    // Both numbers fit their fields; their product (about 10^16) has no amount text.
    fillRow(8, QStringLiteral("999999"), QStringLiteral("9999999999"));
    // Save calculates before it writes, so a row that cannot be calculated stops it with the
    // archive still empty and no position given.
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(msgs.lastText(),
              QStringLiteral("Attenzione: impossibile salvare il documento.\n\r\n\rVerificare "
                             "quantità, prezzi, sconti e aliquote IVA delle righe."));
    // The failure leads the user to the row at fault: page 2 is shown and the quantity of row 8
    // has the focus.
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("txtQuant08")));
    EXPECT_EQ(ed->visiblePage(), 2);
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QStringLiteral("0,00"));

    // Calcola alone shows nothing.
    msgs.clear();
    click(QStringLiteral("cmdCalcola"));
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(totals(), QStringList(5, QStringLiteral("0,00")));
    // One failing row sets the five totals to 0,00 but does not take away the amount of a row that
    // can be calculated.
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("26,973"));
}

TEST_F(InvoiceArchiveTest, SaveToAnArchiveThatCannotBeOpenedKeepsThePosition)
{
    // A directory with the archive's name cannot be opened as a file, which makes every access
    // fail without touching permissions.
    QDir(folder.path()).mkdir(QStringLiteral("2026.fat"));
    fillValidDocument();
    set(QStringLiteral("lblPosizione"), QStringLiteral("3"));
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(msgs.lastText(), kArchiveFailure);
    // Nothing was written, so the position must neither move nor be blanked; a blank one would
    // turn the next Save into an append.
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    msgs.clear();
    // First reports the failure as a warning, Next as an error; neither changes the position.
    click(QStringLiteral("cmdPrimo"));
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    click(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(msgs.lastKind(), MsgKind::Error);
    EXPECT_EQ(msgs.lastText(), kArchiveFailure);
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
}

TEST_F(InvoiceArchiveTest, BrowsingAnEmptyArchive)
{
    // All four buttons answer alike: one information message and no position.
    for (const char *cmd : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        msgs.clear();
        click(QString::fromLatin1(cmd));
        ASSERT_EQ(msgs.count(), 1) << cmd;
        EXPECT_EQ(msgs.lastKind(), MsgKind::Information);
        EXPECT_EQ(msgs.lastText(), kEmpty);
        EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    }
    EXPECT_TRUE(QFile::exists(archive()));
    // Browsing may leave an empty file behind, but must not write a record into it.
    EXPECT_EQ(QFileInfo(archive()).size(), 0);
}

TEST_F(InvoiceArchiveTest, BrowsingStopsQuietlyAtBothEnds)
{
    addRecords({"Uno", "Due", "Tre"});
    click(QStringLiteral("imgAvanti_A"));
    click(QStringLiteral("imgAvanti_B")); // page 3 stays while browsing
    const struct {
        const char *command, *position, *customer;
    } steps[] = {{"cmdAvanti", "1", "Uno"}, {"cmdIndietro", "1", "Uno"},
                 {"cmdAvanti", "2", "Due"}, {"cmdUltimo", "3", "Tre"},
                 {"cmdAvanti", "3", "Tre"}, {"cmdIndietro", "2", "Due"},
                 {"cmdPrimo", "1", "Uno"},  {"cmdIndietro", "1", "Uno"}};
    // Each step starts from the position the previous one left, so the order of the table matters.
    // With no position Next shows record 1; at record 3 Next stays on 3, and at record 1 Previous
    // stays on 1, with no message in either case.
    for (const auto &s : steps) {
        click(QString::fromLatin1(s.command));
        EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString::fromLatin1(s.position))
            << s.command;
        EXPECT_EQ(text(QStringLiteral("txtCliente")), QString::fromLatin1(s.customer));
    }
    EXPECT_EQ(msgs.count(), 0);
    EXPECT_EQ(ed->visiblePage(), 3);

    // From a new document both Previous and Next show record 1.
    click(QStringLiteral("cmdNuovo"));
    // New has blanked the position, so Previous has no record to step back from and shows the
    // first.
    click(QStringLiteral("cmdIndietro"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    click(QStringLiteral("cmdNuovo"));
    click(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // The records made by addRecords carry the customer's name in lower case as their number:
    // "Uno" has "uno".
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("uno"));
}

// A new invoice saved as the power goes at the archive's sync, the first bytes of the new
// record never reaching the disk (they read as zeros, the rest of the record is there): the
// next start finds the records it had and no record without a number or a date, and New
// proposes again the number of the invoice that was never reported saved.
TEST_F(InvoiceArchiveTest, ANewInvoiceCutAtItsSyncComesBackAsNoRecord)
{
    addRecords({"A", "B"});
    // New comes first to leave the position blank, so that the Save below appends a third record
    // instead of overwriting one.
    click(QStringLiteral("cmdNuovo"));
    fillValidDocument();
    set(QStringLiteral("txtNumFatt"), QStringLiteral("3"));
    const int size = Layouts::document().size();
    // Set up before the click, since the cut asked for below falls within that Save.
    PowerCuts power(folder.path());
    click(QStringLiteral("cmdSalva"));
    // The run itself is not interrupted: Save reports success, and the state after the cut is
    // looked at in a folder of its own.
    ASSERT_EQ(msgs.texts(), QStringList{kAppended});
    const auto cuts = power.at(QStringLiteral("Sync 2026.fat"), PowerCuts::Loss::FirstPageOld);
    ASSERT_EQ(cuts.size(), 1);
    const PowerCuts::Cut *cut = &cuts.first();
    // What the power cut left: three records' length, the third one zero-headed.
    QFile left(cut->folder + QStringLiteral("2026.fat"));
    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
    const QByteArray bytes = left.readAll();
    left.close();
    // The full length matters: counting by file size alone would find 3 records and make New
    // propose 4.
    ASSERT_EQ(bytes.size(), 3 * size);
    EXPECT_EQ(bytes.mid(2 * size, 8), QByteArray(8, '\0'));

    // The program folder has to point at the cut's copy before the next editor is made, so that it
    // works there and not in the test's own folder.
    ProgramFolder::setOverride(cut->folder);
    msgs.clear();
    {
        // A second editor stands for the next start. The fixture's helpers act on ed, so its
        // buttons are reached through control().
        TfrmFatture next;
        next.openYear({cut->folder + QStringLiteral("2026.fat"), QStringLiteral("2026")});
        next.show();
        qobject_cast<QAbstractButton *>(next.control(QStringLiteral("cmdUltimo")))->click();
        EXPECT_EQ(next.text(QStringLiteral("txtNumFatt")), QStringLiteral("b"));
        EXPECT_EQ(next.text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
        qobject_cast<QAbstractButton *>(next.control(QStringLiteral("cmdNuovo")))->click();
        // Two records remain, so 1 + 2 = 3, the number of the lost invoice.
        EXPECT_EQ(next.text(QStringLiteral("txtNumFatt")), QStringLiteral("3"));
        EXPECT_EQ(msgs.count(), 0);
    }
    // Put back only after the second editor is gone, so that it never sees the folder change.
    ProgramFolder::setOverride(folder.path());
    // The damaged third record has been cut off the file, not merely skipped while browsing.
    EXPECT_EQ(QFileInfo(cut->folder + QStringLiteral("2026.fat")).size(), 2 * size);
}
