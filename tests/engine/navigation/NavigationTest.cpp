/*
 * Walks an agent over a small floor frame by frame and checks its path, its speed and what the
 * mesh calls reachable. Walk() does the stepping and the checks made in each frame; the tests
 * choose goals and change the floor or the agent in between.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "support/EngineTest.h"

namespace
{
class NavigationTest : public EngineTest
{
protected:
    /// Runs until the agent is there, and gives the length of its way.
    float Walk(Vec2 goal, const Rect& forbidden = {{99, 99}, {99, 99}})
    {
        float way = 0;
        // The cap of 1000 frames makes an agent that never arrives fail the check below instead of
        // looping forever.
        for (int frame = 0; frame < 1000 && agent->Position() != goal; ++frame)
        {
            const Vec2 before = agent->Position();
            // The order is repeated in every frame, so giving the same goal again must not hold
            // the agent up.
            agent->SetDestination(goal);
            RunFrames();
            way += Distance(before, agent->Position());
            EXPECT_LE(Distance(before, agent->Position()), agent->speed * frameTime + 1e-4f);
            EXPECT_FALSE(forbidden.Contains(agent->Position()));
        }
        EXPECT_EQ(agent->Position(), goal);
        return way;
    }

    // The main floor spans -5 to 5 and the second piece x from 8 to 10, leaving a gap of 3. The
    // obstacle fills x from -0.5 to 0.5 and y from -2 to 2.
    Node* floor = Build(R"(<Node>
                             <Walkable size="10,10"/> <Walkable pos="9,0" size="2,2"/>
                             <Obstacle size="1,4"/> <Obstacle pos="-3,3" radius="0.5" active="false"/>
                           </Node>)");
    NavAgent* agent = Build(R"(<NavAgent pos="-3,0" speed="3"/>)")->Get<NavAgent>();
};
} // namespace

TEST_F(NavigationTest, WalksRoundAnObstacleAndKeepsItsHeadingAtTheGoal)
{
    agent->SetDestination({3, 0});
    EXPECT_NEAR(agent->DesiredVelocity().Length(), 3, 1e-4);
    // The straight way would be 6. Round the bare corners it is 2 * 3.2 + 1 = 7.4, and keeping
    // some distance from them adds the rest.
    EXPECT_NEAR(Walk({3, 0}, Rect::Around({}, {1, 4})), 7.8, 0.4);
    agent->SetDestination({3, 0});
    EXPECT_GT(agent->DesiredVelocity().x, 1);
    agent->ResetPath();
    EXPECT_EQ(agent->DesiredVelocity(), Vec2{});
}

TEST_F(NavigationTest, ArrivesWhereTheFloorDoesNotReach)
{
    // These goals lie in the obstacle, off the floor, on the separate piece and in the open; each
    // walk starts where the last one ended.
    for (const Vec2 goal : {Vec2{-0.4f, 0}, {-0.4f, 0.1f}, {-8, -7}, {9, 0}, {2, 2}})
        Walk(goal);
    floor->Destroy();
    RunFrames();
    EXPECT_NEAR(Walk({-2, -2}), std::hypot(4, 4), 0.01);
}

TEST_F(NavigationTest, GoesOnFromWhereItIsPutAndIgnoresOrdersWhileDisabled)
{
    agent->SetDestination({3, 0});
    agent->SetPosition({3, -1});
    // One unit is left at speed 3, which takes 0.33 seconds.
    RunFor(0.4f);
    EXPECT_TRUE(agent->HasArrived());

    agent->SetDestination({4, 0});
    agent->SetEnabled(false);
    agent->SetDestination({4, 4});
    agent->SetEnabled(true);
    RunFrames(5);
    // Disabling also drops the order to (4, 0) given before it.
    EXPECT_EQ(agent->Position(), (Vec2{3, 0}));
}

TEST_F(NavigationTest, KnowsWhatIsNearAndWhatIsJoined)
{
    EXPECT_NEAR(NavMesh::Current().Nearest({5.1f, 0}, 0.5f).value().x, 4.8, 0.05);
    EXPECT_FALSE(NavMesh::Current().Nearest({-3, 3}, 0.5f)) << "a hidden obstacle counts";
    EXPECT_TRUE(NavMesh::Current().IsReachable({-3, 0}, {3, 0}));
    EXPECT_FALSE(NavMesh::Current().IsReachable({-3, 0}, {0, 0}));
    EXPECT_FALSE(NavMesh::Current().IsReachable({-3, 0}, {9, 0}));

    // This piece spans x from 5 to 8 and so closes the gap exactly.
    Build(R"(<Walkable pos="6.5,0" size="3,1"/>)");
    EXPECT_TRUE(NavMesh::Current().IsReachable({-3, 0}, {9, 0}));
}
