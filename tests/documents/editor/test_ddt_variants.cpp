// What the transport-document editor shares with the invoice editor, run over both kinds:
// a document saved and loaded again comes back field for field with its bytes at the record's
// offsets, New numbers from the kind's own settings section, Save checks with the kind's
// messages, and the field input reacts the same way.
#include "test_ddt_support.h"

#include "common/core/RecordFile.h"
#include "common/core/Text.h"

#include <QKeyEvent>

namespace {

// The message a first save of a document must give; the round-trip test expects it as the sole
// message, which also shows that the calculation raised no warning.
const QString kAppended = QStringLiteral("La scheda corrente è stata inserita in archivio.");

// Offsets of the record as the archive keeps them, by kind.
struct Offsets {
    int size;
    QList<QPair<const char *, int>> fields; // {field, offset of its length byte}
};

// The numbers are written out instead of being taken from the layout, so that an accidental change
// to a RecordLayout fails here rather than making old archives unreadable. A kind other than "ddt"
// gets the invoice table.
Offsets offsetsOf(const QString &kind)
{
    // An offset points at the length byte and the text starts one byte later. Consegnato at 4954
    // takes its length byte and two characters, which ends the record at 4957. Es shows the step
    // of a repeated field: 30 rows of 3 bytes run from 4547 to 4637, where TotImponibile begins.
    if (kind == QStringLiteral("ddt"))
        return {4957, {{"NumFatt", 0},       {"Data", 31},          {"Ditta", 52},
                       {"ProvDitta", 218},   {"Libero02", 334},     {"Cliente", 385},
                       {"ProvCliente", 551}, {"Riferimenti", 616},  {"Iban", 769},
                       {"Vettore", 820},     {"Destinazione", 871}, {"Causale", 922},
                       {"Aspetto", 973},     {"OraPartenza", 1024}, {"OraConsegna", 1075},
                       {"Porto", 1126},      {"Quant", 1157},       {"Codice", 1367},
                       {"Desc", 1997},       {"Prezzo", 3677},      {"PercSconto", 4007},
                       {"Importo", 4217},    {"Es", 4547},          {"TotImponibile", 4637},
                       {"PercIva", 4648},    {"TotImposta", 4659},  {"TotIva", 4670},
                       {"TotEsente", 4681},  {"TotFattura", 4692},  {"Note", 4703},
                       {"Consegnato", 4954}}};
    // A selection of the invoice's fields. Those listed up to Iban at 769 sit where the transport
    // document has them; from 820 on the two records differ, so offsets there cannot be carried
    // from one kind to the other.
    return {4886,
            {{"NumFatt", 0},
             {"Cliente", 385},
             {"Iban", 769},
             {"Veicolo", 820},
             {"Targa", 1055},
             {"Quant", 1086},
             {"Es", 4476},
             {"TotImponibile", 4566},
             {"TotFattura", 4621},
             {"Note", 4632},
             {"Saldata", 4883}}};
}

QString sectionOf(const QString &kind)
{
    return kind == QStringLiteral("ddt") ? QStringLiteral("Numerazione Documenti di Trasporto")
                                         : QStringLiteral("Numerazione Fatture");
}

// The preposition is part of the text because it changes with the gender of the noun, so the
// messages can be put together without a case for each kind.
QString documentWord(const QString &kind)
{
    return kind == QStringLiteral("ddt") ? QStringLiteral("del Documento di Trasporto")
                                         : QStringLiteral("della fattura");
}

// Runs each TEST_P once per EditorKind. The kind's name is the key by which the helpers above pick
// their expected values.
class VariantTest : public EditorTest, public ::testing::WithParamInterface<EditorKind>
{
protected:
    void SetUp() override { open(GetParam()); }
    QString kind() const { return QString::fromLatin1(GetParam().name); }

