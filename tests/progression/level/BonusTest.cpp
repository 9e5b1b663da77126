/*
 * Checks how shop purchases, boosts, stars, helpers and level upgrades combine into the food
 * profit and the stations' values. Each test prepares the tables or the save, then restarts or
 * announces a change, and reads the result from the running game. The profit factors multiply, so
 * the expected numbers are products, and a restart must neither lose a factor nor apply it twice.
 */
#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "progression/level/MainGameManager.h"
#include "progression/level/UpgradeManager.h"
#include "restaurant/floor/PositionDinner.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/stations/StationFixture.h"

using BonusTest = StationFixture;

namespace
{
float FoodProfit()
{
    return DictionaryStat::S()->Get(Stat::FoodProfit);
}
} // namespace

TEST_F(BonusTest, ShopBonusesReturnWithEachSceneAndABoostRunsOut)
{
    Start();
    DataManager::Live->GameConfig.AllProfit = 2;
    DataManager::Save->Shop()->CountAllProfit = 2;
    // The boost lasts 600 seconds and 590 of them pass before the restart, so it still counts on
    // top of the shop's 4. The wait of 10 uses up the rest.
    DataManager::Save->Shop()->Boosts.At(1)->Buy(600);
    game.SkipTime(TimeSpan::FromSeconds(590));
    Restart();
    EXPECT_EQ(FoodProfit(), 4 * DataManager::Base->Boost.List[1].Value);
    game.Wait(10);
    EXPECT_EQ(FoodProfit(), 4);
    Restart();
    EXPECT_EQ(FoodProfit(), 4);
}

TEST_F(BonusTest, OnlyProfitStarsCountForOwnedSpecialsAndForTheHelper)
{
    Start();
    // Two stars give 2, as the second one raises speed and its 7 must stay out of the profit. The
    // third makes it 2 x 3 = 6.
    DataManager::Base->Special.Dictionary.At(3).Star = {
        {{Skill::FoodProfit, 2}}, {{Skill::MoveSpeed, 7}}, {{Skill::FoodProfit, 3}}};
    const auto card = DataManager::Save->Special()->Dictionary.At(3);
    card->Level = 0;
    card->Star = 2;
    Restart();
    EXPECT_EQ(FoodProfit(), 2);
    // The second round goes beyond the three stars of the table and must still give 6.
    for (int star = 0; star < 2; ++star)
    {
        card->UpStar();
        PostEvent(EventID::UpStarSpecial, 3);
        EXPECT_EQ(FoodProfit(), 6);
    }

    HelperData helper;
    helper.Special = 3;
    // With one star the helper adds the first factor again, 6 x 2 = 12, and takes it away on
    // leaving.
    helper.Star = 1;
    Channels::S()->evtHelper.Raise(helper);
    EXPECT_EQ(FoodProfit(), 12);
    Channels::S()->evtUnHelper.Raise(helper);
    EXPECT_EQ(FoodProfit(), 6);
}

TEST_F(BonusTest, UpgradesHaveTheSameEffectAfterARestart)
{
    // Pizza gets 2 x 3 = 6 and the hot dog just the 3 meant for all; the 7 for tacos must reach
    // neither. The two cuts of 20 percent follow one another: 5 x 0.8 x 0.8 = 3.2.
    Level().Upgrade = {{{UpgradeType::Profit, DishType::Pizza}, 2},
                       {{UpgradeType::Profit, DishType::Taco}, 7},
                       {{UpgradeType::AllProfit, 0}, 3},
                       {{UpgradeType::CookingTime, DishType::Pizza}, 20},
                       {{UpgradeType::CookingTime, DishType::Pizza}, 20},
                       {{UpgradeType::Human, HumanType::Staff}, 2},
                       {{UpgradeType::Human, HumanType::Customer}, 3}};
    Start();
    DataManager::Save->Upgrade()->Init();
    for (int index = 0; index < std::ssize(Level().Upgrade); ++index)
    {
        DataManager::Save->Upgrade()->Buy(index);
        MainGameManager::S()->Upgrade->Upgrade(index, false);
    }
    // The first run sees the upgrades as applied live, the second as rebuilt from the save. Staff
    // granted again by the restart would make the counts 4 instead of 2.
    for (int run = 0; run < 2; ++run)
    {
        const Node* floor = MainGameManager::S()->Upgrade->GetNode();
        const auto seats = floor->GetInChildren<PositionDinner>()->GetNode()->GetAllInChildren<Position>();
        EXPECT_EQ(
            std::ranges::count_if(seats, [](Position* at) { return at->Open && at->GetNode()->id == "PosCustomers"; }),
            3);
        EXPECT_EQ(Station()->Data()->Profit, 6);
        EXPECT_EQ(Station(DishType::HotDog)->Data()->Profit, 3);
        EXPECT_FLOAT_EQ(Station()->Data()->CookingTime, 3.2f);
        EXPECT_EQ(DataManager::Save->Human()->Slot.Get(HumanType::Staff), 2);
        EXPECT_EQ(DataManager::Save->Human()->GiftBox.Get(HumanType::Staff), 2);
        Restart();
    }
}
