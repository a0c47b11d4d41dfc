#include "PowerCuts.h"
#include "TestSupport.h"
#include "Waits.h"
#include "common/core/Layouts.h"
#include "common/core/ListLine.h"
#include "common/core/RecordFile.h"
#include "common/core/RecordJournal.h"
#include "common/core/SearchRule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct LayoutCase {
    const RecordLayout *layout;
    int size;
    int fields; // -1: not given by its archive
    int strings;
    // A few fields and their offsets (element 1 unless given)
    QList<std::tuple<QString, int, int>> offsets;
};

QList<LayoutCase> layoutCases()
{
    using T = std::tuple<QString, int, int>;
    return {
        {&Layouts::customer(),
         3478,
         39,
         39,
         {T{"Cliente", 1, 0}, T{"ProvNasc", 1, 133}, T{"Estremi", 1, 300}, T{"Iban", 1, 817},
          T{"DataScade", 1, 1703}, T{"Ricontatta", 1, 1969}, T{"Desc03", 1, 3227}}},
        {&Layouts::supplier(),
         3643,
         30,
         30,
         {T{"Titolare", 1, 51}, T{"Pagamento", 1, 334}, T{"Iban", 1, 851}, T{"Ricontatta", 1, 2134},
          T{"Desc03", 1, 3392}}},
        {&Layouts::warehouse(),
         4874,
         32,
         32,
         {T{"Costo", 1, 1639}, T{"PercIva", 1, 2189}, T{"Giacenza", 1, 2459}, T{"Consumo", 1, 2491},
          T{"Onde", 1, 2584}, T{"Cartella", 1, 4372}, T{"CartellaDesc", 1, 4623}}},
        {&Layouts::document(),
         4886,
         -1,
         246,
         {T{"Data", 1, 31}, T{"Iban", 1, 769}, T{"Veicolo", 1, 820}, T{"Targa", 1, 1055},
          T{"Quant", 1, 1086}, T{"Quant", 30, 1289}, T{"Codice", 30, 1905}, T{"Desc", 30, 3550},
          T{"Prezzo", 30, 3925}, T{"PercSconto", 30, 4139}, T{"Importo", 30, 4465},
          T{"Es", 30, 4563}, T{"TotImponibile", 1, 4566}, T{"PercIva", 1, 4577}, T{"Note", 1, 4632},
          T{"Saldata", 1, 4883}}},
        {&Layouts::ddt(),
         4957,
         -1,
         247,
         {T{"Iban", 1, 769}, T{"Vettore", 1, 820}, T{"OraConsegna", 1, 1075}, T{"Porto", 1, 1126},
          T{"Quant", 1, 1157}, T{"Codice", 1, 1367}, T{"Desc", 1, 1997}, T{"Prezzo", 1, 3677},
          T{"PercSconto", 1, 4007}, T{"Importo", 1, 4217}, T{"Es", 1, 4547},
          T{"TotImponibile", 1, 4637}, T{"TotFattura", 1, 4692}, T{"Note", 1, 4703},
          T{"Consegnato", 1, 4954}}},
        {&Layouts::workSheet(),
         4347,
         37,
         37,
         {T{"Cliente", 1, 710}, T{"OraAccetta", 1, 1081}, T{"TotFattura", 1, 2797},
          T{"Garanzia", 1, 2835}, T{"Riconsegnato", 1, 2838}, T{"Desc03", 1, 4096}}},
        {&Layouts::contract(),
         3996,
         48,
         48,
         {T{"Data", 1, 31}, T{"Via", 1, 233}, T{"QualitaCli", 1, 739}, T{"ImpCanone", 1, 1455},
          T{"OpInc04", 1, 1885}, T{"OpEsc01", 1, 2006}, T{"File01", 1, 2490},
          T{"Desc03", 1, 3745}}},
        {&Layouts::schedule(),
         1828,
         25,
         25,
         {T{"Mese", 1, 3}, T{"Anno", 1, 14}, T{"Ora", 1, 36}, T{"Officina", 1, 1353},
          T{"Costo", 1, 1504}, T{"DaConfermare", 1, 1822}, T{"Effettuata", 1, 1825}}},
    };
}

} // namespace

TEST(Layouts, SizesCountsAndOffsetsOfAWrittenRecord)
{
    for (const auto &c : layoutCases()) {
        const RecordLayout &l = *c.layout;
        SCOPED_TRACE(l.archiveName().toStdString());
        EXPECT_EQ(l.size(), c.size);
        if (c.fields > 0)
            EXPECT_EQ(l.fieldCount(), c.fields);
        EXPECT_EQ(l.stringCount(), c.strings);
        // Write a marker text into each named field and find it at the offset in the bytes.
        Record rec(l);
        for (const auto &[name, element, offset] : c.offsets) {
            const int f = l.indexOf(name);
            ASSERT_GE(f, 0) << name.toStdString();
            EXPECT_EQ(l.offset(f, element), offset) << name.toStdString();
            rec.setText(f, QStringLiteral("X"), element);
            EXPECT_EQ(rec.bytes().mid(offset, 2), QByteArray("\x01X", 2)) << name.toStdString();
        }
        EXPECT_EQ(rec.bytes().size(), c.size);
    }
}

TEST(Fields, TrimCutAndEncode)
{
    Record rec(Layouts::customer());
    rec.setText(QStringLiteral("Cliente"), QStringLiteral("  Rossi Mario  "));
    EXPECT_EQ(rec.bytes().mid(0, 12), QByteArray("\x0bRossi Mario"));
    rec.setText(QStringLiteral("Sesso"), QStringLiteral("MF"));
    EXPECT_EQ(rec.bytes().mid(136, 2), QByteArray("\x01M"));
    rec.setText(QStringLiteral("Note"), QStringLiteral("Prezzo 5 € più"));
    const int note = Layouts::customer().offset(QStringLiteral("Note"));
    EXPECT_EQ(rec.bytes().mid(note, 15), QByteArray("\x0ePrezzo 5 \x80 pi\xF9"));
    EXPECT_EQ(rec.text(QStringLiteral("Note")), QStringLiteral("Prezzo 5 € più"));
    // 60 characters into a 50 field keeps the first 50.
    rec.setText(QStringLiteral("Cliente"), QString(60, u'a'));
    EXPECT_EQ(uchar(rec.bytes().at(0)), 50);
    EXPECT_EQ(rec.text(QStringLiteral("Cliente")), QString(50, u'a'));
    // An emoji is one character: one '?', and the cut counts it once.
    rec.setText(QStringLiteral("Sesso"), QString::fromUtf8("\xF0\x9F\x98\x80"
                                                           "F"));
    EXPECT_EQ(rec.bytes().mid(136, 2), QByteArray("\x01?"));
    rec.setText(QStringLiteral("Cliente"), QString::fromUtf8("Bar \xF0\x9F\x8D\xBA Sport"));
    EXPECT_EQ(rec.text(QStringLiteral("Cliente")), QStringLiteral("Bar ? Sport"));
}

