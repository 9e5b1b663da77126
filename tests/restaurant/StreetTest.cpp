/*
 * Checks that street traffic spawns just the kinds its markup allows, crosses to the mirrored
 * side, disappears there and comes again after its delay.
 */
#include "engine/scene/Prefab.h"
#include "restaurant/street/OutSideManager.h"
#include "support/GameTest.h"

using StreetTest = GameTest;

TEST_F(StreetTest, AllowedKindsCrossToTheMirroredPointAndLeave)
{
    game.StartAt("Zone0_1");
    const char* markup = R"(<OutSideData id="road" Delay="8" Types="Bus Taxi"><Node pos="7,3"/></OutSideData>)";
    // Boat is not among the listed types, so nothing may appear.
    NodeTemplate::Parse(markup).Instantiate()->Get<OutSideData>()->Start({OutSideType::Boat});
    EXPECT_TRUE(Screen::FindAll("road/OutSide").empty());

    NodeTemplate::Parse(markup).Instantiate()->Get<OutSideData>()->Start({OutSideType::Taxi});
    const Node* taxi = Screen::FindAll("road/OutSide").at(0);
    EXPECT_EQ(taxi->Find("flips")->Scale(), (Vec2{-1, 1}));
    // Starting from x = 7, the mirrored end is -7.
    game.WaitUntil([&] { return taxi->Position().x < -6.5f; }, "the far side", 6);
    EXPECT_FLOAT_EQ(taxi->Position().y, 3);
    game.Wait(0.5);
    EXPECT_TRUE(Screen::FindAll("road/OutSide").empty());
    game.WaitUntil([] { return !Screen::FindAll("road/OutSide").empty(); }, "the next taxi", 8);
}
