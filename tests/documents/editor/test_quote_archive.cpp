// The quote editor's archive work: a quote saved and loaded again comes back field for field
// with its pending flag at the end of the record and numbering runs from the quotes' own
// settings and archive (Save's checks, shared by every editor: test_editor_save_checks.cpp).
#include "test_quote_support.h"

#include "common/core/RecordFile.h"
#include "common/core/Text.h"

#include <QClipboard>
#include <QDir>

namespace {

// The two success texts tell Save's paths apart: the first when the quote becomes a new record,
// the second when a stored one is written again. The tests compare the whole message list with one
// of them, so an extra warning fails them too.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kOverwritten =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

using QuoteArchiveTest = QuoteEditorTest;

// Each record is blank, since only the number of records matters to the caller. The RecordFile
// goes out of scope before the editor uses the same path. A failed ASSERT leaves only this helper,
// and the calling test carries on with fewer records.
void addRecords(const QString &path, int n)
{
    RecordFile file(path, Layouts::document());
    ASSERT_TRUE(file.open());
    for (int i = 0; i < n; ++i)
        ASSERT_GT(file.append(Record(Layouts::document())), 0);
}

} // namespace

// The round trip is checked at two levels: the raw bytes against the texts on screen after saving,
// then the reloaded screen against those same texts. A field written and read with the same wrong
// offset would pass the second check, which is why the first one exists.
TEST_F(QuoteArchiveTest, SavedQuoteComesBackFieldForFieldWithItsPendingFlag)
{
    // Every text control of the record filled, with blanks around it.
    for (const FieldDef &def : layout().fields())
        if (def.count == 1 && !ed->check(def.control))
            set(def.control, QStringLiteral(" ") + def.name + QStringLiteral(" q "));
    set(QStringLiteral("txtProvDitta"), QStringLiteral("MI"));
    set(QStringLiteral("txtProvCliente"), QStringLiteral("RM"));
    set(QStringLiteral("txtData"), QStringLiteral("05/12/2026"));
    set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    // Every fifth row has a 20% discount and every sixth is exempt, so row 30 has both. Row 5 is
    // the worked case checked further down: 5 x 5,50 = 27,50, less 20% = 22,00.
    for (int r = 1; r <= 30; ++r) {
        fillRow(r, QString::number(r), QString::number(r) + QStringLiteral(",50"),
                r % 5 ? QString() : QStringLiteral("20"), r % 6 == 0);
        set(QStringLiteral("txtCodice") + nn(r), QStringLiteral("Q") + nn(r));
        set(QStringLiteral("txtDesc") + nn(r), QStringLiteral(" Voce ") + nn(r));
    }
    ed->check(QStringLiteral("chkSaldata"))->setChecked(true);
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(msgs.texts(), QStringList{kAppended});
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // Taken after Save, so it holds the computed amounts as well as what was typed. The values are
    // trimmed because the record keeps texts without the blanks around them, and the reloaded
    // controls must match that form.
    QMap<QString, QString> saved = snapshot();
    for (auto &v : saved)
        v = Text::trim(v);

    const QByteArray bytes = storedQuote(1);
    ASSERT_EQ(QFileInfo(archive()).size(), 4886);
    // Each offset is that of a field's length byte, with the text right after it. An exemption
    // flag takes 3 bytes, a length and two characters, so row 6 is at 4476 + 5 * 3 = 4491, and
    // thirty of them end at 4476 + 90 = 4566, where the totals begin.
    const struct {
        int offset;
        const char *control;
    } fields[] = {{0, "txtNumFatt"},          {31, "txtData"},
                  {52, "txtDitta"},           {385, "txtCliente"},
                  {769, "txtIban"},           {820, "memVeicolo"},
                  {1055, "memTarga"},         {1086, "txtQuant01"},
                  {4476, "chkEs01"},          {4476 + 5 * 3, "chkEs06"},
                  {4566, "txtTotImponibile"}, {4621, "txtTotFattura"},
                  {4632, "txtNote"}};
    for (const auto &f : fields) {
        const QString value = saved.value(QString::fromLatin1(f.control));
        // Only the length byte and the characters it counts are compared, not the rest of the
        // field. The length is taken in characters, which works because the archive uses one byte
        // for each, ì included.
        EXPECT_EQ(bytes.mid(f.offset, 1 + int(value.size())), char(value.size()) + cp(value))
            << f.control;
    }
    EXPECT_EQ(saved.value(QStringLiteral("chkEs06")), QStringLiteral("Sì"));
    EXPECT_EQ(saved.value(QStringLiteral("txtImporto05")), QStringLiteral("22,00"));
    // "In sospeso" ticked is the flag "Sì" in the last field.
    EXPECT_EQ(bytes.mid(4883, 3), QByteArray("\x02S\xEC"));

    // New empties the controls first, so that whatever First shows afterwards must come from the
    // record and not from leftovers on screen. The number is 2 because one quote is stored.
    click(QStringLiteral("cmdNuovo"));
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QString());
    EXPECT_EQ(text(QStringLiteral("memVeicolo")), QString());
    EXPECT_FALSE(checked(QStringLiteral("chkSaldata")));
    click(QStringLiteral("cmdPrimo"));
    EXPECT_EQ(snapshot(), saved);
    EXPECT_TRUE(checked(QStringLiteral("chkSaldata")));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));

    // No longer pending: the same record is overwritten with "No".
    msgs.clear();
    // First has put the editor on record 1, so this Save replaces it. The unchanged file size
    // rules out a second record, and the equal first 4883 bytes show that loading, recomputing and
    // saving again alters nothing but the flag.
    ed->check(QStringLiteral("chkSaldata"))->setChecked(false);
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(msgs.texts(), QStringList{kOverwritten});
    EXPECT_EQ(QFileInfo(archive()).size(), 4886);
    const QByteArray again = storedQuote(1);
    EXPECT_EQ(again.mid(4883, 3), QByteArray("\x02No"));
    EXPECT_EQ(again.left(4883), bytes.left(4883));
}

