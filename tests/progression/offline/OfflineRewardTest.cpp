/*
 * Checks that earnings for time away are offered, paid once, counted in the right minutes and paid
 * in the right currency. The tests move the time, close the popup in different ways and compare
 * the balance with EarnedIn, which works out the expected sum by itself. EarnedIn reads the
 * current level and its machines, so it has to be called in the scene whose earnings are meant.
 */
#include "core/app/DataliveManager.h"
#include "database/DatabaseManager.h"
#include "progression/level/MainGameManager.h"
#include "progression/offline/UIOfflineReward.h"
#include "progression/RewardTest.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"

namespace
{
class OfflineRewardTest : public RewardTest
{
protected:
    // A fixed part plus a part per minute. With a base of 100, an offline price of 50, an upgrade
    // sum of 10 and a rate of 2, 120 minutes give 100 + 50 + 10 x 2 x 120 = 2550. At 0 minutes the
    // fixed 150 remains, so "nothing due" is not EarnedIn(0).
    static double EarnedIn(int minutes)
    {
        const LevelEntity* level = DataManager::Base->Zone.Level();
        return level->BaseOffline + DictionaryMachine::S()->OfflinePrice() +
               DictionaryMachine::S()->AllCurrencyUpgrade() * level->IncreOffline * minutes;
    }
};
} // namespace

TEST_F(OfflineRewardTest, PaysOnceHoweverItIsClosed)
{
    // Leaving with the back key pays the same single amount as claiming.
    const std::vector<std::pair<std::string, int>> closings{{"tap btnClaim", 1}, {"back", 1}, {"tap btnDouble", 2}};
    for (const auto& [script, factor] : closings)
    {
        SCOPED_TRACE(script);
        game.StartAt("Zone0_2");
        const double before = Coins();
        ComeBackAfter(2);
        ASSERT_GT(EarnedIn(120), 0);
        Run("expect visible UIOfflineReward/window\n" + script);
        game.Wait(adAndFlight);
        EXPECT_NEAR(Coins(), before + EarnedIn(120) * factor, 1e-6);

        // Coming back with no time passed shows whether the offer was used up: a leftover one
        // would open the popup again.
        ComeBackAfter(0);
        Run("expect hidden UIOfflineReward/window");
        EXPECT_NEAR(Coins(), before + EarnedIn(120) * factor, 1e-6);
    }
}

TEST_F(OfflineRewardTest, AnAdThatEndsAfterTheCloseDoesNotPayAgain)
{
    const double before = Coins();
    ComeBackAfter(2);
    game.Tap("btnDouble");
    // Hiding the popup while the ad runs pays the single amount, and the end of the ad must add
    // nothing to it.
    MainGameScene::S()->Hide<UIOfflineReward>();
    game.Wait(adAndFlight);
    EXPECT_NEAR(Coins(), before + EarnedIn(120), 1e-6);
}

TEST_F(OfflineRewardTest, QuittingAtThePopupKeepsTheOfferAndQuittingAfterItKeepsThePay)
{
    const double before = Coins();
    ComeBackAfter(2);
    // Quits with the popup still open, so the two hours must be offered again. The next quit
    // follows the claim at once, and the pay must already be kept.
    ComeBackAfter(0);
    game.Tap("btnClaim");
    ComeBackAfter(0);
    Run("expect hidden UIOfflineReward/window");
    EXPECT_NEAR(Coins(), before + EarnedIn(120), 1e-6);
}

TEST_F(OfflineRewardTest, TimePlayedIsNotTimeAway)
{
    game.SkipTime(TimeSpan::FromHours(1));
    ComeBackAfter(0);
    Run("expect hidden UIOfflineReward/window");
}

TEST_F(OfflineRewardTest, CountsWholeMinutesBetweenTheWaitAndTheCap)
{
    // An open station makes the earnings grow with time. Without that, the cases below could not
    // tell one number of minutes from another.
    Run("set User.Currency.Coin 1e6\ntap floor/unlock\nwait 0.5\ntap UIUnlock/imgButton\nwait 1");
    ASSERT_GT(EarnedIn(1), EarnedIn(0));
    DataManager::Live->GameConfig.WaitingTime = 60;
    DataManager::Live->GameConfig.SumTimeOfflineRw = 120;
    // The stat lengthens the cap by half, from 120 to 180 minutes, so 300 minutes away pay 180.
    // Below the wait of 60 nothing is due, and 90.9 counts as 90.
    DictionaryStat::S()->AddStat(Stat::OfflineTime, 0.5f);
    for (const auto& [away, paid] : {std::pair{59.9, 0}, {60, 60}, {90.9, 90}, {300, 180}})
    {
        DataManager::Save->Time()->LastTimeOut = Clock::Trusted().AddMinutes(-away);
        const std::optional<OfflineEarnings> due = OfflineEarnings::Due();
        EXPECT_EQ(due ? due->Amount : 0, paid ? EarnedIn(paid) : 0) << away;
    }
}

TEST_F(OfflineRewardTest, ASideMapPaysInItsOwnMoneyForTheTimeSpentAwayFromIt)
{
    game.StartAt("Moon");
    Run("set User.Currency.Universe 1e6\ntap floor/unlock\nwait 0.5\ntap UIUnlock/imgButton\nwait 1");
    MainGameManager::S()->LoadNormal();
    Run("await scene Zone0_2");
    // These two hours are played on the normal map, yet they count as time away from the side map.
    game.SkipTime(TimeSpan::FromHours(2));
    game.Wait(1);
    MainGameManager::S()->LoadUniverse();
    Run("await scene Moon\nwait 1\nexpect visible UIOfflineReward/window\nexpect text UIOfflineReward/txtTitle "
        "\"Offline earnings\"");
    const double coins = Coins();
    const double before = Balance(CurrencyType::Universe);
    const double earned = EarnedIn(120);
    Run("tap btnClaim");
    game.Wait(adAndFlight);
    EXPECT_NEAR(Balance(CurrencyType::Universe) - before, earned, earned * 1e-6);
    EXPECT_EQ(Coins(), coins);
}
