// The number New gives a document.
#include "common/core/DocumentNumbering.h"

#include <gtest/gtest.h>

// The number is the start plus the count, with an empty start standing for 1: "" with 1 gives 2,
// while "0" with 0 stays 0. "Sì", once trimmed, adds the year; "si" and "SÌ" do not.
TEST(DocumentNumbering, StartPlusCountWithTheOptionalYear)
{
    // A fixed date, so the year after the slash does not follow the clock.
    const QDate today(2026, 12, 12);
    const struct {
        const char *start, *solar;
        int count;
        const char *number; // nullptr: the start is not a whole number
    } cases[] = {{"", "", 0, "1"},
                 {"", "", 1, "2"},
                 {"100", "", 3, "103"},
                 {"100", "Sì", 3, "103/2026"},
                 {" 7 ", " Sì ", 0, "7/2026"},
                 {"5", "si", 2, "7"},
                 {"5", "SÌ", 2, "7"},
                 {"0", "", 0, "0"},
                 {"abc", "", 3, nullptr},
                 {"1,5", "", 0, nullptr},
                 {"1.5", "", 0, nullptr},
                 {"99999", "", 1, "100000"}};
    for (const auto &c : cases) {
        const auto n = DocumentNumbering::newNumber(QString::fromUtf8(c.start),
                                                    QString::fromUtf8(c.solar), c.count, today);
        if (!c.number) {
            EXPECT_FALSE(n.has_value()) << c.start;
            continue;
        }
        // Stops the test before *n is read without a value.
        ASSERT_TRUE(n.has_value()) << c.start;
        EXPECT_EQ(*n, QString::fromLatin1(c.number)) << c.start << " " << c.solar;
    }
}
