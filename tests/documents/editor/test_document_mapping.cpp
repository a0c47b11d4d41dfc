// Store and Load of a document between the invoice editor and its record, and the bytes of
// the record at their places.
#include "EditorTestSupport.h"

#include "common/core/ArchiveCursor.h"
#include "common/core/Layouts.h"
#include "common/core/RecordFile.h"
#include "common/kit/DocumentMapping.h"

#include <QComboBox>

namespace {

// A distinct text for every text control of the layout, cut to its capacity.
QHash<QString, QString> sampleTexts(const RecordLayout &layout)
{
    QHash<QString, QString> t;
    for (int f = 0; f < layout.fieldCount(); ++f) {
        const FieldDef &def = layout.fields().at(f);
        if (def.control.startsWith(QStringLiteral("chk")))
            continue;
        for (int e = 1; e <= def.count; ++e) {
            // The number tells the elements of a repeated field apart: element 12 of Quant gives
            // "Q12è". The è is outside ASCII, so the round trip also exercises the record's
            // character conversion.
            QString v = def.name.left(1) + QString::number(e) + QStringLiteral("è");
            t.insert(layout.controlName(f, e), v.left(def.capacity));
        }
    }
    return t;
}

// The cast keeps a byte above 127 from coming out negative where char is signed.
int byteAt(const QByteArray &b, int offset) { return quint8(b.at(offset)); }

} // namespace

using DocumentMappingTest = InvoiceEditorTest;

// The record is the only link between the two halves: after store() the texts are emptied and the
// boxes inverted, so a field that load() passes over cannot match by leftover content.
TEST_F(DocumentMappingTest, StoredDocumentComesBackFieldForField)
{
    const RecordLayout &layout = Layouts::document();
    const auto texts = sampleTexts(layout);
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        // Blanks around a text are not stored (where the control has room for them).
        QLineEdit *e = edit(it.key());
        // The blanks need two free characters: "Q12è" is padded only where the edit takes at least
        // 6, since a padded text could otherwise be cut. Where edit() gives null the text goes in
        // unpadded.
        const bool room = e && it.value().size() + 2 <= e->maxLength();
        set(it.key(), room ? u' ' + it.value() + u' ' : it.value());
    }
    for (int r = 1; r <= 30; ++r)
        ed->check(QStringLiteral("chkEs") + nn(r))->setChecked(r % 3 == 0);
    ed->check(QStringLiteral("chkSaldata"))->setChecked(true);

    const Record rec = DocumentMapping::store(ed, layout);
    // The field at 4883, checked in the next test, takes a length byte and two characters and so
    // ends at 4886.
    EXPECT_EQ(rec.bytes().size(), 4886);

    // Clear everything, then load: every control gets its text back, trimmed.
    for (auto it = texts.begin(); it != texts.end(); ++it)
        set(it.key(), QString());
    for (int r = 1; r <= 30; ++r)
        ed->check(QStringLiteral("chkEs") + nn(r))->setChecked(r % 3 != 0);
    ed->check(QStringLiteral("chkSaldata"))->setChecked(false);
    DocumentMapping::load(rec, ed);

    int checked = 0;
    for (auto it = texts.begin(); it != texts.end(); ++it, ++checked)
        EXPECT_EQ(text(it.key()), it.value()) << it.key().toStdString();
    // Counting the comparisons keeps the loop from passing on an empty or shortened layout.
    EXPECT_EQ(checked, 215);
    for (int r = 1; r <= 30; ++r)
        EXPECT_EQ(ed->check(QStringLiteral("chkEs") + nn(r))->isChecked(), r % 3 == 0) << r;
    EXPECT_TRUE(ed->check(QStringLiteral("chkSaldata"))->isChecked());
}

