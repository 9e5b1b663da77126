/*
 * Drives ads, analytics, remote settings, the user tier and reminders against local services, and
 * checks what the player is paid and what is logged, stored or scheduled. A test that needs
 * special behaviour swaps its own service into Services::S() first and then lets the game come up
 * with EnterGame or Settle, so the launch already talks to the replacement. The ad tests gather
 * the callback results in one shared vector, while the others read back the event log, the stored
 * values, the server's requests or the recorded due times.
 */
#include "platform/services/Services.h"
#include "core/app/GameManager.h"
#include "engine/Engine.h"
#include "engine/time/GameTime.h"
#include "platform/Preferences.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/Strings.h"
#include "playerdata/services/AdsManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "playerdata/services/LocalAds.h"
#include "playerdata/services/UserTierDefinition.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public OnlineTest
{
protected:
    void AskForVideo()
    {
        // Answers are appended, so a video that paid twice would show as two elements, and "no
        // answer yet" (empty) stays distinct from "not earned" (false).
        AppManager::Ads->ShowRewardedAd({&asker, [this](bool earned) { answers.push_back(earned); }}, "R_Booster");
    }
    static bool CardIsUp() { return Screen::FindVisible("AdCard") != nullptr; }

    Object asker;
    std::vector<bool> answers;
};

/// A network that has nothing to show.
struct EmptyAds : LocalAds
{
    // Never ready, so a request for a video has to be answered without a card.
    bool IsRewardedReady() const override { return false; }
    void LoadBanner() override
    {
        // Each load fails at once, so the caller's own retry limit decides where the count stops.
        ++bannerLoads;
        listener->OnBannerLoadFailed();
    }

    int bannerLoads = 0;
};

TEST_F(AdsTest, AWatchedCardPaysOnceInRealTimeDespiteAnInterstitial)
{
    game->EnterGame();
    // With game time stopped, the card can only run out if it counts real time.
    GameTime::SetScale(0);
    AskForVideo();
    AppManager::Ads->ShowInterstitialAd("I_Zephyrix");
    // Nothing is paid at 2.8 seconds and one reward has come by 3.2, although an interstitial was
    // asked for in between.
    game->Wait(2.8);
    EXPECT_THAT(answers, IsEmpty());
    game->Wait(0.4);
    EXPECT_THAT(answers, ElementsAre(true));

    // The check at the top of the second pass covers the first request: 30 seconds after the video
    // no interstitial shows. The second pass brings the total to 61 seconds, and the card checked
    // after the loop appears.
    for (const int pause : {30, 31})
    {
        EXPECT_FALSE(CardIsUp());
        game->SkipTime(TimeSpan::FromSeconds(pause));
        AppManager::Ads->ShowInterstitialAd("I_Zephyrix");
        game->Frames();
    }
    EXPECT_TRUE(CardIsUp()) << "a minute after a video, interstitials are back";
    game->Wait(2);
    EXPECT_FALSE(CardIsUp());
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, ACardClosedEarlyPaysNothing)
{
    game->EnterGame();
    for (const bool byKey : {false, true})
    {
        AskForVideo();
        game->Wait(0.5);
        byKey ? game->Back() : game->Tap("btnSkipAd");
        EXPECT_FALSE(CardIsUp());
        // Longer than a full video takes to pay, so a reward that was merely late would be caught.
        game->Wait(4);
    }
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(DataManager::Save->General()->LastTimeShowRewardAds.IsSet());
}

TEST_F(AdsTest, WithoutAVideoTheAnswerStillWaitsForTheEndOfTheFrame)
{
    // Has to be in place before EnterGame, or the fake would miss the banner loads counted below.
    Services::S()->ads = std::make_unique<EmptyAds>();
    game->EnterGame();
    EXPECT_EQ(static_cast<EmptyAds&>(*Services::S()->ads).bannerLoads, 4) << "one load and three retries";
    for (const bool adsRemoved : {false, true})
    {
        answers.clear();
        // Reward is true while ads are still shown. With nothing to show the answer is then false;
        // once ads are removed it is true without a video. The paid case must come second, because
        // its time stamp is not cleared between passes.
        DataManager::Save->General()->Reward = !adsRemoved;
        AskForVideo();
        EXPECT_THAT(answers, IsEmpty());
        game->Frames();
        EXPECT_THAT(answers, ElementsAre(adsRemoved));
        EXPECT_EQ(DataManager::Save->General()->LastTimeShowRewardAds.IsSet(), adsRemoved);
    }
}

using ServicesTest = OnlineTest;

// Reads the log as one JSON object per line and joins each event's name to its dumped parameters,
// in file order. Lines without an "event" field are skipped, and a log that was never written
// makes value() throw.
std::vector<std::string> LoggedEvents()
{
    std::vector<std::string> events;
    const std::string text = DataFolder::S()->Read(LocalAnalytics::file).value();
    for (const std::string_view line : Split(Trim(text), '\n'))
        if (const Json json = Json::Parse(line); json.Find("event"))
            events.push_back(json["event"].AsString() + json["parameters"].Dump());
    return events;
}

