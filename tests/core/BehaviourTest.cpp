/*
 * Builds nodes from markup, runs them for a number of frames or seconds and reads the result back
 * from the node's scale, rotation, position or colour. The components act while frames run, so
 * nothing is checked against the clock. Deactivating a node is part of some checks, because a
 * component may reset or let go at that moment.
 */
#include "core/behaviours/Effects.h"
#include "core/behaviours/Movers.h"
#include "engine/time/GameTime.h"
#include "support/EngineTest.h"

using BehaviourTest = EngineTest;

TEST_F(BehaviourTest, APulseRunsItsCountEvenInAPause)
{
    GameTime::SetScale(0);
    const Node* node = Build(R"(<ScaleMotion count="3"/>)");
    int peaks = 0;
    for (int frame = 0; frame < 120; ++frame)
    {
        const bool wasSmall = node->Scale().x < 0.9f;
        RunFrames();
        // Counts only the frame that crosses 0.9 on the way up, so a pulse that stays above it for
        // several frames is one peak.
        peaks += wasSmall && node->Scale().x >= 0.9f;
    }
    EXPECT_EQ(peaks, 3);
    EXPECT_EQ(node->Scale(), (Vec2{1, 1}));
}

TEST_F(BehaviourTest, ASpinnerTurnsClockwiseAndRestsWhereItBegan)
{
    Node* node = Build(R"(<AutoRotateObject enable="true" speed="0.5" rotation="10"/>)");
    RunFrames(30);
    EXPECT_NEAR(node->Rotation(), -40, 2);
    node->SetActive(false);
    RunFrames(5);
    EXPECT_EQ(node->Rotation(), 10);
}

TEST_F(BehaviourTest, AMoverFacesItsGoalAndReportsItsArrival)
{
    Node* node = Build(R"(<DOMoveObject component="ToggleObject" OnComplete="Toggle"/>)");
    // The way from (0, 0) to (3, 4) is 5 long, so at speed 5 it takes one second: half way at 0.5
    // s, there before 1.05 s.
    node->Get<DOMoveObject>()->Set({}, {3, 4}, 5, true);
    EXPECT_NEAR(node->Rotation(), 53.13, 0.01);
    RunFor(0.5f);
    EXPECT_LT(Distance(node->Position(), {1.5f, 2}), 0.1f);
    RunFor(0.55f);
    EXPECT_FALSE(node->IsActive());
}

TEST_F(BehaviourTest, AFollowerStaysBehindWhenItsTargetGoes)
{
    Node* target = Build(R"(<Node pos="1,2"/>)");
    auto* follower = Build("<AutoFollowTarget/>")->Get<AutoFollowTarget>();
    follower->Follow(target);
    target->SetPosition({5, 5});
    RunFor(0.2f);
    target->SetActive(false);
    target->SetPosition({9, 9});
    RunFor(0.5f);
    EXPECT_EQ(follower->Position(), (Vec2{5, 5}));
}

TEST_F(BehaviourTest, RepeatedEffectsRestartRatherThanPileUp)
{
    Node* node = Build(R"(<Image component="FlashSprite BlurSprites" color="red/0.8" srs="."/>)");
    for (int i = 0; i < 2; ++i)
    {
        node->Get<BlurSprites>()->OnBlur();
        node->Get<FlashSprite>()->Flash();
        RunFrames(2);
    }
    EXPECT_FLOAT_EQ(node->Get<Graphic>()->color.a, 0.4f);
    // The first flash is 4 frames old here and would be over had the second not restarted it;
    // likewise a blur that piled up would leave an alpha of 0.2, not 0.4.
    EXPECT_EQ(node->Get<Graphic>()->flash.a, 1);
    RunFrames(2);
    EXPECT_EQ(node->Get<Graphic>()->flash.a, 0);
}