TEST(Fields, AllBytesRoundTripThroughAField)
{
    Record rec(Layouts::customer());
    const int f = Layouts::customer().indexOf(QStringLiteral("Estremi"));
    QByteArray raw;
    for (int b = 0x21; b < 256; ++b) // blanks and controls at the ends would be trimmed
        raw.append(char(b));
    raw.prepend('A').append('Z');
    ASSERT_LE(raw.size(), 250);
    char *at = rec.bytes().data() + Layouts::customer().offset(f);
    at[0] = char(raw.size());
    memcpy(at + 1, raw.constData(), size_t(raw.size()));
    const QString text = rec.text(f);
    Record again(Layouts::customer());
    again.setText(f, text);
    EXPECT_EQ(again.bytes().mid(Layouts::customer().offset(f), raw.size() + 1),
              rec.bytes().mid(Layouts::customer().offset(f), raw.size() + 1));
}

TEST(Fields, FlagsAndCorruptLength)
{
    Record rec(Layouts::customer());
    rec.setFlag(QStringLiteral("Ricontatta"), true);
    EXPECT_EQ(rec.bytes().mid(1969, 3), QByteArray("\x02S\xEC"));
    EXPECT_EQ(rec.flag(QStringLiteral("Ricontatta")), true);
    rec.setFlag(QStringLiteral("Ricontatta"), false);
    EXPECT_EQ(rec.bytes().mid(1969, 3), QByteArray("\x02No"));
    EXPECT_EQ(rec.flag(QStringLiteral("Ricontatta")), false);
    rec.setText(QStringLiteral("Ricontatta"), QStringLiteral("Si"));
    EXPECT_FALSE(rec.flag(QStringLiteral("Ricontatta")).has_value());
    // A length byte above the capacity reads as the capacity.
    rec.bytes()[136] = char(200);
    rec.bytes()[137] = 'F';
    EXPECT_EQ(rec.text(QStringLiteral("Sesso")), QStringLiteral("F"));
}

TEST(RecordFile, MissingFileIsCreatedEmptyByAReader)
{
    TestFolder dir;
    RecordFile file(dir.file(QStringLiteral("Clienti.pro")), Layouts::customer());
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.count(), 0);
    file.close();
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("Clienti.pro"))));
    EXPECT_EQ(dir.read(QStringLiteral("Clienti.pro")).size(), 0);
}

TEST(RecordFile, AppendOverwriteCountAndRead)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("2026.fat"));
    RecordFile file(path, Layouts::document());
    ASSERT_TRUE(file.open());
    for (const char *n : {"1", "2", "3"}) {
        Record r(Layouts::document());
        r.setText(QStringLiteral("NumFatt"), QString::fromLatin1(n));
        EXPECT_GT(file.append(r), 0);
    }
    EXPECT_EQ(file.count(), 3);
    Record r(Layouts::document());
    r.setText(QStringLiteral("NumFatt"), QStringLiteral("2bis"));
    ASSERT_TRUE(file.write(2, r));
    file.close();
    const QByteArray bytes = dir.read(QStringLiteral("2026.fat"));
    ASSERT_EQ(bytes.size(), 14658);
    EXPECT_EQ(bytes.mid(4886, 5), QByteArray("\x04"
                                             "2bis"));
    RecordFile again(path, Layouts::document());
    Record got(Layouts::document());
    ASSERT_TRUE(again.read(3, got));
    EXPECT_EQ(got.text(QStringLiteral("NumFatt")), QStringLiteral("3"));
    EXPECT_FALSE(again.read(4, got));
    QByteArray all;
    ASSERT_TRUE(again.readAll(all));
    EXPECT_EQ(all, bytes);
}

TEST(RecordFile, PartialTrailingRecordIsIgnored)
{
    TestFolder dir;
    dir.write(QStringLiteral("Fornitori.pro"), QByteArray(3643 * 2 + 100, 'x'));
    RecordFile file(dir.file(QStringLiteral("Fornitori.pro")), Layouts::supplier());
    ASSERT_TRUE(file.open());
    EXPECT_EQ(file.count(), 2);
    QByteArray all;
    ASSERT_TRUE(file.readAll(all));
    EXPECT_EQ(all.size(), 3643 * 2);
}

// Ranges of records read by position, from several threads at once on one open file: each
// gets its own records; a range reaching past the last whole record (into a trailing fragment or
// beyond) and a file not open give nothing; the file's own reads are not moved.
TEST(RecordFile, RangesAreReadByPositionFromSeveralThreads)
{
    TestFolder dir;
    constexpr int kSize = 3643; // a supplier record
    QByteArray bytes;
    for (int i = 0; i < 40 * kSize; ++i)
        bytes += char((i / kSize * 31 + i) % 251);
    dir.write(QStringLiteral("Fornitori.pro"), bytes + QByteArray(100, 'x'));
    RecordFile file(dir.file(QStringLiteral("Fornitori.pro")), Layouts::supplier());
    QByteArray out(kSize, '\0');
    EXPECT_FALSE(file.readRange(1, 1, out.data())); // not open yet
    ASSERT_TRUE(file.open());

    struct Case {
        int first;
        int count;
        bool ok;
    };
    const Case cases[] = {{1, 1, true},   {1, 40, true},  {40, 1, true},   {17, 5, true},
                          {3, 0, true},   {40, 2, false}, {41, 1, false},  {0, 1, false},
                          {-3, 2, false}, {25, 16, true}, {25, 17, false}, {1, 41, false}};
    for (const Case &c : cases) {
        QByteArray got(qsizetype(std::max(c.count, 1)) * kSize, '\0');
        EXPECT_EQ(file.readRange(c.first, c.count, got.data()), c.ok) << c.first << "+" << c.count;
        if (c.ok)
            EXPECT_EQ(got.left(qsizetype(c.count) * kSize),
                      bytes.mid(qsizetype(c.first - 1) * kSize, qsizetype(c.count) * kSize));
    }

    const Deadline deadline("reading side by side");
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            QByteArray got(3 * kSize, '\0');
            for (int round = 0; round < 200; ++round) {
                const int first = 1 + (t * 7 + round * 13) % 38;
                if (!file.readRange(first, 3, got.data()) ||
                    got != bytes.mid(qsizetype(first - 1) * kSize, 3 * kSize))
                    ++wrong;
            }
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
    Record second(Layouts::supplier());
    ASSERT_TRUE(file.read(2, second));
    EXPECT_EQ(second.bytes(), bytes.mid(kSize, kSize));
}