TEST_F(QuoteArchiveTest, ANewQuoteIsStoredAsNotPendingAndNextToTheOthers)
{
    // The first quote keeps the unticked default and the second is ticked, so each record must
    // carry its own flag.
    for (int i = 1; i <= 2; ++i) {
        click(QStringLiteral("cmdNuovo"));
        EXPECT_FALSE(checked(QStringLiteral("chkSaldata")));
        set(QStringLiteral("txtCliente"), QStringLiteral("Cliente %1").arg(i));
        if (i == 2)
            ed->check(QStringLiteral("chkSaldata"))->setChecked(true);
        click(QStringLiteral("cmdSalva"));
        EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString::number(i));
    }
    EXPECT_EQ(msgs.texts(), (QStringList{kAppended, kAppended}));
    EXPECT_EQ(storedQuote(1).mid(4883, 3), QByteArray("\x02No"));
    // The literal is split because a hex escape takes every hex digit after it: written as one
    // piece, the quote number would become part of the length byte.
    EXPECT_EQ(storedQuote(1).mid(0, 2), QByteArray("\x01"
                                                   "1"));
    EXPECT_EQ(storedQuote(2).mid(4883, 3), QByteArray("\x02S\xEC"));
    EXPECT_EQ(storedQuote(2).mid(0, 2), QByteArray("\x01"
                                                   "2"));
    // The date is not typed here; New filled it in. The 11 bytes are the length, 10, and the ten
    // characters.
    EXPECT_EQ(storedQuote(2).mid(31, 11), QByteArray("\x0a"
                                                     "12/12/2026"));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("2026.fat"))));
}

