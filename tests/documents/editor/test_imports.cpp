// The editors' imports, driven from the editors as a user does: a row button of each editor
// opens the item import for its row and the chosen item lands in that row of that editor only,
// lowering the stock of that one item; the invoice's Importa copies a chosen quote of a chosen
// year into the invoice and keeps the invoice's number, date, flag, position and file.
#include "../common/test_list_support.h"
#include "common/kit/ListLineView.h"
#include "test_quote_support.h"

#include "common/seams/DialogRunner.h"
#include "documents/editor/TfrmImportaPreventivi.h"
#include "warehouse/TfrmImportaMagazzino.h"

#include <QPushButton>

namespace {

struct ImportKind {
    EditorKind editor;
};

// GoogleTest finds this overload through the argument's namespace and prints the editor's name in
// failures instead of the raw bytes of the struct.
void PrintTo(const ImportKind &k, std::ostream *os) { *os << k.editor.name; }

// Gives null when no child has that name; callers click the result at once, so the name must match
// the window's.
QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QString::fromLatin1(name));
}

// The list row of a window whose record is `number`.
int rowOfRecord(ListWindow *w, int number)
{
    // Rows count from 0 and record numbers from 1, and the list need not follow the file's order,
    // so tests look the row up rather than derive it.
    for (int r = 0; r < w->lines().size(); ++r)
        if (w->recordNumberAt(r) == number)
            return r;
    return -1;
}

// Shows the import window, searches every item and highlights the line of record `number`.
ListLineView *searchAndHighlight(TfrmImportaMagazzino *w, int number)
{
    w->show();
    // The search fills the list, so it has to run before the row is looked up; on an empty list
    // the lookup would give -1 and highlight nothing.
    button(w, "btnCerca")->click();
    auto *list = w->findChild<ListLineView *>(QStringLiteral("lstRecords"));
    list->setCurrentRow(rowOfRecord(w, number));
    return list;
}

// The cost is fixed at 10, so a test can foretell the stock's value: 4 pieces are worth 40,00.
Fields item(const QString &code, const QString &descr, const QString &price, const QString &stock)
{
    return F({{"Codice", code},
              {"Descrizione", descr},
              {"Prezzo", price},
              {"Giacenza", stock},
              {"Costo", QStringLiteral("10")}});
}

class ItemImportFromEditors : public EditorTest, public ::testing::WithParamInterface<ImportKind>
{
protected:
    void SetUp() override { open(GetParam().editor); }
};

} // namespace

