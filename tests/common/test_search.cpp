// The search rule: every filled criterion must occur in its field; blank criteria neither
// count nor match; a filled criterion matches as typed, A-Z folded only.
#include "common/core/Layouts.h"
#include "common/core/SearchRule.h"
#include "test_list_support.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char *what;
    QString cliente; // criterion on Cliente
    QString note;    // criterion on Note
    bool listed;
};

// One record: Cliente "Rossi Mario", Note "caldaia  È nuova".
bool listedBy(const QString &cliente, const QString &note)
{
    const Record rec =
        makeRecord(Layouts::customer(), F({{"Cliente", QStringLiteral("Rossi Mario")},
                                           {"Note", QStringLiteral("caldaia  È nuova")}}));
    const SearchRule rule(Layouts::customer(),
                          {{QStringLiteral("Cliente"), cliente}, {QStringLiteral("Note"), note}});
    return rule.selects(ListRecord(Layouts::customer(), rec.bytes().constData(), 1));
}

} // namespace

TEST(SearchRule, CriteriaAgainstOneRecord)
{
    const Case cases[] = {
        {"no criterion lists every record", {}, {}, true},
        {"only blanks: not filled, listed", QStringLiteral("   "), QStringLiteral(" "), true},
        {"part of a word", QStringLiteral("ross"), {}, true},
        {"A-Z fold both ways", QStringLiteral("rOSSI mARIO"), {}, true},
        {"filled criterion that does not occur", QStringLiteral("Bianchi"), {}, false},
        {"both filled, both occur", QStringLiteral("Mario"), QStringLiteral("caldaia"), true},
        {"both filled, one missing", QStringLiteral("Mario"), QStringLiteral("stufa"), false},
        {"trailing blank kept: followed by a blank", QStringLiteral("Rossi "), {}, true},
        {"trailing blank kept: at the end of the field", QStringLiteral("Mario "), {}, false},
        {"leading blank kept", QStringLiteral(" Rossi"), {}, false},
        {"accented capital does not fold", {}, QStringLiteral("è nuova"), false},
        {"accented capital as stored", {}, QStringLiteral("È NUOVA"), true},
        // A blank-only criterion is no match either: it cannot list a record whose other
        // filled criterion fails, even when the field holds that run of blanks.
        {"blank criterion never rescues a failing one", QStringLiteral("Bianchi"),
         QStringLiteral("  "), false},
        {"blank criterion beside a matching one", QStringLiteral("Rossi"), QStringLiteral("  "),
         true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(listedBy(c.cliente, c.note), c.listed) << c.what;
}

TEST(SearchRule, CountsOnlyFilledCriteria)
{
    const SearchRule rule(Layouts::customer(),
                          {{QStringLiteral("Cliente"), QStringLiteral(" ")},
                           {QStringLiteral("Marca"), QStringLiteral("x ")},
                           {QStringLiteral("Note"), QString()},
                           {QStringLiteral("CodFisc"), QStringLiteral("RSS")}});
    EXPECT_EQ(rule.filledCount(), 2);
}

TEST(SearchRule, OccursIsASubstringTestThatNeverMatchesEmpty)
{
    EXPECT_TRUE(SearchRule::occurs(QStringLiteral("03/2015"), QStringLiteral("12/03/2015")));
    EXPECT_TRUE(SearchRule::occurs(QStringLiteral("1"), QStringLiteral("21")));
    EXPECT_FALSE(SearchRule::occurs(QString(), QStringLiteral("abc")));
    EXPECT_FALSE(SearchRule::occurs(QStringLiteral("É"), QStringLiteral("é")));
    EXPECT_TRUE(SearchRule::occurs(QStringLiteral("CITTÀ"), QStringLiteral("città")) == false);
    EXPECT_TRUE(SearchRule::occurs(QStringLiteral("CITT"), QStringLiteral("città")));
}