    // Every control of the record filled with its own text (blanks around some), all 30 rows
    // computable, some exempt, the state flag on.
    void fillEverything()
    {
        // Single fields get their own name as text, so two fields swapped in the file would show
        // up. That filler does not fit everywhere: the provinces, the date and the VAT rate are
        // overwritten below, the rate because a text that is no number would make the calculation
        // refuse the document.
        for (int f = 0; f < layout().fieldCount(); ++f) {
            const FieldDef &def = layout().fields().at(f);
            if (def.count == 1 && !ed->check(def.control))
                set(def.control, QStringLiteral(" ") + def.name + QStringLiteral(" x "));
        }
        set(QStringLiteral("txtProvDitta"), QStringLiteral("MI"));
        set(QStringLiteral("txtProvCliente"), QStringLiteral("RM"));
        set(QStringLiteral("txtData"), QStringLiteral("05/12/2026"));
        set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
        // Every fourth row has a 10% discount and every seventh is exempt, so row 28 has both. Row
        // 4 is 4 x 4,25 = 17,00 less 10% = 15,30.
        for (int r = 1; r <= 30; ++r) {
            fillRow(r, QString::number(r), QString::number(r) + QStringLiteral(",25"),
                    r % 4 ? QString() : QStringLiteral("10"), r % 7 == 0);
            set(QStringLiteral("txtCodice") + nn(r), QStringLiteral("C") + nn(r));
            set(QStringLiteral("txtDesc") + nn(r), QStringLiteral(" Articolo ") + nn(r));
        }
        // Both kinds use the control name chkSaldata for their state flag, although the transport
        // record calls the field Consegnato.
        ed->check(QStringLiteral("chkSaldata"))->setChecked(true);
    }
    // Takes the map by value, so the caller's snapshot stays as it was while the copy is trimmed.
    static QMap<QString, QString> trimmed(QMap<QString, QString> s)
    {
        for (auto &v : s)
            v = Text::trim(v);
        return s;
    }
    // Appends blank records straight to the archive, for tests that need a record count but no
    // contents. A failed ASSERT leaves this helper, not the calling test.
    void addRecords(int n)
    {
        RecordFile file(archive(), layout());
        ASSERT_TRUE(file.open());
        for (int i = 0; i < n; ++i)
            ASSERT_GT(file.append(Record(layout())), 0);
    }
};

} // namespace

// The kind's name becomes the suffix of the test name. GoogleTest wants such names unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editors, VariantTest, ::testing::Values(invoiceKind(), transportKind()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(VariantTest, SavedDocumentComesBackFieldForFieldFromItsOffsets)
{
    fillEverything();
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(msgs.texts(), QStringList{kAppended});
    // The fields on screen may still hold the blanks typed around the texts, while the file and a
    // reloaded document are expected without them, so the comparisons use the trimmed form.
    const QMap<QString, QString> saved = trimmed(snapshot());
    EXPECT_EQ(saved.value(QStringLiteral("txtImporto04")), QStringLiteral("15,30"));
    EXPECT_EQ(saved.value(QStringLiteral("chkEs07")), QStringLiteral("Sì"));

    const Offsets offsets = offsetsOf(kind());
    // With a single record in the file, offsets within the record are also offsets within the
    // file.
    ASSERT_EQ(layout().size(), offsets.size);
    const QByteArray bytes = folder.read(QFileInfo(archive()).fileName());
    ASSERT_EQ(bytes.size(), offsets.size);
    for (const auto &[field, offset] : offsets.fields) {
        const int index = layout().indexOf(QString::fromLatin1(field));
        ASSERT_GE(index, 0) << field;
        const int elements = layout().fields().at(index).count;
        // First and last element are enough to catch a wrong element size. For a field with one
        // element the same place is checked twice.
        for (int e : {1, elements}) {
            const QString value = saved.value(layout().controlName(index, e));
            // An element takes its capacity plus the length byte, so chkEs30 of a transport
            // document is at 4547 + 29 x 3 = 4634.
            const int at = offset + (e - 1) * (layout().capacity(index) + 1);
            EXPECT_EQ(bytes.mid(at, 1 + int(value.size())), char(value.size()) + cp(value))
                << field << "[" << e << "]";
        }
    }

    // New empties the document, First brings the stored one back as it was saved.
    click(QStringLiteral("cmdNuovo"));
    // One record is stored and no numbering is configured, so the new document gets number 2. The
    // snapshot is taken before First replaces the contents.
    const QMap<QString, QString> fresh = snapshot();
    EXPECT_EQ(fresh.value(QStringLiteral("txtNumFatt")), QStringLiteral("2"));
    for (const char *name :
         {"txtCliente", "txtNote", "txtQuant30", "txtImporto01", "txtTotFattura"})
        EXPECT_EQ(fresh.value(QString::fromLatin1(name)), QString()) << name;
    // The labels named "mem" hold record data too, so New has to empty them or they would be saved
    // with the next document.
    for (auto it = fresh.begin(); it != fresh.end(); ++it)
        if (it.key().startsWith(QStringLiteral("mem")))
            EXPECT_EQ(it.value(), QString()) << it.key().toStdString();
    EXPECT_EQ(fresh.value(QStringLiteral("chkSaldata")), QStringLiteral("No"));
    click(QStringLiteral("cmdPrimo"));
    EXPECT_EQ(snapshot(), saved);
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
}

