/*
 * Checks in which order the timer and the event bus call their listeners when one of them changes
 * the list during a round. Callers write letters into a shared diary, a change is run from inside
 * b's call, and the diary is compared with the expected text, where a bar parts the first round
 * from the next. Further tests cover periods, pauses, payload types and the life of a singleton.
 */
#include "core/base/TimerManager.h"
#include "core/events/Observer.h"
#include "engine/time/GameTime.h"
#include "support/EngineTest.h"

namespace
{
/// Writes its letter into a shared diary whenever it is called, then does whatever it was told to.
struct Caller : Object
{
    Caller(std::string& diary, char letter, TimerType type = TimerType::Update, float period = 0)
        : diary(diary), letter(letter), tick(type, period)
    {
    }

    void Call()
    {
        diary += letter;
        // The action is taken out before it runs, so it happens once. In the case that posts
        // again, b is called within its own action and would otherwise post without end.
        if (const auto act = std::exchange(once, nullptr))
            act();
    }
    void Start() { tick.RegisterTick({this, &Caller::Call}); }
    void Listen() { RegisterListener(EventID::StartGame, {this, &Caller::Call}); }
    void Leave() { RemoveListener(EventID::StartGame, {this, &Caller::Call}); }
    void TakeNumber(int number) { diary += std::to_string(number); }

    std::string& diary;
    char letter;
    TickData tick;
    std::function<void()> once;
};

/// Three callers in a row and one to spare.
struct Crowd
{
    // Declared before the callers, which hold a reference to it, so it is also destroyed after
    // them.
    std::string diary;
    Caller a{diary, 'a'}, b{diary, 'b'}, d{diary, 'd'};
    // Held by pointer so that a change can destroy it in the middle of a round.
    std::unique_ptr<Caller> c = std::make_unique<Caller>(diary, 'c');
};

struct Change
{
    const char* name;
    /// Done from inside b's call.
    void (*act)(Crowd&);
    /// That round and the next.
    const char* diary;
};

struct Lonely : MonoSingleton<Lonely>
{
    void OnWake() override { foundItself = S() == this; }
    bool foundItself = false;
};
} // namespace

using TickTest = EngineTest;
using BusTest = EngineTest;
using SingletonTest = EngineTest;

TEST_F(TickTest, KeepsItsOrderUnderChange)
{
    // Start calls at once, so d is written inside b's turn, before c, and takes its place at the
    // end in the next round. A restarted a likewise moves to the end: abac, then bca. A removed or
    // destroyed tick is skipped in the same round, but Clear still lets c have its turn.
    const Change changes[] = {
        {"nothing", [](Crowd&) {}, "abc|abc"},
        {"removes itself", [](Crowd& all) { all.b.tick.RemoveTick(); }, "abc|ac"},
        {"removes a later one", [](Crowd& all) { all.c->tick.RemoveTick(); }, "ab|ab"},
        {"destroys a later one", [](Crowd& all) { all.c.reset(); }, "ab|ab"},
        {"adds one", [](Crowd& all) { all.d.Start(); }, "abdc|abcd"},
        {"restarts an earlier one", [](Crowd& all) { all.a.Start(); }, "abac|bca"},
        {"restarts a later one", [](Crowd& all) { all.c->Start(); }, "abcc|abc"},
        {"clears the timer", [](Crowd&) { TimerManager::S()->Clear(); }, "abc|"},
    };
    for (const Change& change : changes)
    {
        Crowd all;
        for (Caller* caller : {&all.a, &all.b, all.c.get()})
            caller->Start();
        // Throws away the calls made by Start, so that only the frames count below.
        EXPECT_EQ(std::exchange(all.diary, {}), "abc");
        all.b.once = [&] { change.act(all); };
        RunFrames();
        all.diary += '|';
        RunFrames();
        EXPECT_EQ(all.diary, change.diary) << change.name;
    }
}

