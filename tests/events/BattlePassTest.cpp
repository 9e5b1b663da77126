/*
 * Plays the pass of the side maps: missions reached by station events, rewards claimed on two
 * tracks, the map's offer, and a save with unknown missions. The missions live in the Farm save;
 * the tests change that save directly or raise events on the game's channels, then check the save,
 * balances and visible controls.
 */
#include "core/events/Channels.h"
#include "core/types/DishType.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/stations/Machines.h"
#include "support/GameTest.h"

namespace
{
using BattlePassTest = GameTest;

TEST_F(BattlePassTest, AReachedMissionPaysOnceOnEachTrackAndPremiumNeedsThePass)
{
    game.StartEvent("Farm");
    game.StartAt("Zone0_2");
    UserSave* user = DataManager::Save->User();
    user->SetCurrency(CurrencyType::Diamond, 0);
    // Makes mission 0 claimable without playing up to it. Its normal track pays 5 diamonds.
    DataManager::Save->Farm()->DicMission.At(0)->OpenMission();
    game.Tap("UIIconEventUniverse");
    game.Wait(0.6);

    game.Tap("objNotiNormal");
    game.Wait(4);
    EXPECT_EQ(user->Currency.Get(CurrencyType::Diamond), 5);
    EXPECT_FALSE(Screen::FindVisible("objNotiNormal"));
    EXPECT_FALSE(Screen::FindVisible("objNotiPremium"));

    // The premium notice can be tapped only after this, and its reward adds 25 to the 5 already
    // paid.
    game.Tap("btnPremium");
    game.Tap("objNotiPremium");
    game.Wait(4);
    EXPECT_EQ(user->Currency.Get(CurrencyType::Diamond), 30);
    EXPECT_FALSE(Screen::FindVisible("objNotiPremium"));
}

TEST_F(BattlePassTest, StationsOnTheSideMapReachTheirOwnMissions)
{
    game.StartAt("Farm");
    game.Wait(1);
    const auto reached = [](int id) { return DataManager::Save->Farm()->DicMission.At(id)->IsReached(); };
    // A copy, so raising its level changes what the event carries and not the station itself.
    MachineData eggs = *DictionaryMachine::S()->Get(static_cast<int>(DishType::Egg))->Data();
    for (const int level : {8, 9})
    {
        eggs.Level = level;
        Channels::S()->evtUpgradeMachine.Raise(eggs);
        EXPECT_EQ(reached(0), level == 9);
    }
    EXPECT_FALSE(reached(1));
    Channels::S()->evtOpenDish.Raise(static_cast<int>(DishType::Milk));
    EXPECT_TRUE(reached(1));
    EXPECT_FALSE(reached(3));
}

TEST_F(BattlePassTest, TheSideMapsOfferSellsUpToItsLimitAndThenLeavesTheHud)
{
    game.StartAt("Moon");
    game.Wait(1);
    UserSave* user = DataManager::Save->User();
    user->SetCurrency(CurrencyType::Diamond, 0);
    const OfferEntity& offer = DataManager::Base->Offer.Dictionary.At(OfferType::SmallBoxMoon);
    // Each round buys one box and checks the saved count. A limit of 3 would end at 450 diamonds
    // and 6 silver keys.
    for (int bought = 1; bought <= offer.Limit; ++bought)
    {
        Run("tap btnOffer\nwait 0.5\ntap UIOfferUniverse/btnBuy\nwait 4\nexpect hidden UIOfferUniverse");
        EXPECT_EQ(DataManager::Save->Shop()->Offers.At(OfferType::SmallBoxMoon)->Count, bought);
    }
    EXPECT_EQ(user->Currency.Get(CurrencyType::Diamond), offer.Limit * 150);
    EXPECT_EQ(user->Keys.Get(KeyType::Silver), offer.Limit * 2);
    EXPECT_FALSE(DataManager::Save->General()->Ads);
    Run("expect hidden btnOffer");
}

TEST_F(BattlePassTest, ASavedMissionWithoutARowIsNoneOfThePass)
{
    game.StartEvent("Farm");
    game.StartAt("Zone0_2");
    // Neither key has a row in the table, and one has no value at all. The zone is started again
    // over this save, and the total shown must come from the table, not from the two entries.
    Run(R"(set Farm.DicMission [{"Key":99,"Value":{"Mission":0}},{"Key":-3,"Value":null}])");
    game.StartAt("Zone0_2");
    const int rows = DataManager::Base->Farm.Dictionary.Count();
    Run(fmt::format("expect hidden UINotiRewardUniverse/content\ntap UIIconEventUniverse\nwait 0.6\n"
                    "expect text UIEventUniverse/countTxt \"0/{}\"",
                    rows));
}
} // namespace
