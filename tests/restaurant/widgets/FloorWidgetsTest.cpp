/*
 * Runs a customer's progress bar and order bubble on a bare level and checks their timing,
 * callbacks and row handling. The fixture takes both widgets from one customer prefab. Most bar
 * tests give the bar a duration, a shared speed record and a callback that adds a word to one
 * list, then run frames until it stops and compare the seconds and the words. The order test works
 * on shared dish records instead and forces a layout pass after each change.
 */
#include "engine/draw/Text.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Layout.h"
#include "restaurant/widgets/UIOrder.h"
#include "restaurant/widgets/UIProgress.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace
{
class FloorWidgets : public GameTest
{
protected:
    FloorWidgets()
    {
        game.StartAt("Zone0_1", "BareLevel");
        Node* guest = NodeTemplate::Load("Prefabs/Actors/Customer").Instantiate();
        bar = guest->GetInChildren<UIProgress>();
        order = guest->GetInChildren<UIOrder>();
    }

    Callback Note(const char* word)
    {
        return {bar, [this, word] { heard.emplace_back(word); }};
    }

    /// Seconds until the bar has stopped.
    float RunOut()
    {
        float seconds = 0;
        // The ten-second cap turns a bar that never stops into a wrong time instead of an endless
        // loop.
        for (; bar->Running() && seconds < 10; seconds += Driver::frameTime)
            game.Frames();
        return seconds;
    }

    UIProgress* bar;
    UIOrder* order;
    SharedSpeed speed = std::make_shared<SpeedData>();
    std::vector<std::string> heard;
};
} // namespace

TEST_F(FloorWidgets, ABarFollowsItsWorkersSpeedAndPause)
{
    // Two of the four seconds are left: one passes at speed 1, the paused three count for nothing,
    // and the last at speed 2 takes 0.5.
    bar->Set(4, speed, Note("done"), 2);
    game.Wait(1);
    speed->Running = false;
    game.Wait(3);
    *speed = {true, 2};
    EXPECT_NEAR(RunOut(), 0.5, 0.05);
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(FloorWidgets, AStoppedBarKeepsItsTimeButForgetsWhoWaitedForIt)
{
    bar->Set(3, speed, Note("first cook"));
    game.Wait(1);
    bar->Complete(0.5f, Note("skill"));
    // Drops both the first callback and the pending forced completion, but keeps the second
    // already spent, so the next Set has 2 of 3 left.
    bar->Stop();
    game.Wait(1);
    bar->Set(3, speed, Note("second cook"));
    EXPECT_NEAR(RunOut(), 2, 0.05);
    EXPECT_THAT(heard, ElementsAre("second cook"));
}

TEST_F(FloorWidgets, AForcedCompletionHappensOnceAndSparesTheNextPortion)
{
    // First the forced completion cuts a long bar short at 0.5; then the bar ends by itself at
    // 0.5, and the leftover delay of 1 must not cut the next one.
    for (const auto& [time, delay] : {std::pair{5.0f, 0.5f}, {0.5f, 1.0f}})
    {
        heard.clear();
        bar->Set(time, speed, Note("cook"));
        bar->Complete(delay, Note("skill"));
        EXPECT_NEAR(RunOut(), 0.5, 0.05);
        bar->Set(2, speed, Note("next"));
        EXPECT_NEAR(RunOut(), 2, 0.05);
        EXPECT_THAT(heard, ElementsAre("cook", "skill", "next"));
    }
}

TEST_F(FloorWidgets, ABarThatCompletesAtOnceStaysHiddenByItsCallback)
{
    // The callback runs inside Set, before any frame, so Set must not show the content again after
    // it.
    bar->Set(0.001f, speed, {bar, &UIProgress::Hide});
    EXPECT_FALSE(bar->Running());
    EXPECT_FALSE(bar->GetNode()->Find("content")->IsActive());
}

TEST_F(FloorWidgets, AnOrderBubbleShrinksAsItIsServedAndGivesItsRowsBack)
{
    const auto line = [](int id, int amount) {
        return std::make_shared<DishData>(DishData{.Id = id, .Amount = amount});
    };
    const auto serve = [&](const SharedDish& dish) {
        --dish->Amount;
        order->Remove(dish);
        Layout::Refresh();
    };
    const SharedDish two = line(0, 2);
    const SharedDish one = line(1, 1);
    const Node* frame = order->GetNode()->Find("frame");
    // Taken before any row is spawned, so the equal count at the end proves that each row went
    // back to the pool.
    const int spawned = ObjectPool::SpawnedCount();

    order->Set(OrderType::Left);
    order->Set({two, one});
    serve(two);
    EXPECT_EQ(frame->Find("txtAmount")->Get<Text>()->GetText(), "1");
    EXPECT_GT(frame->Size().y, 80);
    EXPECT_LT(frame->WorldRect().Centre().x, 0);

    serve(one);
    EXPECT_EQ(frame->Size(), (Vec2{90, 80}));
    serve(two);
    EXPECT_FALSE(frame->IsActiveInScene());
    EXPECT_EQ(ObjectPool::SpawnedCount(), spawned);

    order->Set(OrderType::Mid);
    EXPECT_FLOAT_EQ(frame->WorldRect().Centre().x, 0);
}