TEST(RecordFile, UnopenablePathIsNeverEmptiedNorReplaced)
{
    TestFolder dir;
    QDir(dir.path()).mkdir(QStringLiteral("Clienti.pro"));
    RecordFile file(dir.file(QStringLiteral("Clienti.pro")), Layouts::customer());
    EXPECT_FALSE(file.open());
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("Clienti.pro"))).isDir());

    // A read-only existing archive keeps its bytes.
    dir.write(QStringLiteral("Magazzino.pro"), QByteArray(4874, 'm'));
    QFile::setPermissions(dir.file(QStringLiteral("Magazzino.pro")), QFileDevice::ReadOwner);
    RecordFile ro(dir.file(QStringLiteral("Magazzino.pro")), Layouts::warehouse());
    if (!ro.open()) // root can open it anyway
        EXPECT_EQ(dir.read(QStringLiteral("Magazzino.pro")), QByteArray(4874, 'm'));
    ro.close();
    EXPECT_EQ(dir.read(QStringLiteral("Magazzino.pro")), QByteArray(4874, 'm'));
    EXPECT_TRUE(kArchiveMessage.contains(QStringLiteral("archivio.\n\r\n\rAccertarsi")));
}

// A record that no longer fits (a size limit, a full disk) fails; the archive keeps its
// earlier records whole and no piece of the new one.
TEST(RecordFile, AppendCutShortFailsAndKeepsEarlierRecords)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("Clienti.pro"));
    const int size = Layouts::customer().size();
    {
        RecordFile file(path, Layouts::customer());
        for (const char *name : {"Rossi", "Bianchi"}) {
            Record r(Layouts::customer());
            r.setText(QStringLiteral("Cliente"), QString::fromLatin1(name));
            ASSERT_GT(file.append(r), 0);
        }
    }
    const QByteArray before = dir.read(QStringLiteral("Clienti.pro"));
    ASSERT_EQ(before.size(), 2 * size);
    {
        FileSizeLimit limit(2 * size + size / 2);
        RecordFile file(path, Layouts::customer());
        Record r(Layouts::customer());
        r.setText(QStringLiteral("Cliente"), QStringLiteral("Verdi"));
        EXPECT_EQ(file.append(r), 0);
        EXPECT_FALSE(file.errorString().isEmpty());
        // Overwriting an earlier record stays within the limit and still works.
        r.setText(QStringLiteral("Cliente"), QStringLiteral("Neri"));
        EXPECT_TRUE(file.write(1, r));
    }
    const QByteArray after = dir.read(QStringLiteral("Clienti.pro"));
    ASSERT_EQ(after.size(), 2 * size);
    EXPECT_EQ(after.mid(0, 5), QByteArray("\x04Neri"));
    EXPECT_EQ(after.mid(size), before.mid(size));
}

// Two processes appending to one archive, each command opening and closing the file as the
// windows do: every record lands once.
TEST(RecordFile, TwoProcessesAppendingLoseNothing)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("2026.fat"));
    constexpr int kEach = 400;
    auto appendAll = [&](char who) {
        for (int i = 0; i < kEach; ++i) {
            RecordFile file(path, Layouts::document());
            Record r(Layouts::document());
            r.setText(QStringLiteral("NumFatt"), QString(QChar(who)) + QString::number(i));
            if (file.append(r) == 0)
                return false;
        }
        return true;
    };
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0)
            _exit(appendAll(char('A' + c)) ? 0 : 1);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    RecordFile file(path, Layouts::document());
    QByteArray all;
    ASSERT_TRUE(file.readAll(all));
    ASSERT_EQ(file.count(), 2 * kEach);
    QSet<QString> numbers;
    for (int k = 1; k <= file.count(); ++k) {
        Record r(Layouts::document());
        ASSERT_TRUE(file.read(k, r));
        numbers.insert(r.text(QStringLiteral("NumFatt")));
    }
    EXPECT_EQ(numbers.size(), 2 * kEach);
    EXPECT_EQ(file.count() * qint64(Layouts::document().size()), QFileInfo(path).size());
}

// A field name the layout lacks is a fault of the program, stopped in every build wherever the
// name is used: reading, writing, list lines and search criteria.
TEST(FieldsDeathTest, ANameNotInItsLayoutStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Record rec(Layouts::customer());
    EXPECT_DEATH(rec.text(QStringLiteral("Clienti")), "Clienti.*not in the layout");
    EXPECT_DEATH(rec.setText(QStringLiteral("Nome"), QStringLiteral("x")), "Nome");
    EXPECT_DEATH(Layouts::customer().offset(QStringLiteral("Nota")), "Nota");
    EXPECT_DEATH(
        ListLineLayout(Layouts::customer(), {LinePiece::column(QStringLiteral("Ditta"), 5)}),
        "Ditta");
    EXPECT_DEATH(SearchRule(Layouts::customer(), {{QStringLiteral("Marche"), QStringLiteral("a")}}),
                 "Marche");
}

namespace {

// A journal as the previous version left it: "QVJ1", the record size and the record's offset
// (little-endian), the old record, then the FNV-1a sum of all that.
QByteArray journalBytes(qint64 at, const QByteArray &old)
{
    QByteArray j("QVJ1");
    for (int i = 0; i < 4; ++i)
        j += char((old.size() >> (8 * i)) & 0xFF);
    for (int i = 0; i < 8; ++i)
        j += char((at >> (8 * i)) & 0xFF);
    j += old;
    quint64 h = 14695981039346656037ull;
    for (char c : j) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    for (int i = 0; i < 8; ++i)
        j += char((h >> (8 * i)) & 0xFF);
    return j;
}

QByteArray customerNamed(const char *name)
{
    Record r(Layouts::customer());
    r.setText(QStringLiteral("Cliente"), QString::fromLatin1(name));
    return r.bytes();
}

} // namespace

// A new archive is its user's alone, and so is the journal of an overwrite; a done overwrite
// leaves no journal behind and the archive's bytes are exactly the records.
TEST(RecordFile, ANewArchiveIsOwnerOnlyAndAnOverwriteLeavesNoJournal)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("Clienti.pro"));
    RecordFile file(path, Layouts::customer());
    ASSERT_TRUE(file.open());
    EXPECT_EQ(QFileInfo(path).permissions() & 0x7777,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser);
    ASSERT_EQ(file.append(Record(Layouts::customer(), customerNamed("Rossi"))), 1);
    ASSERT_TRUE(file.write(1, Record(Layouts::customer(), customerNamed("Bianchi"))));
    file.close();
    EXPECT_FALSE(QFile::exists(RecordFile::journalPath(path)));
    EXPECT_EQ(dir.read(QStringLiteral("Clienti.pro")), customerNamed("Bianchi"));
}