TEST_F(TickTest, ALateComerJoinsTheRunningPeriod)
{
    std::string diary;
    Caller a{diary, 'a', TimerType::RealtimeUpdate, 1}, b{diary, 'b', TimerType::RealtimeUpdate, 1};
    a.Start();
    RunFor(0.4f);
    b.Start();
    RunFor(0.5f);
    EXPECT_EQ(diary, "ab");
    // At 1.1 s the shared period of one second has ended for both. The second caller has waited
    // just 0.7 s, so it follows the period already running and not one of its own.
    RunFor(0.2f);
    EXPECT_EQ(diary, "abab");

    TimerManager::S()->Clear();
    EXPECT_FALSE(a.tick.IsValid());
    a.Start();
    EXPECT_TRUE(a.tick.IsValid());
}

TEST_F(TickTest, OnlyPeriodsOfGameTimeStandStillInAPause)
{
    // An Update without a period is called on each of the 126 frames, one with a period waits for
    // game time that never passes, and real time completes its second twice. SlowUpdate comes
    // about every ninth frame, give or take one call.
    const std::tuple<TimerType, float, size_t> cases[] = {{TimerType::Update, 0, 126},
                                                          {TimerType::Update, 0.1f, 0},
                                                          {TimerType::RealtimeUpdate, 1, 2},
                                                          {TimerType::SlowUpdate, 0, 14}};
    GameTime::SetScale(0);
    for (const auto& [type, period, calls] : cases)
    {
        std::string diary;
        Caller caller{diary, 'a', type, period};
        caller.Start();
        diary.clear();
        RunFrames(126);
        EXPECT_NEAR(diary.size(), calls, type == TimerType::SlowUpdate ? 1 : 0) << EnumName(type) << period;
    }
}

TEST_F(BusTest, CallsThoseWhoListenedWhenThePostBegan)
{
    // Unlike a tick, a listener removed during a post is still called in it, and one added waits
    // for the next. A destroyed listener is not called at all. Posting again nests a full round:
    // ab, then abc, then the outer c.
    const Change changes[] = {
        {"removes a later one", [](Crowd& all) { all.c->Leave(); }, "abc|ab"},
        {"destroys a later one", [](Crowd& all) { all.c.reset(); }, "ab|ab"},
        {"adds one", [](Crowd& all) { all.d.Listen(); }, "abc|abcd"},
        {"adds one twice", [](Crowd& all) { all.a.Listen(); }, "abc|abca"},
        {"takes off the later of two", [](Crowd& all) { all.a.Listen(), all.a.Leave(); }, "abc|abc"},
        {"removes a stranger", [](Crowd& all) { all.d.Leave(); }, "abc|abc"},
        {"posts again", [](Crowd&) { PostEvent(EventID::StartGame); }, "ababcc|abc"},
        {"clears the bus", [](Crowd&) { Observer::S()->ClearAllListener(); }, "abc|"},
    };
    for (const Change& change : changes)
    {
        Crowd all;
        for (Caller* caller : {&all.a, &all.b, all.c.get()})
            caller->Listen();
        all.b.once = [&] { change.act(all); };
        PostEvent(EventID::StartGame);
        all.diary += '|';
        PostEvent(EventID::StartGame);
        EXPECT_EQ(all.diary, change.diary) << change.name;
    }
}

TEST_F(BusTest, HandsOverThePayloadAsTheListenersType)
{
    Crowd all;
    RegisterListener(EventID::StartTutorial, {&all.a, &Caller::TakeNumber});
    RegisterListener(EventID::StartTutorial, {&all.b, &Caller::Call});
    // The letter written is d, that of the payload; the listener is registered for a but gets the
    // posted object, handed over as a Caller.
    RegisterListener(EventID::Helper, {&all.a, [](Caller* caller) { caller->Call(); }});
    PostEvent(EventID::StartTutorial, 7);
    PostEvent(EventID::Helper, static_cast<Object*>(&all.d));
    EXPECT_EQ(all.diary, "7bd");
    EXPECT_DEATH(PostEvent(EventID::StartTutorial, 7.5f), "a payload of float was read as int");
}

TEST_F(SingletonTest, IsMadeOnceAndNeverAgainAfterItsEnd)
{
    Lonely* first = Lonely::S();
    EXPECT_TRUE(first->foundItself);
    EXPECT_EQ(Lonely::S(), first);
    first->GetNode()->Destroy();
    RunFrames();
    // Asking again after the end gives null and makes no new one, while other singletons live on.
    EXPECT_FALSE(Lonely::S());
    EXPECT_TRUE(Observer::S());
}
