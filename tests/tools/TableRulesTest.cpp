/*
 * Runs CheckTables on loaded tables: the untouched ones must give no messages, and each listed
 * fault must give one holding its text.
 */
#include "check/TableRules.h"

#include "support/TableTest.h"

using namespace testing;

using TableRules = TableTest;
using BrokenTableRule = TableFaultTest;

TEST_F(TableRules, HoldForTheGamesOwnTables)
{
    Load();
    EXPECT_THAT(CheckTables(), IsEmpty());
}

// One matching message is enough, so a fault that also breaks other rules still passes.
TEST_P(BrokenTableRule, IsReported)
{
    Load();
    EXPECT_THAT(CheckTables(), Contains(HasSubstr(GetParam().message)));
}

// Each case is named by how its TableFault prints, so that must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(
    , BrokenTableRule,
    ValuesIn<std::vector<TableFault>>({
        {"MissingRow", "tables/OutSide.csv", "Boat", "9", "OutSide: needs a row for Boat"},
        {"Weights", "tables/Chat.csv", "|", "|0.5|", "Ratio must add up to 1"},
        {"MissingOrder", "tables/Order.csv", "\n0,0,1", "\n0,0,5",
         "Zone 0 level 0: needs an Order row for a menu of 1"},
        {"SixthStar", "tables/Star.csv", "\n", "\n0,None;0,false\n", "Special 0: needs 5 stars"},
        {"ForeignDish", "tables/Moon.csv", "Unlock;RocketJuice", "Unlock;Pizza", "can never be completed"},
        {"SeasonChest", "tables/Noel.csv", "\n", "\nChest;Season;1,10\n", "Noel: a Season chest cannot be a reward"},
    }),
    PrintToStringParamName());