TEST_F(DocumentMappingTest, RecordBytesSitAtTheirOffsets)
{
    set(QStringLiteral("txtNumFatt"), QStringLiteral("12/2026"));
    set(QStringLiteral("txtData"), QStringLiteral("12/12/2026"));
    set(QStringLiteral("txtCliente"), QStringLiteral(" Città Srl "));
    set(QStringLiteral("txtProvCliente"), QStringLiteral("RM"));
    set(QStringLiteral("memVeicolo"), QStringLiteral("Magazzino"));
    set(QStringLiteral("memTarga"), QStringLiteral("3"));
    set(QStringLiteral("txtQuant01"), QStringLiteral("2"));
    set(QStringLiteral("txtQuant30"), QStringLiteral("7"));
    set(QStringLiteral("txtCodice30"), QStringLiteral("C30"));
    set(QStringLiteral("txtDesc30"), QString(60, u'd')); // cut to 55 by the record
    set(QStringLiteral("txtPrezzo30"), QStringLiteral("1,50"));
    set(QStringLiteral("txtPercSconto30"), QStringLiteral("5"));
    set(QStringLiteral("txtImporto30"), QStringLiteral("9,98"));
    ed->check(QStringLiteral("chkEs30"))->setChecked(true);
    set(QStringLiteral("txtTotImponibile"), QStringLiteral("1,00"));
    set(QStringLiteral("txtPercIva"), QStringLiteral("22"));
    set(QStringLiteral("txtTotFattura"), QStringLiteral("2,00"));
    set(QStringLiteral("txtNote"), QStringLiteral("nota"));
    ed->check(QStringLiteral("chkSaldata"))->setChecked(true);

    const QByteArray b = DocumentMapping::store(ed, Layouts::document()).bytes();
    // Elements of a repeated field follow each other at full capacity: Quant takes a length byte
    // and six characters, so row 30 is at 1086 + 29 * 7 = 1289. The exempt flags take 3 bytes
    // each, so row 30 is at 4476 + 29 * 3 = 4563.
    const struct {
        int offset;
        QString text;
    } fields[] = {{0, "12/2026"},     {31, "12/12/2026"}, {385, "Città Srl"}, {551, "RM"},
                  {820, "Magazzino"}, {1055, "3"},        {1086, "2"},        {1289, "7"},
                  {1905, "C30"},      {3925, "1,50"},     {4139, "5"},        {4465, "9,98"},
                  {4566, "1,00"},     {4577, "22"},       {4621, "2,00"},     {4632, "nota"},
                  {4883, "Sì"},       {4563, "Sì"},       {4476, "No"}};
    // Compares the length byte and the text, not the bytes after them. This counts on one byte per
    // character: "Città Srl" is a 9 at 385 and nine bytes from 386.
    for (const auto &f : fields)
        EXPECT_EQ(b.mid(f.offset, 1 + int(f.text.size())), char(f.text.size()) + cp(f.text))
            << f.offset;
    EXPECT_EQ(byteAt(b, 3550), 55);
    EXPECT_EQ(b.mid(3551, 55), QByteArray(55, 'd'));
    // Spelled out in bytes, without the cp() helper: length 2, then S and ì as 53 and EC. An
    // unticked box is stored as the text "No", not as an empty field.
    EXPECT_EQ(b.mid(4883, 3), QByteArray::fromHex("0253EC"));
    EXPECT_EQ(b.mid(4476, 3), QByteArray::fromHex("024E6F"));
}

TEST_F(DocumentMappingTest, FlagThatIsNeitherYesNorNoLeavesTheBox)
{
    Record rec(Layouts::document());
    rec.setText(QStringLiteral("Saldata"), QString());
    // Ticked beforehand, so a load that took the empty flag for "No" would show.
    ed->check(QStringLiteral("chkSaldata"))->setChecked(true);
    DocumentMapping::load(rec, ed);
    EXPECT_TRUE(ed->check(QStringLiteral("chkSaldata"))->isChecked());
}

TEST_F(DocumentMappingTest, ADocumentChosenFromTheArchiveShowsWithItsPosition)
{
    RecordFile file(folder.file(QStringLiteral("2026.fat")), Layouts::document());
    ASSERT_TRUE(file.open());
    for (const char *name : {"Uno", "Due", "Tre"}) {
        Record r(Layouts::document());
        r.setText(QStringLiteral("Cliente"), QString::fromLatin1(name));
        file.append(r);
    }
    file.close();
    // Three records of 4886 bytes and nothing else: 3 * 4886 = 14658.
    EXPECT_EQ(folder.read(QStringLiteral("2026.fat")).size(), 14658);
    const QString path = folder.file(QStringLiteral("2026.fat"));
    ArchiveCursor cursor(path, Layouts::document());
    // Positions count from 1, so 2 is the second record appended, "Due".
    ASSERT_EQ(cursor.read(2), ArchiveCursor::Outcome::Loaded);
    EXPECT_TRUE(ed->loadChosen(cursor.record(), 2));
    EXPECT_EQ(text(QStringLiteral("txtCliente")), QStringLiteral("Due"));
    EXPECT_EQ(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    // Filling the controls from a record does not count as a change to the document.
    EXPECT_FALSE(ed->isChanged());
}
