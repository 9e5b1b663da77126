/*
 * Runs routines and tweens for known spans of time and checks how far they got. Count ticks once
 * at its start and then after each wait, Steps calls back in two stages a frame apart, and Await
 * reports when another routine is over. Routines are started on an owner, either the fixture's
 * object or a node.
 */
#include "engine/time/GameTime.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"
#include "Probe.h"
#include "support/EngineTest.h"

namespace
{
Routine Count(int* steps, float period)
{
    for (;; co_await Seconds(period))
        ++*steps;
}

Routine Steps(Callback first, Callback second)
{
    first();
    co_await Frames(1);
    second();
    Journal::Note("ran-on");
    co_await Frames(1);
    Journal::Note("last");
}

Routine Await(RoutineHandle other)
{
    co_await other;
    Journal::Note("released");
}

class TimeTest : public EngineTest
{
protected:
    Object owner;
};
} // namespace

TEST_F(TimeTest, EachSegmentKeepsItsOwnTime)
{
    // 120 frames are 2 seconds, and the first tick comes at the start. A period of 0.5 thus gives
    // 1 + 4 = 5 ticks, or 1 when the scale is 0; a period of 0 gives 1 + 120 = 121.
    const struct
    {
        Segment segment;
        float period;
        float scale;
        int steps;
    } cases[] = {
        {Segment::Update, 0.5f, 1, 5},   {Segment::Update, 0.5f, 0, 1},         {Segment::Update, 0, 0, 121},
        {Segment::LateUpdate, 1, 2, 5},  {Segment::RealtimeUpdate, 0.5f, 0, 5}, {Segment::FixedUpdate, 0, 0.5f, 51},
        {Segment::SlowUpdate, 0, 0, 15}, {Segment::EndOfFrame, 0, 0, 121},
    };
    for (const auto& [segment, period, scale, expected] : cases)
    {
        int steps = 0;
        GameTime::SetScale(scale);
        StartRoutine(&owner, Count(&steps, period), segment);
        RunFrames(120);
        StopAllRoutines();
        EXPECT_NEAR(steps, expected, expected > 5 ? 1 : 0) << static_cast<int>(segment) << " every " << period;
    }
}

TEST_F(TimeTest, ARoutineStoppedFromInsideFinishesItsStepAndReleasesWhoeverWaits)
{
    // The lambda holds self by reference and runs a frame later, so it sees the handle assigned
    // here. After Stop the step goes on to its next co_await, which is why "ran-on" is noted and
    // "last" is not.
    RoutineHandle self = StartRoutine(&owner, Steps(nullptr, {&owner, [&] { self.Stop(); }}));
    StartRoutine(&owner, Await(self));
    RunFrames(3);
    EXPECT_EQ(Journal::Take(), "ran-on released");
    EXPECT_TRUE(self);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(TimeTest, StoppingAllSparesEngineRoutinesAndWhatStartsAfterwards)
{
    int stopped = 0, spared = 0, later = 0;
    StartRoutine(&owner, Steps(nullptr, {&owner, [&] {
                                             StopAllRoutines();
                                             StartRoutine(&owner, Count(&later, 0));
                                             EXPECT_EQ(later, 0);
                                         }}));
    StartRoutine(&owner, Count(&stopped, 0));
    StartEngineRoutine(&owner, Count(&spared, 0));
    RunFrames(3);
    // stopped ticks at its start and is stopped in the first frame; spared ticks at its start and
    // in three frames; later does not tick until the callback that started it is over.
    EXPECT_EQ(std::tuple(stopped, spared, later), std::tuple(1, 4, 2));
}

TEST_F(TimeTest, APauseKeepsTheRestOfAWaitAndARoutineEndsWithItsOwner)
{
    int steps = 0;
    Node* node = Build("<Node/>");
    const RoutineHandle handle = StartRoutine(node, Count(&steps, 1));
    RunFor(0.6f);
    handle.Pause();
    RunFor(5);
    // 0.6 s of the wait are used up before the pause. The 5 s do not count; 0.3 more makes 0.9,
    // still one step, and 0.2 more passes 1.
    handle.Resume();
    RunFor(0.3f);
    EXPECT_EQ(steps, 1);
    RunFor(0.2f);
    EXPECT_EQ(steps, 2);

    node->Destroy();
    RunFor(3);
    EXPECT_EQ(steps, 2);
}

TEST_F(TimeTest, AJumpWaitsArcsAndLandsEvenOnAHiddenNode)
{
    Node* node = Build(R"(<Node scale="2" active="false"><Node id="coin"/></Node>)")->Find("coin");
    Tween::Jump(node, {4, 0}, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([] { Journal::Note("landed"); });
    RunFrames(60);
    // After 1 s, less the delay of 0.5, the jump is halfway: x is 2 of 4 and the height is at its
    // top of 1. These are world places, whatever the parent's scale of 2.
    EXPECT_NEAR(Distance(node->Position(), {2, 1}), 0, 1e-3);
    RunFor(1);
    EXPECT_EQ(node->Position(), (Vec2{4, 0}));
    EXPECT_EQ(Journal::Take(), "landed");
}

TEST_F(TimeTest, KillingAllFromACompletionCompletesNoOther)
{
    Node* node = Build("<Node/>");
    GameTime::SetScale(0);
    Tween::MoveY(node, 1, 0).OnComplete([] {
        Journal::Note("first");
        Tween::KillAll();
    });
    Tween::Scale(node, {2, 2}, 0).OnComplete([] { Journal::Note("second"); });
    EXPECT_EQ(Journal::Take(), "");
    RunFrames(2);
    EXPECT_EQ(Journal::Take(), "first");

    // The scale is still 0, so the tween in real time finishes and the rotation does not begin to
    // move.
    Tween::Scale(node, {3, 3}, 0.1f).InRealTime();
    Tween::Rotate(node, 90, 0.1f);
    RunFor(0.2f);
    EXPECT_EQ(std::pair(node->Scale().x, node->Rotation()), std::pair(3.0f, 0.0f));
}