namespace {

// Every kind of archive the program keeps, under one of its names.
QList<std::pair<const RecordLayout *, QString>> archiveKinds()
{
    return {{&Layouts::customer(), QStringLiteral("Clienti.pro")},
            {&Layouts::supplier(), QStringLiteral("Fornitori.pro")},
            {&Layouts::warehouse(), QStringLiteral("Magazzino.pro")},
            {&Layouts::document(), QStringLiteral("2026.fat")},
            {&Layouts::document(), QStringLiteral("2026.pre")},
            {&Layouts::ddt(), QStringLiteral("2026.ddt")},
            {&Layouts::workSheet(), QStringLiteral("2026.lav")},
            {&Layouts::contract(), QStringLiteral("Contratti.pro")},
            {&Layouts::schedule(), QStringLiteral("2026.sca")}};
}

// A record of `size` bytes none of which is zero, told apart from another by `mark` at every
// byte.
QByteArray filled(int size, char mark)
{
    QByteArray r(size, mark);
    for (int i = 0; i < size; i += 7)
        r[i] = char(mark + 1);
    return r;
}

QString lossName(PowerCuts::Loss loss)
{
    const char *names[] = {"nothing lost", "all unsynced lost", "first page old/zero",
                           "only the first page"};
    return QString::fromLatin1(names[int(loss)]);
}

} // namespace

// For every kind of archive, an append and an overwrite are cut by a power cut before each of
// their steps (writes, syncs, cuts, removals, folder syncs) and after the last, with what was
// not synced lost in every way (all, none, the first page old or zero, only the first page).
// At the next open the archive is, byte for byte, as before the save or as after it: never a
// record mixed or zero-headed, never one counted that is not whole, and after a save reported
// done always the new one.
TEST(RecordFile, APowerCutAtAnyStepOfASaveLeavesTheOldOrTheNewRecordsWhole)
{
    for (const auto &[layout, name] : archiveKinds()) {
        for (const bool append : {true, false}) {
            SCOPED_TRACE(
                (name + (append ? QStringLiteral(" append") : QStringLiteral(" overwrite")))
                    .toStdString());
            TestFolder dir;
            const int size = layout->size();
            const QByteArray before = filled(size, 'A') + filled(size, 'B');
            const QByteArray newer = filled(size, 'n');
            const QByteArray after = append ? before + newer : before.left(size) + newer;
            dir.write(name, before);
            PowerCuts power(dir.path());
            {
                RecordFile file(dir.file(name), *layout);
                const Record rec(*layout, newer);
                ASSERT_TRUE(append ? file.append(rec) == 3 : file.write(2, rec));
            }
            power.cutNow(QStringLiteral("done"));
            ASSERT_GE(power.cuts.size(), 4 * 8);
            int takenBack = 0;
            for (const PowerCuts::Cut &cut : power.cuts) {
                SCOPED_TRACE((cut.step + u' ' + lossName(cut.loss)).toStdString());
                const QString path = cut.folder + name;
                QFile found(path);
                ASSERT_TRUE(found.open(QIODevice::ReadOnly));
                const QByteArray left = found.readAll();
                found.close();
                RecordFile next(path, *layout);
                ASSERT_TRUE(next.open());
                const int count = next.count();
                next.close();
                QFile again(path);
                ASSERT_TRUE(again.open(QIODevice::ReadOnly));
                const QByteArray got = again.readAll();
                if (cut.step == QStringLiteral("done"))
                    EXPECT_EQ(got, after);
                else
                    EXPECT_TRUE(got == before || got == after) << "count " << count;
                EXPECT_EQ(count * qint64(size), got.size());
                takenBack += got != left;
                EXPECT_FALSE(QFile::exists(RecordFile::journalPath(path)));
            }
            // Some cuts left a write begun (in part or whole): its journal took it back.
            EXPECT_GT(takenBack, 0);
        }
    }
}

namespace {

// One save of a record 'n' into an archive, as the tests of errors below make it.
struct SaveKind {
    const char *what;
    bool append;
    QByteArray before, after; // the archive's bytes
};

QList<SaveKind> saveKinds(int size)
{
    const QByteArray a = filled(size, 'A'), b = filled(size, 'B'), n = filled(size, 'n');
    return {{"append", true, a + b, a + b + n},
            {"append after a fragment", true, a + b + filled(size, 'C').left(size / 2), a + b + n},
            {"append to a new archive", true, QByteArray(), n},
            {"overwrite", false, a + b, a + n}};
}

bool save(const QString &path, const RecordLayout &layout, const SaveKind &kind)
{
    RecordFile file(path, layout);
    const Record rec(layout, filled(layout.size(), 'n'));
    if (kind.append)
        return file.append(rec) == int(kind.after.size() / layout.size());
    return file.write(2, rec);
}

// The archive at path as the next start finds it: opened (any journal applied), then read; no
// journal is left.
QByteArray reopened(const QString &path, const RecordLayout &layout)
{
    RecordFile next(path, layout);
    EXPECT_TRUE(next.open());
    next.close();
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QFileInfo::exists(RecordFile::journalPath(path)));
    return f.readAll();
}

// Whether `got` holds the records of `want`: the same bytes (a fragment that `want` ends with
// may be gone).
bool holds(const QByteArray &got, const QByteArray &want, int size)
{
    return got == want || got == want.left(want.size() / size * size);
}

// Runs the save with the steps `failing` failing with an I/O error, and checks that the archive
// agrees with what the save reported: in the program folder opened again, and after a power
// cut right after it was told (with `everyCut`, whatever was not synced lost in every way, and
// a power cut at any step on the way leaving the old or the new records whole; otherwise
// with all or nothing of it lost). A failed save made again stores the record once. The steps
// the save took.
QStringList saveWithErrors(const RecordLayout &layout, const QString &name, const SaveKind &kind,
                           const QSet<int> &failing, bool everyCut, bool *told = nullptr)
{
    const int size = layout.size();
    TestFolder dir;
    if (!kind.before.isEmpty())
        dir.write(name, kind.before);
    PowerCuts power(dir.path());
    power.cutsEveryStep = everyCut;
    power.failing = failing;
    const bool saved = save(dir.file(name), layout, kind);
    if (told)
        *told = saved;
    EXPECT_EQ(power.failed.size(), failing.size()) << "each error was met";
    power.cutNow(QStringLiteral("told"));
    FileWrite::setStepWatcher(nullptr);
    QStringList marked = power.steps;
    for (int n : failing)
        if (n <= marked.size())
            marked[n - 1] += u'!';
    SCOPED_TRACE(marked.join(u',').toStdString());
    const QByteArray held = saved ? kind.after : kind.before;
    if (failing.size() < 2)
        EXPECT_EQ(saved, failing.isEmpty()) << "a save that meets one error fails";
    // Whatever the save reported, a restart finds it in the archive.
    const QByteArray restarted = reopened(dir.file(name), layout);
    EXPECT_TRUE(holds(restarted, held, size)) << (saved ? "told saved, " : "told failed, ")
                                              << restarted.size() / size << " records found";

    QStringList folders{dir.path()};
    for (const PowerCuts::Cut &cut : power.cuts) {
        if (!everyCut && (cut.step != QStringLiteral("told") ||
                          (cut.loss != PowerCuts::Loss::None && cut.loss != PowerCuts::Loss::All)))
            continue;
        SCOPED_TRACE((cut.step + u' ' + lossName(cut.loss)).toStdString());
        const QByteArray got = reopened(cut.folder + name, layout);
        if (cut.step == QStringLiteral("told")) {
            EXPECT_TRUE(holds(got, held, size));
            folders << cut.folder;
        } else {
            EXPECT_TRUE(holds(got, kind.before, size) || got == kind.after);
        }
    }
    for (const QString &folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        if (saved)
            continue;
        // The same save again, without errors: the record is stored once.
        EXPECT_TRUE(save(folder + name, layout, kind));
        const QByteArray again = reopened(folder + name, layout);
        EXPECT_TRUE(again == kind.after)
            << "saved again, " << again.size() / size << " records found";
    }
    return power.steps;
}

} // namespace