// The expected number is the start from the settings plus the quotes already stored, or their
// count plus one when no start is given: 50 + 2 = 52, otherwise 3. Counting the nine invoices or
// using their start of 700 would give other results.
TEST_F(QuoteArchiveTest, NewNumbersFromTheQuotesOwnSectionAndArchive)
{
    addRecords(archive(), 2);
    addRecords(folder.file(QStringLiteral("2026.fat")), 9); // invoices do not count
    // The cases also fix how the year flag is read: blanks around "Sì" are accepted, "Si" without
    // the accent does not count, and the invoices' flag has no effect on quotes.
    const struct {
        const char *settings, *number;
    } cases[] = {
        {"[Numerazione Preventivi]\r\nInizio=50\r\n"
         "[Numerazione Fatture]\r\nInizio=700\r\nIndicazione Anno Solare=Sì\r\n",
         "52"},
        {"[Numerazione Preventivi]\r\nInizio=50\r\nIndicazione Anno Solare= Sì \r\n", "52/2026"},
        {"[Numerazione Preventivi]\r\nIndicazione Anno Solare=Si\r\n", "3"},
        {"[Numerazione Fatture]\r\nInizio=50\r\n", "3"},
        {"", "3"},
    };
    for (const auto &c : cases) {
        // The settings change while the editor is open, so New has to read them at each click.
        // Nothing is saved in the loop, which keeps the count at two for every case.
        folder.write(QStringLiteral("Quorvana.ini"), cp(QString::fromUtf8(c.settings)));
        set(QStringLiteral("txtCliente"), QStringLiteral("vecchio"));
        click(QStringLiteral("cmdNuovo"));
        EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QString::fromLatin1(c.number)) << c.settings;
        EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
        EXPECT_EQ(text(QStringLiteral("txtCliente")), QString());
        EXPECT_EQ(QApplication::focusWidget(), ed->control(QStringLiteral("txtCliente")));
    }
    EXPECT_EQ(msgs.count(), 0);
}

// A folder with the archive's name makes opening fail for Save and for navigation alike. The
// position stays empty because nothing was stored, and the typed customer remains so that the
// user's work is not lost.
TEST_F(QuoteArchiveTest, AnArchiveThatCannotBeOpenedIsReportedAndTheQuoteStays)
{
    QDir(folder.path()).mkdir(QStringLiteral("2026.pre")); // a folder where the file should be
    fillValidQuote();
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastText(), kArchiveMessage);
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QStringLiteral("Bianchi Spa"));
    msgs.clear();
    click(QStringLiteral("cmdUltimo"));
    EXPECT_EQ(msgs.texts(), QStringList{kArchiveMessage});
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QStringLiteral("Bianchi Spa"));
}

// The three stages share one editor, each starting from the state the one before left, so their
// order matters.
TEST_F(QuoteArchiveTest, FailuresAreNeverReportedAsSuccessAndThePositionStays)
{
    fillValidQuote();
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    const QByteArray stored = storedQuote(1);

    // A mistyped price: the stored quote is not touched.
    msgs.clear();
    set(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Srl"));
    fillRow(18, QStringLiteral("2"), QStringLiteral("3,,1"));
    click(QStringLiteral("cmdSalva"));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("Attenzione: valore non valido.")});
    EXPECT_EQ(QApplication::focusWidget(), ed->control(QStringLiteral("txtPrezzo18")));
    EXPECT_EQ(ed->visiblePage(), 4);
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // With one quote stored, the whole file equals its record, so this also shows that nothing was
    // appended.
    EXPECT_EQ(folder.read(QStringLiteral("2026.pre")), stored);

    // Editing a computed row by paste leaves no stale amount behind.
    fillRow(18, {}, {});
    // Row 18 is emptied beforehand, as its bad price would stop the calculation. Then 3 x 9,99 =
    // 29,97, less 10% = 26,973, kept with its third decimal.
    click(QStringLiteral("cmdCalcola"));
    ASSERT_EQ(text(QStringLiteral("txtImporto01")), QStringLiteral("26,973"));
    QApplication::clipboard()->setText(QStringLiteral("5"));
    ed->edit(QStringLiteral("txtQuant01"))->paste();
    EXPECT_EQ(text(QStringLiteral("txtImporto01")), QString());
    EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QString());

    // Settings that cannot be written when the editor closes (the user changed the issuer).
    set(QStringLiteral("txtDitta"), QStringLiteral("Rossi Srl"));
    msgs.clear();
    // A folder in place of the settings file makes the write fail. The editor must still close,
    // with a single warning.
    QDir(folder.path()).mkdir(QStringLiteral("Quorvana.ini"));
    ed->close();
    EXPECT_FALSE(ed->isVisible());
    EXPECT_EQ(msgs.texts(),
              QStringList{QStringLiteral(
                  "Attenzione: il sistema non permette di salvare le impostazioni.\n\r\n\r"
                  "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                  "installazione del programma.")});
}
