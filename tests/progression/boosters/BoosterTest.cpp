/*
 * Takes boosts through their buttons and checks the profit and speed stats they change. Boost
 * waits out the ad, and PassMinutes then moves the clock to where a boost should still hold or
 * have ended.
 */
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "progression/RewardTest.h"
#include "restaurant/registries/DictionaryStat.h"

namespace
{
class BoosterTest : public RewardTest
{
protected:
    static float Profit() { return DictionaryStat::S()->Get(Stat::FoodProfit); }

    void Boost(std::string_view variant = "UIBoost")
    {
        game.Tap(fmt::format("{}/content", variant));
        game.Wait(4);
    }

    void PassMinutes(double minutes)
    {
        game.SkipTime(TimeSpan::FromMinutes(minutes));
        game.Wait(1.1);
    }
};
} // namespace

TEST_F(BoosterTest, ASecondAdAddsTimeAndTheClockOutlivesTheRun)
{
    Boost();
    Boost();
    EXPECT_EQ(Profit(), 2);
    ComeBackAfter(0);
    // Two boosts still give 2 after nine minutes and are gone after ten: a second ad lengthens the
    // boost without raising it.
    PassMinutes(9);
    EXPECT_EQ(Profit(), 2);
    PassMinutes(1);
    EXPECT_EQ(Profit(), 1);
    Run("expect hidden UIBoost/txtTimeProgress");
}

TEST_F(BoosterTest, WithAdsRemovedItStaysOnAndFollowsItsMultiplier)
{
    Boost();
    DataManager::Save->General()->SetReward(false);
    Channels::S()->evtBuyPackageSuccess.Raise(PackageType::RemoveAllAds);
    PassMinutes(10);
    EXPECT_EQ(Profit(), 2);
    // Half on top of the multiplier turns 2 into 3, as 2 * 1.5.
    PostEvent(EventID::AddStat, StatData{Stat::BoostMultiplier, 0.5f});
    EXPECT_EQ(Profit(), 3);
    Run("expect text UIBoost/txtValue \"Boost x3\"\nexpect visible UIBoost/objInf");
}

TEST_F(BoosterTest, TheRemoteValuePicksTheVariant)
{
    DataManager::Save->RemoteConfig()->Configs[RemoteConfigKey::Multiplier] = "1";
    // Starts the level again so that the variant is chosen with the new value.
    game.StartAt("Zone0_2");
    Run("expect hidden UIBoost/content");
    Boost("UISpeedUp");
    EXPECT_EQ(DictionaryStat::S()->Get(Stat::SpeedUp), 2);
    EXPECT_EQ(Profit(), 1);
}

TEST_F(BoosterTest, TheTutorialsBoostIsFree)
{
    game.StartAt("Zone0_0");
    Unlearn(Tut::Booster);
    Run("set Tutorial.CurTut 0");
    // Saved before the relaunch, which would otherwise load the tutorial as already done.
    DataManager::Save->Tutorial()->Save();
    ComeBackAfter(0);
    Run("expect hidden UIBoost/content");
    ASSERT_TRUE(Tutorial::Init(Tut::Booster));
    game.Tap("UIBoost/content");
    // Checked straight after the tap, with no time for an ad.
    EXPECT_EQ(Profit(), 2);
    EXPECT_TRUE(Tutorial::IsComplete(Tut::Booster));
}