// An error, not a power cut, at any step of a save: a write (which leaves half of its bytes), a
// sync, a cut, the journal's removal, a folder's open or sync. The save reports a failure, and the
// archive agrees: after a restart it holds the records it had, so that saving again stores the
// record once (an append adds one record, not two; an overwrite leaves the new record). A
// power cut on the way, while the failed write is taken back, leaves old or new records whole.
TEST(RecordFile, AnErrorAtAnyStepOfASaveLeavesTheArchiveAsTheSaveTells)
{
    for (const auto &[layout, name] :
         {std::pair{&Layouts::customer(), QStringLiteral("Clienti.pro")},
          std::pair{&Layouts::document(), QStringLiteral("2026.fat")}}) {
        for (const SaveKind &kind : saveKinds(layout->size())) {
            SCOPED_TRACE((name + u' ' + QString::fromLatin1(kind.what)).toStdString());
            const QStringList steps = saveWithErrors(*layout, name, kind, {}, false);
            ASSERT_GE(steps.size(), 5);
            for (int first = 1; first <= steps.size(); ++first) {
                SCOPED_TRACE(("error at " + steps.at(first - 1)).toStdString());
                saveWithErrors(*layout, name, kind, {first}, true);
            }
        }
    }
}

// Up to three calls of a save fail, each once with an I/O error, the disk working again
// afterwards: every set of one, two or three among all the calls the save then makes (the
// journal's write and sync, the record's write and sync, the journal's removal, the folder's
// open and sync, and every call of taking the write back). Whatever the save reports, success
// or failure, a restart finds the same in the archive, and so does a power cut right after it
// was told; a failed save made again stores the record once (an invoice appended after a
// failure is there once, not twice).
TEST(RecordFile, UpToThreeErrorsInASaveLeaveTheArchiveAsTheSaveTells)
{
    const RecordLayout &layout = Layouts::document();
    const QString name = QStringLiteral("2026.fat");
    for (const SaveKind &kind : saveKinds(layout.size())) {
        SCOPED_TRACE(kind.what);
        int runs = 0;
        // Every step after the last of `failing` fails in turn, added to `failing`.
        std::function<void(const QSet<int> &, int, const QStringList &)> addError =
            [&](const QSet<int> &failing, int last, const QStringList &steps) {
                for (int next = last + 1; next <= steps.size(); ++next) {
                    QSet<int> more = failing;
                    more.insert(next);
                    ++runs;
                    const QStringList taken = saveWithErrors(layout, name, kind, more, false);
                    if (more.size() < 3)
                        addError(more, next, taken);
                }
            };
        addError({}, 0, saveWithErrors(layout, name, kind, {}, false));
        EXPECT_GT(runs, 60); // sets of one, two and three errors
    }
}

// The folder's sync after the journal's removal fails, and then every write of the journal
// made to take the save back: it is tried three times, then given up. An append is cut back
// all the same and reported failed; an overwrite, not written over without a journal, stays
// and is reported done, the journal being gone for sure. Either way a restart, and a power cut
// right after the message, find what the save reported.
TEST(RecordFile, AJournalThatCannotBeWrittenAgainLeavesTheArchiveAsTheSaveTells)
{
    const RecordLayout &layout = Layouts::document();
    const QString name = QStringLiteral("2026.fat");
    for (const SaveKind &kind : saveKinds(layout.size())) {
        SCOPED_TRACE(kind.what);
        const QStringList clean = saveWithErrors(layout, name, kind, {}, false);
        ASSERT_TRUE(clean.last().endsWith(QStringLiteral(" SyncFolder 2026.fat.jnl")));
        // Each run fails the journal's writes that the one before met.
        QSet<int> failing{int(clean.size())};
        bool saved = false;
        for (int round = 0; round < 10; ++round) {
            const QStringList steps = saveWithErrors(layout, name, kind, failing, false, &saved);
            QSet<int> more = failing;
            for (int n = clean.size() + 1; n <= steps.size(); ++n)
                if (steps.at(n - 1).endsWith(QStringLiteral(" Write 2026.fat.jnl")))
                    more.insert(n);
            if (more == failing)
                break;
            failing = more;
        }
        EXPECT_EQ(failing.size(), 4) << "the folder's sync, then three writes of the journal";
        EXPECT_EQ(saved, !kind.append);
    }
}

// A disk that stops syncing in the middle of a save: every sync and folder sync from one step
// on fails (from each sync step of the save in turn), while writes, cuts and removals still
// work. The save reports a failure and the archive agrees: at a restart, and after a power cut
// right after the failure was told (all that was not synced lost, or none of it), it holds the
// records it had. Made again on a disk that syncs, the save stores the record once.
TEST(RecordFile, ADiskThatStopsSyncingLeavesTheArchiveAsTheSaveTells)
{
    const RecordLayout &layout = Layouts::document();
    const QString name = QStringLiteral("2026.fat");
    const int size = layout.size();
    for (const SaveKind &kind : saveKinds(size)) {
        SCOPED_TRACE(kind.what);
        const QStringList steps = saveWithErrors(layout, name, kind, {}, false);
        for (int from = 1; from <= steps.size(); ++from) {
            if (!steps.at(from - 1).contains(QStringLiteral(" Sync")))
                continue;
            SCOPED_TRACE(("syncs fail from " + steps.at(from - 1)).toStdString());
            TestFolder dir;
            if (!kind.before.isEmpty())
                dir.write(name, kind.before);
            PowerCuts power(dir.path());
            power.syncsFailFrom = from;
            EXPECT_FALSE(save(dir.file(name), layout, kind));
            power.cutNow(QStringLiteral("told"));
            FileWrite::setStepWatcher(nullptr);
            QStringList folders{dir.path()};
            for (const PowerCuts::Cut &cut : power.cuts)
                if (cut.step == QStringLiteral("told") &&
                    (cut.loss == PowerCuts::Loss::None || cut.loss == PowerCuts::Loss::All))
                    folders << cut.folder;
            for (const QString &folder : folders) {
                SCOPED_TRACE(folder.toStdString());
                EXPECT_TRUE(holds(reopened(folder + name, layout), kind.before, size));
                EXPECT_TRUE(save(folder + name, layout, kind));
                EXPECT_EQ(reopened(folder + name, layout), kind.after);
            }
        }
    }
}