TEST_F(ServicesTest, EventsAreCountedFromLaunchAndSentOnceReady)
{
    struct SlowStart : LocalAnalytics
    {
        // Keeps the callback instead of calling it, so the test decides when the service finishes
        // starting.
        void CheckDependencies(std::function<void(const std::string&)> answer) override { finish = answer; }
        std::function<void(const std::string&)> finish;
    };
    Services::S()->analytics = std::make_unique<SlowStart>();
    Settle();
    AnalyticsManager* analytics = AppManager::Analytics;
    // One chest is opened before the service has answered and one after, yet the log must hold a
    // single Open_golden entry.
    analytics->OnOpenGoldenChest();
    static_cast<SlowStart&>(*Services::S()->analytics).finish("");

    // Zone 2 and level 3 appear in the upgrade event as map 203.
    User()->Zone = 2;
    User()->Level = 3;
    analytics->OnOpenGoldenChest();
    analytics->OnUpgradeMachine(5, 12);
    analytics->OnRewardVip(TypeVip::Zephyrix);
    // In the Moon universe the same reward is logged under a name ending in _event_moon, and its
    // count starts again at 1.
    GameManager::S()->Mode = GameMode::Universe;
    DataManager::Save->RemoteConfig()->Universe = Universe::Moon;
    analytics->OnRewardVip(TypeVip::Zephyrix);
    EXPECT_THAT(LoggedEvents(),
                ElementsAre(R"(Open_golden{"cache":"1"})", R"(upgrade_machine{"map":"203","id":"5","level":"12"})",
                            R"(reward_Zephyrix{"type":"Zephyrix","cache":"1"})",
                            R"(reward_Zephyrix_event_moon{"type":"Zephyrix","cache":"1"})"));
}

TEST_F(ServicesTest, TheEventFileStaysSmall)
{
    Settle();
    for (int i = 0; i < 150; ++i)
        AppManager::Analytics->SpendGem(std::string(10'000, 'x'));
    EXPECT_LE(DataFolder::S()->Size(LocalAnalytics::file), LocalAnalytics::largestFile);
    // Keeps the size limit from being met by simply emptying the log.
    EXPECT_THAT(LoggedEvents(), testing::Not(IsEmpty()));
}

TEST_F(ServicesTest, RemoteValuesReplaceOnlyKnownKeys)
{
    Settle();
    // A copy, not a reference, so it still holds the original values after the reinstalls below.
    const OrderedMap<std::string, std::string> defaults = DataManager::Save->RemoteConfig()->Configs;
    // The first file mixes a known key with an unknown one. The second lacks its closing brace, so
    // even its known key must keep the default.
    const std::pair<const char*, std::string> cases[] = {{R"({"ab_zephyrix":"z", "ab_new":"1"})", "z"},
                                                         {R"({"ab_zephyrix":"z")", defaults.Get("ab_zephyrix")}};
    for (const auto& [file, expected] : cases)
    {
        Install();
        DataFolder::S()->Write("remote-config.json", file);
        Settle();
        const auto& configs = DataManager::Save->RemoteConfig()->Configs;
        EXPECT_EQ(configs.Get("ab_zephyrix"), expected);
        EXPECT_EQ(configs.Get("ab_event"), defaults.Get("ab_event"));
        // Equal key lists show that ab_new was not added.
        EXPECT_EQ(configs.Keys(), defaults.Keys());
    }
}

TEST_F(ServicesTest, TheTierIsAskedForUntilASoundAnswerIsCached)
{
    // The first four are unsound in different ways: not JSON, not an object, no data, and a
    // failing status despite a tier. The last is sound, even with spaces around it.
    const std::vector<std::string> bodies = {
        "<html>", "[]", R"({"status":200})", R"({"status":500,"data":{"tier":1}})",
        R"( {"status":200,"data":{"tier":2,"country":"Chile","country_code":"CL"}} )"};
    std::size_t asked = 0;
    // A sixth request would run past the list and make at() throw.
    const LoopbackServer server([&](const auto&) { return LoopbackServer::Reply{bodies.at(asked++)}; });
    // A damaged cache entry must lead to a new request.
    Preferences::S()->Set("UserTier", "{damaged");
    // Six launches for five replies: four bad ones leave tier 3, the fifth gives 2, and the sixth
    // launch gets 2 from the cache without asking.
    for (const int tier : {3, 3, 3, 3, 2, 2})
    {
        Settings::S()->userTierUrl = server.Url();
        Settle();
        EXPECT_EQ(UserTier::S()->Tier(), tier);
        EXPECT_EQ(UserTier::S()->CountryCode(), tier == 2 ? "CL" : "");
        game->Relaunch();
    }
    ASSERT_EQ(server.Requests().size(), bodies.size());
    EXPECT_EQ(server.Requests()[0].path, "/api/user-tier/get");
}

TEST_F(ServicesTest, TheReminderIsDueAtTheNextEightInTheEvening)
{
    struct Reminders : NotificationService
    {
        void Schedule(const std::string&, DateTime at, TimeSpan) override { due.push_back(at); }
        std::vector<DateTime> due;
    };
    Services::S()->notifications = std::make_unique<Reminders>();
    Settle();
    const DateTime evening = DateTime::FromDate(2025, 3, 5, 20);
    // One second before eight the reminder is due that same evening; at eight exactly it moves to
    // the next day.
    for (const DateTime now : {evening.AddSeconds(-1), evening})
    {
        game->GetClock().Set(now);
        // Each round of pausing and resuming must schedule exactly one reminder, since two due
        // times are expected in all.
        Engine::S()->SetPaused(true);
        Engine::S()->SetPaused(false);
    }
    EXPECT_THAT(static_cast<Reminders&>(*Services::S()->notifications).due, ElementsAre(evening, evening.AddDays(1)));
}
} // namespace