// Drives the whole path three times: the row button opens the window, the runner picks record 2
// and lowers its stock, and the editor fills the row. Each pass compares the form, another editor
// and the archive with their state just before the click.
TEST_P(ItemImportFromEditors, ARowButtonFillsThatRowOfThatEditorAndLowersOneStock)
{
    // Two items give the same line; the one chosen is the second of the file.
    writeArchive(folder, Layouts::warehouse(),
                 {item("A-1", "Pompa", "150", "9"), item("K-7", "Caldaia", "1.200,5", "10"),
                  item("K-7", "Caldaia", "1.200,5", "10")});
    // Records lie back to back with no header, so record r starts at (r - 1) times this size.
    const int warehouseSize = Layouts::warehouse().size();
    // An editor of a different kind from the one under test: quotes beside the invoice, the
    // invoice beside the other two. It stays open to show that an import does not reach it.
    auto other =
        std::unique_ptr<DocumentEditor>(GetParam().editor.name == QLatin1String("fatture")
                                            ? static_cast<DocumentEditor *>(new TfrmPreventivi)
                                            : static_cast<DocumentEditor *>(new TfrmFatture));
    for (const int row : {1, 7, 30}) {
        SCOPED_TRACE(row);
        const QString n = nn(row);
        fillRow(row, QStringLiteral("2"), QStringLiteral("99"), QStringLiteral("5"));
        set(QStringLiteral("txtImporto") + n, QStringLiteral("94,05"));
        set(QStringLiteral("txtCodice") + n, QStringLiteral("vecchio"));
        // Taken after the row got an old code and an amount of 94,05, which is not what 2 pieces
        // at 1.200,5 would make. A recalculation during the import would therefore show in the
        // comparison.
        const auto before = snapshot();
        const auto otherBefore =
            FormBinder::namedText(other.get(), QStringLiteral("txtCodice") + n);
        const QByteArray archiveBefore = folder.read(QStringLiteral("Magazzino.pro"));

        QString quant, className;
        // The runner acts in place of the user while the window is open, and the number it returns
        // is the dialog's result. Class and quantity are noted first, so a wrong dialog is still
        // named by the checks after the click.
        DialogRunner::setRunner([&](QDialog *d) {
            className = QString::fromLatin1(d->metaObject()->className());
            quant = FormBinder::namedText(d, QStringLiteral("txtQuant"));
            auto *w = qobject_cast<TfrmImportaMagazzino *>(d);
            if (!w)
                return int(QDialog::Rejected);
            // Record 3 has the same code, description, price and stock, so only the record number
            // tells which of the two was meant.
            searchAndHighlight(w, 2);
            button(w, "btnAggiorna")->click();
            return w->result();
        });
        click(QStringLiteral("impMag") + n);
        // The runner holds references to locals of this pass, so it is removed before they go out
        // of scope.
        DialogRunner::setRunner(nullptr);

        EXPECT_EQ(className, QStringLiteral("TfrmImportaMagazzino"));
        EXPECT_EQ(quant, QStringLiteral("2"));
        auto expected = before;
        expected[QStringLiteral("txtCodice") + n] = QStringLiteral("K-7");
        expected[QStringLiteral("txtDesc") + n] = QStringLiteral("Caldaia");
        expected[QStringLiteral("txtPrezzo") + n] = QStringLiteral("1.200,5");
        EXPECT_EQ(snapshot(), expected); // quantity, discount, amount and totals stay
        EXPECT_EQ(FormBinder::namedText(other.get(), QStringLiteral("txtCodice") + n), otherBefore);

        const QByteArray archiveAfter = folder.read(QStringLiteral("Magazzino.pro"));
        // The first record and everything from the third on must be byte for byte the same, which
        // leaves only the second free to change. Record 3 is the twin that a search by code could
        // have hit instead.
        EXPECT_EQ(archiveAfter.left(warehouseSize), archiveBefore.left(warehouseSize));
        EXPECT_EQ(archiveAfter.mid(2 * warehouseSize), archiveBefore.mid(2 * warehouseSize));
        const Record chosen(Layouts::warehouse(), archiveAfter.mid(warehouseSize, warehouseSize));
        const Record was(Layouts::warehouse(), archiveBefore.mid(warehouseSize, warehouseSize));
        EXPECT_EQ(chosen.text(QStringLiteral("Giacenza")).toInt(),
                  was.text(QStringLiteral("Giacenza")).toInt() - 2);
    }
    const Record chosen(
        Layouts::warehouse(),
        folder.read(QStringLiteral("Magazzino.pro")).mid(warehouseSize, warehouseSize));
    // Three passes of 2 pieces each take the stock from 10 through 8 and 6 to 4, and 4 at a cost
    // of 10 gives 40,00.
    EXPECT_EQ(chosen.text(QStringLiteral("Giacenza")), QStringLiteral("4"));
    EXPECT_EQ(chosen.text(QStringLiteral("Valore")), QStringLiteral("40,00"));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

// An item whose price is longer than the row's price edit (ten characters: "12345678,00" has
// eleven) is never cut into the row: both import buttons tell the price's limit, lower no stock
// and fill nothing, and the window stays for another item. A price that fits comes in whole.
TEST_P(ItemImportFromEditors, AnItemWhosePriceTheRowCannotTakeIsToldNeverCut)
{
    const QString tooLarge = QStringLiteral(
        "Attenzione: valore troppo grande.\n\r\n\rIl valore può avere al massimo 7 cifre intere.");
    // "1234567,00" has exactly ten characters and seven whole digits, the longest price of this
    // form that fits; one digit more is refused.
    writeArchive(folder, Layouts::warehouse(),
                 {item("L-1", "Gruppo frigo", "12345678,00", "9"),
                  item("F-1", "Filtro", "1234567,00", "9")});
    for (const char *command : {"btnAggiorna", "btnNonAggiornare"}) {
        SCOPED_TRACE(command);
        // The row is emptied at the end of each pass. Otherwise the texts left by the first button
        // would let the second one pass without filling anything.
        const auto before = snapshot();
        const QByteArray archiveBefore = folder.read(QStringLiteral("Magazzino.pro"));
        msgs.clear();
        bool stayed = false;
        DialogRunner::setRunner([&](QDialog *d) {
            auto *w = qobject_cast<TfrmImportaMagazzino *>(d);
            if (!w)
                return int(QDialog::Rejected);
            ListLineView *list = searchAndHighlight(w, 1);
            button(w, command)->click();
            // Read here because the second import closes the window; after the click it could no
            // longer tell whether the refusal had kept it open.
            stayed = w->isVisible();
            // Another item, whose price fits, still comes in.
            list->setCurrentRow(rowOfRecord(w, 2));
            button(w, command)->click();
            return w->result();
        });
        click(QStringLiteral("impMag04"));
        DialogRunner::setRunner(nullptr);
        // Exactly one message, so the second item came in without a warning of its own.
        EXPECT_EQ(msgs.texts(), QStringList{tooLarge});
        EXPECT_TRUE(stayed);
        auto expected = before;
        expected[QStringLiteral("txtCodice04")] = QStringLiteral("F-1");
        expected[QStringLiteral("txtDesc04")] = QStringLiteral("Filtro");
        expected[QStringLiteral("txtPrezzo04")] = QStringLiteral("1234567,00");
        EXPECT_EQ(snapshot(), expected);
        const int size = Layouts::warehouse().size();
        const QByteArray archiveAfter = folder.read(QStringLiteral("Magazzino.pro"));
        // Only the refused item's record is compared, since the second record belongs to the item
        // that did come in.
        EXPECT_EQ(archiveAfter.left(size), archiveBefore.left(size)); // no stock lowered
        set(QStringLiteral("txtCodice04"), QString());
        set(QStringLiteral("txtDesc04"), QString());
        set(QStringLiteral("txtPrezzo04"), QString());
    }
}

// A quantity of blanks counts as empty and reaches the window as "0". No runner is set here: the
// fixture's own record of opened dialogs supplies the class and the texts.
TEST_P(ItemImportFromEditors, AnEmptyRowQuantityOpensTheImportWithZero)
{
    set(QStringLiteral("txtQuant12"), QStringLiteral("   "));
    click(QStringLiteral("impMag12"));
    // Stops the test before `first()` is called on an empty list.
    ASSERT_EQ(dialogs.opened.size(), 1);
    EXPECT_EQ(dialogs.opened.first().className, QStringLiteral("TfrmImportaMagazzino"));
    EXPECT_EQ(dialogs.opened.first().texts.value(QStringLiteral("txtQuant")), QStringLiteral("0"));
}

// Without a name generator GoogleTest numbers the cases: 0 is the invoice, 1 the quote, 2 the
// transport document.
INSTANTIATE_TEST_SUITE_P(Editors, ItemImportFromEditors,
                         ::testing::Values(ImportKind{invoiceKind()}, ImportKind{quoteKind()},
                                           ImportKind{transportKind()}));

namespace {

// A quote whose every field holds a text of its own; rows beyond `rows` are empty.
Record quote(const QString &number, const QString &tag, int rows)
{
    const RecordLayout &layout = Layouts::document();
    Record rec(layout);
    for (int f = 0; f < layout.fieldCount(); ++f) {
        const FieldDef &def = layout.fields().at(f);
        // Elements count from 1. A field with a single element is filled whatever `rows` says; a
        // repeated one only up to `rows`. For tag "b" and element 3 a field called Codice would
        // hold "Codiceb3", cut to the field's capacity, so a text landing in the wrong control or
        // coming from the wrong quote shows.
        for (int e = 1; e <= def.count; ++e)
            if (def.count == 1 || e <= rows)
                rec.setText(f, (def.name.left(6) + tag + QString::number(e)).left(def.capacity), e);
    }
    // Equal lines for equal number, date, customer, VAT number, references and total.
    for (const char *f : {"Data", "Cliente", "IvaCliente", "Riferimenti", "TotFattura"})
        rec.setText(QString::fromLatin1(f), QString::fromLatin1(f).left(5));
    // These come after the loop because it put its own texts in them too. The three `Es` values
    // cover a box to tick, one to untick and one the import must leave as it is.
    rec.setText(QStringLiteral("NumFatt"), number);
    rec.setText(QStringLiteral("Saldata"), QStringLiteral("Sì"));
    rec.setText(QStringLiteral("Es"), QStringLiteral("Sì"), 1);
    rec.setText(QStringLiteral("Es"), QStringLiteral("No"), 2);
    rec.setText(QStringLiteral("Es"), QStringLiteral("?"), 3);
    return rec;
}

class QuoteImportTest : public EditorTest
{
protected:
    void SetUp() override { open(invoiceKind()); }

    // Runs the invoice's Importa with `drive` acting on the window as the user does.
    void importa(const std::function<void(TfrmImportaPreventivi *)> &drive)
    {
        // The click below returns only after the runner has, so `drive` may safely capture the
        // test's locals by reference and its findings can be checked right after this method.
        DialogRunner::setRunner([&](QDialog *d) {
            auto *w = qobject_cast<TfrmImportaPreventivi *>(d);
            if (!w)
                return int(QDialog::Rejected);
            w->show();
            drive(w);
            return w->result();
        });
        click(QStringLiteral("cmdImporta"));
        DialogRunner::setRunner(nullptr);
    }
    // Sends real keystrokes so that the edit's filter applies, which `setText` would bypass. The
    // year the window proposes is cleared first, or the four-character limit would swallow the new
    // one.
    static void typeYear(TfrmImportaPreventivi *w, const QString &year)
    {
        auto *edit = w->findChild<QLineEdit *>(QStringLiteral("txtAnno"));
        edit->clear();
        QTest::keyClicks(edit, year);
    }
    // A widget counts as visible only when its window is shown too, hence the `show()` before
    // `drive` runs.
    static bool shown(QWidget *w, const char *panel)
    {
        return w->findChild<QWidget *>(QString::fromLatin1(panel))->isVisible();
    }
};

} // namespace

TEST_F(QuoteImportTest, ADoubleClickCopiesTheChosenQuoteButNumberDateAndFlag)
{
    // Records 2 and 3 share the number and the other listed fields, so their lines read the same,
    // but their tags "b" and "c" tell which one was copied.
    QByteArray quotes;
    for (const Record &q : {quote("1", "a", 30), quote("2", "b", 3), quote("2", "c", 4)})
        quotes += q.bytes();
    folder.write(QStringLiteral("2025.pre"), quotes);

    set(QStringLiteral("txtNumFatt"), QStringLiteral("5/2026"));
    set(QStringLiteral("txtData"), QStringLiteral("10/03/2026"));
    // The opposite of the quote's "Sì", so copying the flag by mistake would tick the box.
    ed->check(QStringLiteral("chkSaldata"))->setChecked(false);
    ed->check(QStringLiteral("chkEs03"))->setChecked(true);
    // The quote's third row is its last filled one, so the import has to blank this row, not
    // merely write the filled ones.
    fillRow(12, QStringLiteral("1"), QStringLiteral("5")); // beyond the quote's rows
    set(QStringLiteral("lblPosizione"), QStringLiteral("4"));
    const QString file = ed->archivePath();
    const auto before = snapshot();

    QStringList lines;
    importa([&](TfrmImportaPreventivi *w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral(" Importa dati da preventivo"));
        EXPECT_EQ(FormBinder::namedText(w, QStringLiteral("txtAnno")), QStringLiteral("2026"));
        EXPECT_TRUE(shown(w, "panAnno"));
        typeYear(w, QStringLiteral("2025"));
        button(w, "btnApri")->click();
        EXPECT_TRUE(shown(w, "panAvvio"));
        EXPECT_FALSE(shown(w, "panAnno"));
        button(w, "btnCerca")->click();
        // Copied out because the window closes within this callback and the lines are compared
        // afterwards.
        lines = w->lines();
        EXPECT_EQ(FormBinder::namedText(w, QStringLiteral("lblTrovate")),
                  QStringLiteral("Il presente elenco contiene 3 schede."));
        ListTest::doubleClickRow(w, rowOfRecord(w, 2)); // equal line to record 3
        EXPECT_FALSE(w->isVisible());
    });
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(1), lines.at(2));
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("Prev. n. 1 del Data ")));

    // The quote of record 2, loaded as the editor loads a document, but for the invoice's own.
    auto expected = before;
    // The expected form starts from the snapshot before the import, so controls that match no
    // quote field must keep their content. The quote is built again from the same arguments rather
    // than read from the file.
    const Record chosen = quote("2", "b", 3);
    for (int f = 0; f < layout().fieldCount(); ++f) {
        const QString field = layout().fields().at(f).name;
        if (field == QLatin1String("NumFatt") || field == QLatin1String("Data") ||
            field == QLatin1String("Saldata"))
            continue;
        for (int e = 1; e <= layout().fields().at(f).count; ++e) {
            const QString name = layout().controlName(f, e);
            const QString stored = chosen.text(f, e);
            // `check` gives null for a control that is not a box, and its text is then expected as
            // stored. A box changes only for "Sì" or "No"; any other text leaves the value from
            // before.
            if (!ed->check(name) || stored == QStringLiteral("Sì") || stored == QLatin1String("No"))
                expected[name] = stored;
        }
    }
    const auto after = snapshot();
    // Compared control by control so that a failure names the one that differs.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << qPrintable(it.key());
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("5/2026"));
    EXPECT_EQ(text(QStringLiteral("txtCodice12")), QString());
    EXPECT_TRUE(checked(QStringLiteral("chkEs01")));
    EXPECT_FALSE(checked(QStringLiteral("chkEs02")));
    EXPECT_TRUE(checked(QStringLiteral("chkEs03"))); // "?" leaves the box
    EXPECT_FALSE(checked(QStringLiteral("chkSaldata")));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("4"));
    EXPECT_EQ(ed->archivePath(), file);
    EXPECT_EQ(folder.read(QStringLiteral("2025.pre")), quotes); // nothing written
    // The import fills the form only; the invoice's archive does not come into being until a save.
    EXPECT_FALSE(QFileInfo::exists(archive()));
    EXPECT_TRUE(msgs.texts().isEmpty());
}

