/*
 * Checks how CSV text is split into cells and that rows and errors carry the right line.
 */
#include "platform/Csv.h"

#include "platform/Errors.h"

#include <gmock/gmock.h>

using namespace testing;

TEST(Csv, ReadsQuotesAndCountsLines)
{
    const Csv csv = Csv::Parse("\xEF\xBB\xBF"
                               "A,B\r\n\"x,\"\"y\"\"\nz\",\r\n\n,\"\"",
                               "t.csv");

    EXPECT_THAT(csv.header, ElementsAre("A", "B"));
    ASSERT_EQ(csv.rows.size(), 2u);
    EXPECT_THAT(csv.rows[0].cells, ElementsAre("x,\"y\"\nz", ""));
    EXPECT_THAT(csv.rows[1].cells, ElementsAre("", ""));
    EXPECT_EQ(csv.rows[1].line, 5);
}

TEST(Csv, NamesTheLineOfAFault)
{
    // An unclosed quote is reported where it opens, not where the text ends.
    const std::pair<const char*, const char*> cases[] = {
        {"", "t.csv:1: the header line is missing"},
        {"A,B\n1,2\n3", "t.csv:3: 1 cells under 2 columns"},
        {"A\n\"open\nmore", "t.csv:2: a quote is never closed"},
        {"A\n\"a\"b", "t.csv:2: text follows a closing quote"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&text = text] { Csv::Parse(text, "t.csv"); }, ThrowsMessage<ContentError>(StrEq(message)));
}