namespace {

// The journal a power cut leaves beside the archive `name` (records 'A' and 'B') just before
// the sync of an overwrite of record 2 with 'n' (the new record all written).
QByteArray cutJournal(const TestFolder &dir, const QString &name)
{
    const int size = Layouts::document().size();
    dir.write(name, filled(size, 'A') + filled(size, 'B'));
    PowerCuts power(dir.path());
    {
        RecordFile file(dir.file(name), Layouts::document());
        EXPECT_TRUE(file.write(2, Record(Layouts::document(), filled(size, 'n'))));
    }
    const auto cuts = power.at(QStringLiteral("Sync ") + name, PowerCuts::Loss::None);
    EXPECT_EQ(cuts.size(), 1);
    QFile journal(cuts.value(0).folder + name + QStringLiteral(".jnl"));
    EXPECT_TRUE(journal.open(QIODevice::ReadOnly));
    return journal.readAll();
}

} // namespace

// A whole journal applies only to its own archive and over the bytes of its own write. Beside
// the invoices, the journal of the quotes (same record size, and here the same bytes in
// place) changes nothing; beside an archive restored from a backup (another record in its
// place) neither; nor does the journal an older version left (it names no archive and no new
// record). Each is dropped, the archive left byte for byte. A journal cut short, zeroed or
// with a wrong sum was never complete: dropped too. Its own whole journal puts the old record
// back.
TEST(RecordFile, AJournalIsAppliedOnlyToItsArchiveAndOverItsOwnWrite)
{
    TestFolder dir;
    const int size = Layouts::document().size();
    const QByteArray journal = cutJournal(dir, QStringLiteral("2026.pre"));
    ASSERT_FALSE(journal.isEmpty());
    const QByteArray torn =
        filled(size, 'A') + filled(size, 'n').left(size / 2) + filled(size, 'B').mid(size / 2);
    const QByteArray oldFormat = journalBytes(size, filled(size, 'B'));
    QByteArray badSum = journal;
    badSum[30] = char(badSum[30] ^ 1);

    const struct {
        const char *what, *archive;
        QByteArray bytes, journal, expected;
    } cases[] = {
        {"its own", "2026.pre", torn, journal, filled(size, 'A') + filled(size, 'B')},
        {"the quotes' beside the invoices", "2026.fat", torn, journal, torn},
        {"a restored backup", "2026.pre", filled(size, 'A') + filled(size, 'r'), journal,
         filled(size, 'A') + filled(size, 'r')},
        {"an older version's", "2026.pre", torn, oldFormat, torn},
        {"cut short", "2026.pre", torn, journal.left(journal.size() - 3), torn},
        {"zeroed", "2026.pre", torn, QByteArray(journal.size(), '\0'), torn},
        {"wrong sum", "2026.pre", torn, badSum, torn},
        {"empty", "2026.pre", torn, QByteArray(), torn},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder next;
        const QString name = QString::fromLatin1(c.archive);
        next.write(name, c.bytes);
        next.write(name + QStringLiteral(".jnl"), c.journal);
        RecordFile file(next.file(name), Layouts::document());
        ASSERT_TRUE(file.open());
        file.close();
        EXPECT_EQ(next.read(name), c.expected);
        EXPECT_FALSE(QFile::exists(RecordFile::journalPath(next.file(name))));
    }
}

// A leftover journal whose old record is already in place is dropped without a write.
TEST(RecordFile, AJournalWhoseOldRecordIsInPlaceIsDroppedWithoutAWrite)
{
    TestFolder dir;
    const QByteArray journal = cutJournal(dir, QStringLiteral("2026.fat"));
    ASSERT_FALSE(journal.isEmpty());
    const int size = Layouts::document().size();
    TestFolder next;
    next.write(QStringLiteral("2026.fat"), filled(size, 'A') + filled(size, 'B'));
    next.write(QStringLiteral("2026.fat.jnl"), journal);
    struct Writes : FileWrite::StepWatcher {
        QStringList steps;
        void before(FileWrite::Step step, const QString &path) override
        {
            if (step == FileWrite::Step::Write || step == FileWrite::Step::Cut)
                steps << path;
        }
    } writes;
    FileWrite::setStepWatcher(&writes);
    RecordFile file(next.file(QStringLiteral("2026.fat")), Layouts::document());
    EXPECT_TRUE(file.open());
    FileWrite::setStepWatcher(nullptr);
    EXPECT_EQ(writes.steps, QStringList());
    EXPECT_FALSE(QFile::exists(next.file(QStringLiteral("2026.fat.jnl"))));
    EXPECT_EQ(next.read(QStringLiteral("2026.fat")), filled(size, 'A') + filled(size, 'B'));
}

namespace {

// While it lives, every file descriptor the process may have but `left` (0 or 1) is taken
// (its limit lowered to at most 256): with one left, the next file opened takes it, and the
// one after that fails (EMFILE), as in a program that has run out of descriptors.
class DescriptorsLeft
{
public:
    explicit DescriptorsLeft(int left)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_limit);
        rlimit low = m_limit;
        low.rlim_cur = std::min<rlim_t>(m_limit.rlim_cur, 256);
        ::setrlimit(RLIMIT_NOFILE, &low);
        for (int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC); fd >= 0;
             fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0))
            m_held.push_back(fd);
        EXPECT_FALSE(m_held.empty());
        if (!m_held.empty() && left > 0) {
            ::close(m_held.back());
            m_held.pop_back();
        }
    }
    ~DescriptorsLeft()
    {
        for (int fd : m_held)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &m_limit);
    }
    DescriptorsLeft(const DescriptorsLeft &) = delete;
    DescriptorsLeft &operator=(const DescriptorsLeft &) = delete;

private:
    rlimit m_limit{};
    std::vector<int> m_held;
};

} // namespace

// The journal of a failed save that could not be taken back (an overwrite left torn, an append
// left whole) is applied by the next open that reads it. An open that cannot read it (here no
// descriptor is left to open it; a disk error alike) fails, the journal and the archive left
// byte for byte, instead of dropping the journal unread: the write it covers was reported
// failed, and would stay in the archive (a torn record; an invoice that the next Salva stores
// a second time). The next open that reads the journal takes the write back.
TEST(RecordFile, AJournalTheOpenCannotReadStaysForTheNextOpen)
{
    const int size = Layouts::document().size();
    const QByteArray a = filled(size, 'A'), b = filled(size, 'B'), n = filled(size, 'n');
    RecordJournal overwrite;
    overwrite.archiveName = "2026.fat";
    overwrite.at = size;
    overwrite.oldRecord = b;
    overwrite.newRecord = n;
    RecordJournal append;
    append.kind = RecordJournal::Kind::Append;
    append.archiveName = "2026.fat";
    append.at = 2 * size;
    append.newRecord = n;
    const struct {
        const char *what;
        QByteArray archive;
        const RecordJournal &journal;
    } cases[] = {
        {"an overwrite left torn", a + n.left(size / 2) + b.mid(size / 2), overwrite},
        {"an append left whole", a + b + n, append},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        const QString path = dir.file(QStringLiteral("2026.fat"));
        dir.write(QStringLiteral("2026.fat"), c.archive);
        dir.write(QStringLiteral("2026.fat.jnl"), c.journal.bytes());
        {
            DescriptorsLeft spare(1);
            RecordFile file(path, Layouts::document());
            EXPECT_FALSE(file.open());
            EXPECT_TRUE(file.errorString().contains(RecordFile::journalPath(path)))
                << qPrintable(file.errorString());
        }
        EXPECT_EQ(dir.read(QStringLiteral("2026.fat")), c.archive);
        EXPECT_EQ(dir.read(QStringLiteral("2026.fat.jnl")), c.journal.bytes());
        RecordFile file(path, Layouts::document());
        ASSERT_TRUE(file.open()) << qPrintable(file.errorString());
        EXPECT_EQ(file.count(), 2);
        file.close();
        EXPECT_EQ(dir.read(QStringLiteral("2026.fat")), a + b);
        EXPECT_FALSE(QFile::exists(RecordFile::journalPath(path)));
    }
}