TEST_F(QuoteImportTest, AYearOfOtherThanFourDigitsIsRefusedAndAMissingYearListsNothing)
{
    importa([&](TfrmImportaPreventivi *w) {
        auto *year = w->findChild<QLineEdit *>(QStringLiteral("txtAnno"));
        EXPECT_EQ(year->maxLength(), 4);
        typeYear(w, QStringLiteral("2a0-3"));
        // The letter and the dash are dropped while typing, leaving three digits.
        EXPECT_EQ(year->text(), QStringLiteral("203"));
        QTest::keyClick(year, Qt::Key_Return);
        EXPECT_EQ(w->focusWidget(), button(w, "btnApri"));
        EXPECT_TRUE(shown(w, "panAnno")); // Enter moves, it does not open
        // The year becomes the name of the file to open, as 2031.pre below shows, so a text with a
        // letter, a blank or path characters must be stopped as firmly as one that is too short.
        // All of these fit the four-character limit, so none is cut before the check.
        for (const char *refused : {"", "26", "203", "20a6", " 203", "../1"}) {
            msgs.clear();
            year->setText(QString::fromLatin1(refused)); // as a paste might leave it
            button(w, "btnApri")->click();
            EXPECT_EQ(msgs.texts(), QStringList{TfrmImportaPreventivi::kYearRefused}) << refused;
            EXPECT_TRUE(shown(w, "panAnno")) << refused;
        }
        msgs.clear();
        typeYear(w, QStringLiteral("2031"));
        // A well-formed year without quotes is no error: opening it creates an empty file, and the
        // search finds 0 records.
        button(w, "btnApri")->click();
        button(w, "btnCerca")->click();
        EXPECT_EQ(FormBinder::namedText(w, QStringLiteral("lblTrovate")),
                  QStringLiteral("Il presente elenco contiene 0 schede."));
        button(w, "btnChiudi")->click();
    });
    // The messages were cleared after the last refusal, so this speaks for the year 2031 alone.
    EXPECT_TRUE(msgs.texts().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder.file(QStringLiteral("2031.pre"))));
    EXPECT_EQ(folder.read(QStringLiteral("2031.pre")).size(), 0);
    QDir dir(folder.path());
    // The refused years left no quote file in the folder; only the accepted one did.
    EXPECT_EQ(dir.entryList({QStringLiteral("*.pre")}, QDir::Files), QStringList{"2031.pre"});
}

TEST_F(QuoteImportTest, TheWindowHandsTheQuoteBackAndWritesNothingItself)
{
    folder.write(QStringLiteral("2026.pre"), quote("1", "a", 2).bytes());
    const auto before = snapshot();
    // Built directly instead of through Importa, so no editor code runs after the choice and the
    // form can show what the window does alone.
    TfrmImportaPreventivi w(ed);
    w.show();
    // The proposed year is opened as it stands, which is why the quote was written to 2026.pre.
    button(&w, "btnApri")->click();
    button(&w, "btnCerca")->click();
    ListTest::doubleClickRow(&w, 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(snapshot(), before);
    // Stops the test before an empty choice is dereferenced.
    ASSERT_TRUE(w.chosen());
    EXPECT_EQ(w.chosen()->number, 1);
    // The whole record comes back, number, date and flag included; leaving those three out is the
    // editor's part of the import.
    EXPECT_EQ(w.chosen()->record.bytes(), quote("1", "a", 2).bytes());
}