TEST_P(VariantTest, ThreeSavesOfNewDocumentsGrowTheFileByThreeRecords)
{
    // New comes before each save so that the save appends a record; the position then equals the
    // count of records so far.
    for (int i = 1; i <= 3; ++i) {
        click(QStringLiteral("cmdNuovo"));
        set(QStringLiteral("txtCliente"), QStringLiteral("Cliente %1").arg(i));
        click(QStringLiteral("cmdSalva"));
        EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString::number(i));
    }
    EXPECT_EQ(QFileInfo(archive()).size(), 3 * offsetsOf(kind()).size);
    EXPECT_EQ(text(QStringLiteral("txtNumFatt")), QStringLiteral("3"));
}

TEST_P(VariantTest, NewNumbersFromItsOwnSettingsSection)
{
    // New numbers a document as the configured start plus the records in the archive: 100 + 5 =
    // 105. Without a start of its own kind it counts from 1, which gives 6.
    addRecords(5);
    const QString own = sectionOf(kind());
    const QString other = kind() == QStringLiteral("ddt") ? sectionOf(QStringLiteral("fatture"))
                                                          : sectionOf(QStringLiteral("ddt"));
    // The first case sets a different start for the other kind, which would give 12 if the wrong
    // section were read. The last one has settings for the other kind alone: neither its start nor
    // its year suffix may be used.
    const struct {
        QString settings, number;
    } cases[] = {
        {"[" + own + "]\r\nInizio=100\r\n[" + other + "]\r\nInizio=7\r\n", "105"},
        {"[" + own + "]\r\nInizio=100\r\nIndicazione Anno Solare=Sì\r\n", "105/2026"},
        {"[" + other + "]\r\nInizio=100\r\nIndicazione Anno Solare=Sì\r\n", "6"},
    };
    for (const auto &c : cases) {
        // The file is rewritten while the editor stays open, so New has to read the settings
        // afresh. New stores nothing, so all three cases count from the same five records.
        folder.write(QStringLiteral("Quorvana.ini"), cp(c.settings));
        click(QStringLiteral("cmdNuovo"));
        EXPECT_EQ(text(QStringLiteral("txtNumFatt")), c.number) << c.settings.toStdString();
        EXPECT_EQ(text(QStringLiteral("txtData")), QStringLiteral("12/12/2026"));
    }
    EXPECT_EQ(msgs.count(), 0);
}

