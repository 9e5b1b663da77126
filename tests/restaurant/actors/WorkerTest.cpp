/*
 * Drives single workers through a running restaurant and checks movement, speed, special
 * characters, visiting helpers and chat. The first test calls a pure function, while the rest
 * start a level through the shared fixture, take a worker from Bystander() and let game time pass
 * before they look. Workers are reused after ForceDestroy, so several tests ask whether something
 * of an earlier life survives in the next one.
 */
#include "core/app/DataliveManager.h"
#include "database/DatabaseManager.h"
#include "engine/skeleton/Skeleton.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/widgets/UIChat.h"
#include "support/ActorTest.h"

using Workers = ActorTest;

TEST(Facing, FollowsTheHeadingButDoesNotFlickerOnAVerticalWalk)
{
    using enum Direction;
    const std::tuple<Direction, Vec2, Direction> cases[] = {
        {III, {1, 0}, IV}, {IV, {-1, 0}, III}, {III, {0.6f, 0.8f}, I},   {I, {-0.6f, 0.8f}, II}, {IV, {0, 1}, IV},
        {III, {0, 1}, II}, {II, {0, -1}, II},  {I, {-0.05f, 0.999f}, I}, {IV, {0, -1}, III},
    };
    for (const auto& [current, heading, expected] : cases)
        EXPECT_EQ(MoveHuman::Turn(current, heading), expected) << heading.x << "," << heading.y;
}

