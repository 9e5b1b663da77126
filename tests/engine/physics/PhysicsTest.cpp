/*
 * Checks the shapes of colliders, the circle query and the reports of trigger zones. Zone tests
 * move or change a node, run a few frames and then count the entries heard since the last count,
 * so their steps build on one another and depend on their order.
 */
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

#include <functional>

using PhysicsTest = EngineTest;
using testing::ElementsAre;

// Each shape gets one point inside and one outside, the outer one chosen to catch a shortcut.
// Radius 1 at scale 2 reaches 2, so (1.5, 1.5), at a distance of 2.12, is outside although the
// square around the circle holds it. In the L-shaped polygon the same point falls into the notch.
TEST_F(PhysicsTest, ShapesFollowTheirNodes)
{
    const struct
    {
        const char* markup;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {
        {R"(<BoxCollider pos="5,0" size="4,1" rotation="90"/>)", {5, 1.9f}, {6, 0}},
        {R"(<BoxCollider box="1,1" offset="2,0" scale="-1,1"/>)", {-2, 0}, {2, 0}},
        {R"(<CircleCollider radius="1" scale="2"/>)", {0, 1.9f}, {1.5f, 1.5f}},
        {R"(<PolygonCollider points="0,0; 2,0; 2,1; 1,1; 1,2; 0,2"/>)", {0.5f, 1.5f}, {1.5f, 1.5f}},
    };
    for (const auto& [markup, inside, outside] : cases)
    {
        const Collider* collider = Build(markup)->Get<Collider>();
        EXPECT_TRUE(collider->Contains(inside)) << markup;
        EXPECT_FALSE(collider->Contains(outside)) << markup;
    }
}

TEST_F(PhysicsTest, ACircleFindsLiveCollidersOfItsLayersInOrder)
{
    Build(R"(<Node layer="16">
               <BoxCollider id="edge" pos="2.4,0" size="1,1"/> <CircleCollider id="near"/>
               <CircleCollider id="far" pos="3,0"/> <CircleCollider id="off" active="false"/>
               <CircleCollider id="other" layer="3"/>
             </Node>)");
    std::vector<std::string> ids;
    // The box "edge" has its centre at 2.4 but starts at 1.9, so a radius of 2 touches it. The
    // mask has only bit 16 set, which leaves out "other" on layer 3. "edge" comes ahead of "near",
    // so the result is not sorted by distance.
    for (const Collider* collider : Physics::S()->OverlapCircle({}, 2, 1 << 16))
        ids.push_back(collider->GetNode()->id);
    EXPECT_THAT(ids, ElementsAre("edge", "near"));
}

TEST_F(PhysicsTest, AZoneIsReportedOncePerEntry)
{
    Node* door = Build(R"(<TriggerZone id="Door" size="4,0.1"/>)");
    Collider* body = Build(R"(<CircleCollider radius="0.2" pos="0,-1"/>)")->Get<Collider>();
    std::vector<std::string> entered;
    body->triggerEntered.AddListener({body, [&](Node* zone) { entered.push_back(zone->id); }});
    // Puts the body at each height in turn, with two frames for each, and returns the zones
    // entered on the way while emptying the list.
    const auto entriesAlong = [&](std::initializer_list<float> heights) {
        for (const float y : heights)
        {
            body->SetPosition({0, y});
            RunFrames(2);
        }
        return std::exchange(entered, {});
    };

    // At -0.2 the body, of radius 0.2, already touches the door, and it stays in touch up to 0.2,
    // which makes one entry. The stride from 0.8 to -0.8 never rests on the door and still counts,
    // while the jump of 9.8 to height 9 is taken as a new placement and reports nothing.
    EXPECT_THAT(entriesAlong({-1, -0.2f, 0, 0.2f, 0.8f}), ElementsAre("Door"));
    EXPECT_THAT(entriesAlong({-0.8f}), ElementsAre("Door")) << "one long stride across it";
    EXPECT_THAT(entriesAlong({9}), ElementsAre()) << "put down on the other side";
    door->SetPosition({0, 10});
    EXPECT_THAT(entriesAlong({10.5f}), ElementsAre("Door")) << "a zone that moved is met where it stands now";
    body->SetEnabled(false);
    EXPECT_THAT(entriesAlong({0}), ElementsAre());
}

TEST_F(PhysicsTest, ABodyAtRestMeetsAZoneThatComesToIt)
{
    Node* door = Build(R"(<TriggerZone id="Door" size="4,0.1" pos="0,5"/>)");
    auto* body = Build(R"(<CircleCollider radius="0.2"/>)")->Get<CircleCollider>();
    int entries = 0;
    body->triggerEntered.AddListener({body, [&](Node*) { ++entries; }});
    const struct
    {
        const char* what;
        std::function<void()> step;
        int entries;
    } steps[] = {
        {"a zone that moves onto it", [&] { door->SetPosition({}); }, 1},
        {"one laid over it", [&] { Build(R"(<TriggerZone size="1,1"/>)"); }, 1},
        {"one that grows over it",
         [&] {
             // The door first has to leave the body. At height 1 it ends at 0.95, clear of the
             // body's 0.2; grown to 2.5 it reaches down to -0.25.
             door->SetPosition({0, 1});
             RunFrames(2);
             door->SetSize({4, 2.5f});
         },
         1},
        {"both, once it is switched on again",
         [&] {
             // The door and the zone laid over the body both still cover it, so both are entered
             // anew.
             body->SetEnabled(false);
             RunFrames(2);
             body->SetEnabled(true);
         },
         2},
        {"one that it grows onto where it stands",
         [&] {
             Build(R"(<TriggerZone size="1,1" pos="0,-3"/>)");
             RunFrames(2);
             // The zone spans y from -3.5 to -2.5, so a radius of 3 reaches it. The two zones
             // already entered are not reported again.
             body->radius = 3;
         },
         1},
    };
    RunFrames(3);
    for (const auto& [what, step, expected] : steps)
    {
        step();
        RunFrames(3);
        EXPECT_EQ(std::exchange(entries, 0), expected) << what;
    }
}