// The process runs out of descriptors just as the record of a save is synced: the folder
// cannot be opened (EMFILE) to put the journal's removal on the disk, nor a journal made. The
// save fails (the folder's sync is not skipped and the save said done), and the archive agrees:
// the journal, never removed, is there while the write is taken back; a restart, the
// descriptors back, finds the records the archive had, with no journal left, and the save made
// again stores the record once.
TEST(RecordFile, ASaveWhoseFolderCannotBeOpenedForItsSyncFails)
{
    const RecordLayout &layout = Layouts::document();
    const QString name = QStringLiteral("2026.fat");
    struct RunOut : FileWrite::StepWatcher {
        QString archive;
        bool written = false;
        std::optional<DescriptorsLeft> none;
        void before(FileWrite::Step step, const QString &path) override
        {
            if (path != archive || none)
                return;
            if (step == FileWrite::Step::Write)
                written = true;
            else if (written && step == FileWrite::Step::Sync)
                none.emplace(0);
        }
    };
    for (const SaveKind &kind : saveKinds(layout.size())) {
        SCOPED_TRACE(kind.what);
        TestFolder dir;
        if (!kind.before.isEmpty())
            dir.write(name, kind.before);
        RunOut disk;
        disk.archive = dir.file(name);
        FileWrite::setStepWatcher(&disk);
        const bool saved = save(dir.file(name), layout, kind);
        FileWrite::setStepWatcher(nullptr);
        const bool ranOut = disk.none.has_value();
        disk.none.reset();
        EXPECT_TRUE(ranOut);
        EXPECT_FALSE(saved);
        const QByteArray restarted = reopened(dir.file(name), layout);
        EXPECT_TRUE(holds(restarted, kind.before, layout.size()))
            << restarted.size() / layout.size() << " records found";
        EXPECT_TRUE(save(dir.file(name), layout, kind));
        EXPECT_TRUE(reopened(dir.file(name), layout) == kind.after);
    }
}

namespace {

// What a test puts under the journal's name, and checks afterwards: the user's files, byte for
// byte, wherever they must be.
struct TakenName {
    const char *what;
    // Where a folder with files must end up (relative to the program folder), or nothing.
    const char *movedTo;
};

// Makes `what` at `name`: a folder (empty, or holding a file and a folder with a file), a FIFO,
// a link to a file or to a folder elsewhere (`elsewhere`), or another name of a file there.
void takeName(const QString &name, const QByteArray &what, const QString &elsewhere)
{
    const QByteArray n = QFile::encodeName(name);
    const QString outsideFile = elsewhere + QStringLiteral("/altro.txt");
    if (what.startsWith("folder")) {
        ASSERT_TRUE(QDir().mkdir(name));
        if (what != "folder") {
            ASSERT_TRUE(writeFile(name + QStringLiteral("/lettera.txt"), "Gentile cliente\n"));
            ASSERT_TRUE(QDir().mkdir(name + QStringLiteral("/foto")));
            ASSERT_TRUE(writeFile(name + QStringLiteral("/foto/a.jpg"), "\xFF\xD8\xFF"));
        }
    } else if (what == "fifo") {
        ASSERT_EQ(mkfifo(n.constData(), 0600), 0);
    } else if (what == "symlink") {
        ASSERT_EQ(symlink(QFile::encodeName(outsideFile).constData(), n.constData()), 0);
    } else if (what == "symlink to a folder") {
        ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(), n.constData()), 0);
    } else {
        ASSERT_EQ(link(QFile::encodeName(outsideFile).constData(), n.constData()), 0);
    }
}

} // namespace

// Anything but a regular file under the journal's name is cleared at the open, never opened
// nor followed (no hang), and the save then works: a FIFO, a link (to a file or to a folder
// elsewhere: its target keeps its files byte for byte) and an empty folder are removed; a
// folder with files in it is never deleted: it is moved aside, whole, to the first free name
// from "Clienti.pro.jnl.1" on (a name already taken keeps what it holds), and the move is
// logged. A journal that is a hard link to a file elsewhere is read, never written: that file
// stays byte for byte, and the save makes a journal of its own.
TEST(RecordFile, AJournalNameThatIsNoJournalOfOursIsClearedAndTheSaveWorks)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/altro.txt");
    const QByteArray kept("dati di un altro file\n");
    const TakenName cases[] = {
        {"folder", nullptr},
        {"folder with files", "Clienti.pro.jnl.1"},
        {"folder with files, first free name taken", "Clienti.pro.jnl.2"},
        {"fifo", nullptr},
        {"symlink", nullptr},
        {"symlink to a folder", nullptr},
        {"hardlink", nullptr},
    };
    for (const TakenName &c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        ASSERT_TRUE(writeFile(outside, kept));
        const QString path = dir.file(QStringLiteral("Clienti.pro"));
        const QString jpath = RecordFile::journalPath(path);
        dir.write(QStringLiteral("Clienti.pro"), customerNamed("Rossi"));
        const QByteArray w(c.what);
        takeName(jpath, w.startsWith("folder with files") ? QByteArray("folder with files") : w,
                 elsewhere.path());
        if (w.endsWith("taken"))
            dir.write(QStringLiteral("Clienti.pro.jnl.1"), "appunti");
        const QMap<QString, QByteArray> userFiles = entriesBelow(jpath);
        const QMap<QString, QByteArray> outsideFiles = entriesBelow(elsewhere.path());
        LoggedWarnings log;
        alarm(20); // a FIFO opened for good would hang here
        RecordFile file(path, Layouts::customer());
        ASSERT_TRUE(file.open()) << qPrintable(file.errorString());
        EXPECT_FALSE(QFileInfo::exists(jpath) || QFileInfo(jpath).isSymLink());
        EXPECT_TRUE(file.write(1, Record(Layouts::customer(), customerNamed("Bianchi"))));
        EXPECT_EQ(file.append(Record(Layouts::customer(), customerNamed("Verdi"))), 2);
        alarm(0);
        file.close();
        EXPECT_EQ(dir.read(QStringLiteral("Clienti.pro")),
                  customerNamed("Bianchi") + customerNamed("Verdi"));
        QStringList names{QStringLiteral("Clienti.pro")};
        if (w.endsWith("taken")) {
            names << QStringLiteral("Clienti.pro.jnl.1");
            EXPECT_EQ(dir.read(QStringLiteral("Clienti.pro.jnl.1")), "appunti");
        }
        if (c.movedTo) {
            const QString moved = dir.file(QString::fromLatin1(c.movedTo));
            names << QString::fromLatin1(c.movedTo);
            EXPECT_EQ(entriesBelow(moved), userFiles);
            EXPECT_EQ(userFiles.size(), 3);
            ASSERT_EQ(log.lines().size(), 1);
            EXPECT_TRUE(log.lines().first().contains(jpath + u'.')) << qPrintable(log.lines()[0]);
            EXPECT_TRUE(log.lines().first().contains(moved));
        }
        names.sort();
        EXPECT_EQ(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden,
                           QDir::Name),
            names);
        EXPECT_EQ(entriesBelow(elsewhere.path()), outsideFiles);
        struct stat st {
        };
        ASSERT_EQ(::stat(QFile::encodeName(outside).constData(), &st), 0);
        EXPECT_EQ(st.st_nlink, 1u);
    }
}

