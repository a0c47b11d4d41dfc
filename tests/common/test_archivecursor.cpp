// The archive cursor shared by cards and documents: where each browse command lands from each
// position, Save appending or overwriting, and a failing file reported with its text.
#include "TestSupport.h"

#include "common/core/ArchiveCursor.h"
#include "common/core/RecordFile.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// One layout object serves the whole run: the static is built on the first call, and the same
// reference goes to each record, file and cursor made here.
const RecordLayout &codeLayout()
{
    static const RecordLayout layout(QStringLiteral("Cursore.pro"),
                                     {{"Codice", 10, 1, "txtCodice"}});
    return layout;
}

Record coded(const QString &code)
{
    Record rec(codeLayout());
    rec.setText(QStringLiteral("Codice"), code);
    return rec;
}

// An archive of `count` records coded "R1", "R2", ...
QString archiveOf(const TestFolder &folder, int count)
{
    const QString path = folder.file(QStringLiteral("Cursore.pro"));
    RecordFile file(path, codeLayout());
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and so compiles only
    // in a void function; this one returns the path.
    EXPECT_TRUE(file.open());
    // append returns the number of the record it wrote, counted from 1, so record i must come back
    // as i. A count of 0 skips the loop and leaves the archive without records.
    for (int i = 1; i <= count; ++i)
        EXPECT_EQ(file.append(coded(QStringLiteral("R%1").arg(i))), i);
    return path;
}

using Move = ArchiveCursor::Move;
using Outcome = ArchiveCursor::Outcome;

// position is text, not a number, so that blanks, an empty text or letters can be tried as well.
// number is 0 when nothing is loaded.
struct BrowseCase {
    Move move;
    const char *position;
    Outcome outcome;
    int number; // the record reached, when Loaded
};

class ArchiveCursorBrowse : public ::testing::TestWithParam<BrowseCase>
{
};

TEST_P(ArchiveCursorBrowse, LandsOnItsRecord)
{
    TestFolder folder;
    const BrowseCase c = GetParam();
    ArchiveCursor cursor(archiveOf(folder, 3), codeLayout());
    // The cursor is new in each case, so Stayed and Failed leave it at number 0 with an empty
    // record. Previous from "3" gives number 2 and the text "R2".
    EXPECT_EQ(cursor.browse(c.move, QString::fromLatin1(c.position)), c.outcome);
    EXPECT_EQ(cursor.number(), c.number);
    EXPECT_EQ(cursor.record().text(QStringLiteral("Codice")),
              c.number ? QStringLiteral("R%1").arg(c.number) : QString());
}

// First and Last ignore the position. With an empty one Previous and Next both load record 1;
// Previous from "9" in three records lands on 3; "x" is no number, so Next fails.
INSTANTIATE_TEST_SUITE_P(FromEachPosition, ArchiveCursorBrowse,
                         ::testing::Values(BrowseCase{Move::First, "", Outcome::Loaded, 1},
                                           BrowseCase{Move::First, "3", Outcome::Loaded, 1},
                                           BrowseCase{Move::Last, "", Outcome::Loaded, 3},
                                           BrowseCase{Move::Last, " 1 ", Outcome::Loaded, 3},
                                           BrowseCase{Move::Previous, "", Outcome::Loaded, 1},
                                           BrowseCase{Move::Previous, "1", Outcome::Stayed, 0},
                                           BrowseCase{Move::Previous, "3", Outcome::Loaded, 2},
                                           BrowseCase{Move::Previous, "9", Outcome::Loaded,
                                                      3}, // archive shrank
                                           BrowseCase{Move::Next, "", Outcome::Loaded, 1},
                                           BrowseCase{Move::Next, "2", Outcome::Loaded, 3},
                                           BrowseCase{Move::Next, "3", Outcome::Stayed, 0},
                                           BrowseCase{Move::Next, "x", Outcome::Failed, 0}));

TEST(ArchiveCursor, EmptyArchiveAndItsMessage)
{
    TestFolder folder;
    ArchiveCursor cursor(archiveOf(folder, 0), codeLayout());
    for (Move m : {Move::First, Move::Previous, Move::Next, Move::Last})
        EXPECT_EQ(cursor.browse(m, QString()), Outcome::Empty);
    EXPECT_EQ(ArchiveCursor::message(Outcome::Empty), "L'archivio non contiene nessuna scheda.");
    EXPECT_EQ(ArchiveCursor::message(Outcome::Failed), QString());
}

TEST(ArchiveCursor, SaveAppendsANewRecordAndOverwritesAStoredOne)
{
    TestFolder folder;
    const QString path = archiveOf(folder, 2);
    ArchiveCursor cursor(path, codeLayout());
    // An empty position means a new record: with two stored it becomes number 3. The position "1"
    // below overwrites record 1 instead.
    EXPECT_EQ(cursor.save(coded("NUOVO"), QString()), Outcome::Inserted);
    EXPECT_EQ(cursor.number(), 3);
    EXPECT_EQ(cursor.save(coded("CAMBIATO"), QStringLiteral("1")), Outcome::Saved);
    EXPECT_EQ(cursor.number(), 1);
    EXPECT_EQ(ArchiveCursor::message(Outcome::Inserted),
              "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(ArchiveCursor::message(Outcome::Saved),
              "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

    // A second cursor reads from the file, so the texts cannot come from what the first one still
    // holds.
    ArchiveCursor reader(path, codeLayout());
    EXPECT_EQ(reader.read(1), Outcome::Loaded);
    EXPECT_EQ(reader.record().text(QStringLiteral("Codice")), "CAMBIATO");
    EXPECT_EQ(reader.read(3), Outcome::Loaded);
    EXPECT_EQ(reader.record().text(QStringLiteral("Codice")), "NUOVO");
    // Two records plus the appended one make three record lengths; a save that appended instead of
    // overwriting would make four.
    EXPECT_EQ(folder.read("Cursore.pro").size(), 3 * codeLayout().size());
}

TEST(ArchiveCursor, AFailingFileKeepsItsTextForTheLog)
{
    TestFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("Cursore.pro")); // a folder where the file goes
    ArchiveCursor cursor(folder.file(QStringLiteral("Cursore.pro")), codeLayout());
    EXPECT_EQ(cursor.browse(Move::First, QString()), Outcome::Failed);
    EXPECT_TRUE(cursor.error().startsWith(folder.file(QStringLiteral("Cursore.pro"))));
    EXPECT_EQ(cursor.save(coded("X"), QString()), Outcome::Failed);

    ArchiveCursor bad(folder.file(QStringLiteral("Altro.pro")), codeLayout());
    // "abc" is not a record number, so save fails instead of appending. Record 5 does not exist in
    // this archive, so read fails too.
    EXPECT_EQ(bad.save(coded("X"), QStringLiteral("abc")), Outcome::Failed);
    EXPECT_EQ(bad.read(5), Outcome::Failed);
}

} // namespace