TEST_F(Workers, AnArrivalIsReportedOnceHoweverOftenTheWorkerIsPutDown)
{
    Start(staffLevel);
    Worker* worker = Bystander();
    int arrivals = 0;
    const Callback count{worker, [&] { ++arrivals; }};
    const Vec2 goal = Humans()->GetRandomWalk(worker->Position(), HumanType::Staff);

    // The worker is stopped before it can get anywhere, so the wait of 5 shows that a walk is kept
    // on hold, neither finished nor dropped. Resume() takes it up again.
    worker->Move()->Move(goal, count);
    worker->Stop();
    game.Wait(5);
    EXPECT_EQ(arrivals, 0);
    worker->Resume();
    game.WaitUntil([&] { return arrivals > 0; }, "the arrival");

    // The walk is over by now. Were it still remembered, Resume() would send the worker back to
    // the goal or count a second arrival.
    worker->Stop();
    worker->SetPosition(goal + Vec2{0.5f, 0});
    worker->Resume();
    game.Wait(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(worker->Position().x, goal.x + 0.5f, 1e-4);
    EXPECT_EQ(worker->Data()->Status, HumanStatus::Idle);

    worker->Move()->Move(goal, count);
    worker->Move()->Cancel();
    game.Wait(2);
    EXPECT_EQ(arrivals, 1);
    // A walk to the place where the worker already stands reports at once, inside Move(), as no
    // time passes before the check.
    worker->Move()->Move(worker->Position(), count);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Workers, LevelsRaiseTheSpeedUpToTheCapAndTheBoosterGoesBeyondIt)
{
    Start(staffLevel);
    const GameConfig& config = DataManager::Live->GameConfig;
    Worker* worker = Bystander();
    // Held by reference, so every later check reads the live value.
    const float& speed = worker->Data()->MoveSpeed->Value;
    const float base = config.BaseMoveSpeed * DataManager::Base->Zone.Level()->WorkerSpeed;
    EXPECT_FLOAT_EQ(speed, base);
    EXPECT_NE(worker->Data()->Identity, Bystander()->Data()->Identity);

    // The lower level coming second neither lowers the speed nor adds to it: the gain stays at 2
    // steps, not 1 or 3.
    worker->Level()->Recruit(2);
    worker->Level()->Recruit(1);
    EXPECT_FLOAT_EQ(speed, base + 2 * config.UpMoveSpeed);
    EXPECT_THAT(worker->Anim()->Figure()->Skins(), testing::Contains("3/Hat"));

    DictionaryStat::S()->AddStat(Stat::WorkerSpeed, 10);
    EXPECT_FLOAT_EQ(speed, config.MaxMoveSpeed);
    // The booster multiplies the speed after the cap was applied, whereas the animation runs at
    // 1.5 and not at 2.
    DictionaryStat::S()->AddStat(Stat::SpeedUp, 2);
    EXPECT_FLOAT_EQ(speed, config.MaxMoveSpeed * 2 * config.RateMoveSpeedBooster);
    EXPECT_FLOAT_EQ(worker->Anim()->Figure()->timeScale, 1.5f);
}

TEST_F(Workers, ASpecialsSpeedsDoNotOutlastTheCharacter)
{
    Start(staffLevel);
    SpecialEntity& special = DataManager::Base->Special.Dictionary.At(5);
    special.CookingSpeed = special.OrderSpeed = 3;
    Worker* worker = Bystander();
    const auto workSpeeds = [&] {
        return Vec2{worker->Data()->CookingSpeed->Value, worker->Data()->OrderSpeed->Value};
    };

    worker->Evolution(5);
    EXPECT_EQ(workSpeeds(), (Vec2{3, 3}));
    EXPECT_FALSE(worker->GetNode()->Find("objLevel")->IsActive());
    worker->UnEvolution();
    EXPECT_EQ(workSpeeds(), (Vec2{1, 1}));

    worker->Evolution(5);
    // Destroyed without UnEvolution(), so the cleanup must happen on the way out or on reuse. The
    // assertion makes sure that the same object comes back, or the checks below would look at a
    // worker that was never special.
    worker->ForceDestroy();
    ASSERT_EQ(Bystander(), worker);
    EXPECT_EQ(workSpeeds(), (Vec2{1, 1}));
    EXPECT_TRUE(worker->GetNode()->Find("objLevel")->IsActive());
}

TEST_F(Workers, AHelperLeavesExactlyOnceAndNeverOutOfThePlayersHand)
{
    Start(staffLevel);
    int departures = 0;
    const auto invite = [&] {
        Worker* worker = Bystander();
        worker->Helper(5, 0, {Humans(), [&] { ++departures; }});
        return worker;
    };

    Worker* helper = invite();
    game.Wait(1);
    // Free() on a worker that is held must not let it go. The departure waits for Resume().
    helper->Stop();
    helper->Free();
    game.Frames(5);
    EXPECT_EQ(departures, 0);
    helper->Resume();
    game.WaitUntil([&] { return departures == 1; }, "the departure");

    // Destroying a helper counts as its departure immediately. Nothing left over from that visit
    // may then count again or remove a worker spawned later.
    invite()->ForceDestroy();
    EXPECT_EQ(departures, 2);
    Worker* successor = Humans()->SpawnWorker(HumanType::Staff);
    successor->Evolution(5);
    game.Wait(1);
    EXPECT_EQ(departures, 2);
    EXPECT_TRUE(successor->IsActiveAndEnabled());
}

TEST_F(Workers, ChatIsRationedByViewCooldownAndTheLevelsLimit)
{
    Start(staffLevel);
    // Bubbles of workers already placed would use up part of the limit.
    for (Worker* placed : DictionaryWorker::S()->All())
        placed->Chat()->StopChat();
    const auto speaks = [](Worker* worker) {
        worker->Chat()->Show(ChatType::Cooking);
        return worker->GetNode()->GetInChildren<UIChat>() != nullptr;
    };
    const auto at = [](Vec2 position) {
        Worker* worker = Bystander();
        worker->TelePort(position);
        return worker;
    };

    // A refusal for being out of view costs nothing: the same worker may speak as soon as it is
    // moved into view.
    Worker* late = at({100, 0});
    EXPECT_FALSE(speaks(late));
    late->TelePort({});
    EXPECT_TRUE(speaks(late));
    for (int i = 1; i < DataManager::Base->Zone.Level()->CountChat; ++i)
        EXPECT_TRUE(speaks(at({})));

    // The limit is reached here. Once a place is vacated this worker is still refused, because its
    // failed attempt started the cooldown, while a newcomer gets the place.
    Worker* unheard = at({});
    EXPECT_FALSE(speaks(unheard));
    late->ForceDestroy();
    EXPECT_FALSE(speaks(unheard));
    EXPECT_TRUE(speaks(at({})));
}