// A folder with files under the journal's name that cannot be moved aside (every name from
// "2026.fat.jnl.1" to "2026.fat.jnl.99" taken) stops the open and the save; the error names the
// journal's path. Nothing is moved or deleted, the archive keeps its bytes.
TEST(RecordFile, AJournalNameThatCannotBeFreedStopsTheSaveAndNamesThePath)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("2026.fat"));
    const QString jpath = RecordFile::journalPath(path);
    const QByteArray before = filled(Layouts::document().size(), 'A');
    dir.write(QStringLiteral("2026.fat"), before);
    takeName(jpath, "folder with files", QString());
    for (int n = 1; n <= 99; ++n)
        dir.write(QStringLiteral("2026.fat.jnl.%1").arg(n), QByteArray::number(n));
    const QMap<QString, QByteArray> everything = entriesBelow(dir.path());
    RecordFile file(path, Layouts::document());
    EXPECT_FALSE(file.open());
    EXPECT_TRUE(file.errorString().contains(jpath)) << qPrintable(file.errorString());
    EXPECT_EQ(file.append(Record(Layouts::document(), filled(Layouts::document().size(), 'n'))), 0);
    file.close();
    EXPECT_EQ(entriesBelow(dir.path()), everything);
}

// The journal's own name taken, between the open and the save, by a hard link to a file
// elsewhere or by a folder with files: the save clears that name (the link removed, the folder
// moved aside whole) and makes its journal anew; the other file, and the folder's files, are
// left byte for byte.
TEST(RecordFile, AJournalNameTakenAfterTheOpenIsClearedNeverWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/altro.txt");
    const QByteArray kept("dati di un altro file\n");
    ASSERT_TRUE(writeFile(outside, kept));
    for (const char *what : {"hardlink", "folder with files"}) {
        SCOPED_TRACE(what);
        TestFolder dir;
        const QString path = dir.file(QStringLiteral("Clienti.pro"));
        const QString jpath = RecordFile::journalPath(path);
        dir.write(QStringLiteral("Clienti.pro"), customerNamed("Rossi"));
        RecordFile file(path, Layouts::customer());
        ASSERT_TRUE(file.open());
        takeName(jpath, what, elsewhere.path());
        const QMap<QString, QByteArray> userFiles = entriesBelow(jpath);
        EXPECT_TRUE(file.write(1, Record(Layouts::customer(), customerNamed("Bianchi"))));
        file.close();
        EXPECT_EQ(dir.read(QStringLiteral("Clienti.pro")), customerNamed("Bianchi"));
        EXPECT_FALSE(QFileInfo::exists(jpath));
        EXPECT_EQ(entriesBelow(jpath + QStringLiteral(".1")), userFiles);
        QFile o(outside);
        ASSERT_TRUE(o.open(QIODevice::ReadOnly));
        EXPECT_EQ(o.readAll(), kept);
    }
}

// An archive name that is a link (to a file elsewhere, or to nothing) or that has another name
// too (a hard link) is refused: nothing is created at the link's target, nothing is written
// through either name, and the other file keeps its bytes and its rights.
TEST(RecordFile, AnArchiveThatIsALinkIsRefusedAndNothingIsWrittenThrough)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + QStringLiteral("/Clienti.pro");
    const QString nowhere = elsewhere.path() + QStringLiteral("/Fornitori.pro");
    const QByteArray kept = customerNamed("Rossi");
    ASSERT_TRUE(writeFile(outside, kept));
    for (const char *what : {"symlink", "dangling", "hardlink"}) {
        SCOPED_TRACE(what);
        TestFolder dir;
        const QString path = dir.file(QStringLiteral("Clienti.pro"));
        const QByteArray w(what);
        const QByteArray target = QFile::encodeName(w == "dangling" ? nowhere : outside);
        ASSERT_EQ(w == "hardlink"
                      ? link(target.constData(), QFile::encodeName(path).constData())
                      : symlink(target.constData(), QFile::encodeName(path).constData()),
                  0);
        RecordFile file(path, Layouts::customer());
        EXPECT_FALSE(file.open());
        EXPECT_EQ(file.append(Record(Layouts::customer(), customerNamed("Bianchi"))), 0);
        EXPECT_FALSE(file.write(1, Record(Layouts::customer(), customerNamed("Bianchi"))));
        file.close();
        EXPECT_FALSE(QFileInfo::exists(nowhere));
        QFile o(outside);
        ASSERT_TRUE(o.open(QIODevice::ReadOnly));
        EXPECT_EQ(o.readAll(), kept);
        EXPECT_FALSE(QFileInfo::exists(RecordFile::journalPath(path)));
    }
}

// An overwrite whose journal cannot be written whole (the file would pass a size limit) fails
// before the archive is touched, and leaves no journal.
TEST(RecordFile, AnOverwriteWithoutItsJournalWritesNothing)
{
    TestFolder dir;
    const QString path = dir.file(QStringLiteral("Clienti.pro"));
    const int size = Layouts::customer().size();
    dir.write(QStringLiteral("Clienti.pro"), customerNamed("Rossi"));
    {
        FileSizeLimit limit(size + 100); // the record fits, its journal (two records) does not
        RecordFile file(path, Layouts::customer());
        EXPECT_FALSE(file.write(1, Record(Layouts::customer(), customerNamed("Bianchi"))));
    }
    EXPECT_EQ(dir.read(QStringLiteral("Clienti.pro")), customerNamed("Rossi"));
    EXPECT_FALSE(QFile::exists(RecordFile::journalPath(path)));
}
