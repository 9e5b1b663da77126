/*
 * Follows a Moon shuttle through a full round: landing, letting three guests out, collecting them
 * once served, taking off and coming back. Progress is read from the customer count and from the
 * label on the shuttle.
 */
#include "engine/time/GameTime.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "script/Staging.h"
#include "support/GameTest.h"

using Shuttles = GameTest;

TEST_F(Shuttles, BringOneGuestForEachStopAndFlyWhenAllAreBack)
{
    game.StartAt("Moon", "TestMoon");
    const Node* shuttle = Screen::FindAll("Shuttle").at(0);
    const auto guests = [] { return DictionaryCustomer::S()->Count(); };

    game.WaitUntil([&] { return guests() == 1; }, "the landing");
    const double landed = GameTime::Now();
    EXPECT_GT(landed, 2) << "nobody walks in on the Moon";
    game.WaitUntil([&] { return guests() == 3; }, "the last passenger");
    // Two gaps follow the first guest, so 0.6 in all means 0.3 between passengers.
    EXPECT_NEAR(GameTime::Now() - landed, 0.6, 0.06);
    EXPECT_EQ(Screen::TextOf(shuttle), "0/3");

    Staging::OpenStations(0);
    game.WaitUntil([&] { return guests() == 1; }, "two to be served", 120);
    EXPECT_EQ(Screen::TextOf(shuttle), "2/3");
    game.WaitUntil([&] { return !shuttle->Find("content")->IsActive(); }, "the take-off", 120);
    EXPECT_EQ(guests(), 0);
    game.WaitUntil([&] { return guests() == 3; }, "the next load");
    EXPECT_EQ(Screen::TextOf(shuttle), "0/3");
}