TEST_P(VariantTest, SaveNamesTheKindOfDocumentThatLacksItsNumberOrDate)
{
    set(QStringLiteral("txtCliente"), QStringLiteral("Rossi"));
    // Number and date are both missing here and the number is asked for first; once it is filled
    // in, the second save gets as far as the date.
    click(QStringLiteral("cmdSalva"));
    set(QStringLiteral("txtNumFatt"), QStringLiteral("1"));
    click(QStringLiteral("cmdSalva"));
    const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    EXPECT_EQ(msgs.texts(), (QStringList{need + "il numero " + documentWord(kind()) + ".",
                                         need + "la data " + documentWord(kind()) + "."}));
    EXPECT_EQ(QApplication::focusWidget(), ed->control(QStringLiteral("txtData")));
    // Neither opening the year nor a refused save may leave an archive file behind.
    EXPECT_FALSE(QFile::exists(archive()));
}

TEST_P(VariantTest, TypingInAQuantityBlanksTheRowAndTheTotalsAndReturnOrTabMoveAlong)
{
    fillRow(3, QStringLiteral("2"), QStringLiteral("5"));
    click(QStringLiteral("cmdCalcola"));
    ASSERT_EQ(text(QStringLiteral("txtImporto03")), QStringLiteral("10,00"));
    QWidget *quant = ed->control(QStringLiteral("txtQuant03"));
    quant->setFocus();
    // A refused key and Tab change no text: the amounts stay.
    QTest::keyClick(quant, Qt::Key_A);
    EXPECT_EQ(text(QStringLiteral("txtQuant03")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("txtImporto03")), QStringLiteral("10,00"));
    QTest::keyClick(quant, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), ed->control(QStringLiteral("txtCodice03")));
    EXPECT_EQ(text(QStringLiteral("txtImporto03")), QStringLiteral("10,00"));
    EXPECT_FALSE(text(QStringLiteral("txtTotFattura")).isEmpty());
    // A typed digit does.
    quant->setFocus();
    // The digit goes after the "2" already there. Amount and totals were computed from the old
    // quantity, so they are blanked until the next calculation.
    QTest::keyClick(quant, Qt::Key_3);
    EXPECT_EQ(text(QStringLiteral("txtQuant03")), QStringLiteral("23"));
    EXPECT_EQ(text(QStringLiteral("txtImporto03")), QString());
    EXPECT_EQ(text(QStringLiteral("txtTotFattura")), QString());
    QTest::keyClick(quant, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ed->control(QStringLiteral("txtCodice03")));
    EXPECT_TRUE(ed->findChild<QWidget *>(QStringLiteral("effCodice03"))->isVisible());
}

TEST_P(VariantTest, ADocumentThatDoesNotComputeIsNotWrittenAndBrowsingCreatesTheYear)
{
    set(QStringLiteral("txtCliente"), QStringLiteral("Rossi"));
    // New supplies the number and date, without which the save would stop at those checks and
    // never reach the calculation.
    click(QStringLiteral("cmdNuovo"));
    set(QStringLiteral("txtCliente"), QStringLiteral("Rossi"));
    fillRow(13, QStringLiteral("1,,5"), QStringLiteral("2"));
    click(QStringLiteral("cmdSalva"));
    ASSERT_EQ(msgs.count(), 1);
    EXPECT_EQ(msgs.lastKind(), MsgKind::Warning);
    EXPECT_EQ(msgs.lastText(), QStringLiteral("Attenzione: valore non valido."));
    EXPECT_EQ(QApplication::focusWidget(), ed->control(QStringLiteral("txtQuant13")));
    // Row 13 is on page 3, so the editor must turn to that page for the focused field to be seen.
    EXPECT_EQ(ed->visiblePage(), 3);
    // A missing file has size 0 for QFileInfo, so this holds whether or not the refused save
    // created an empty archive.
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());

    // Removing the file makes sure that the one found below was created by the browsing command.
    QFile::remove(archive());
    msgs.clear();
    click(QStringLiteral("cmdAvanti"));
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
    EXPECT_TRUE(QFile::exists(archive()));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QString());
}
