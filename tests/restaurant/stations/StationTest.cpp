/*
 * Checks a station from its figures to its looks: prices and times, rewards, the badge, what is
 * for sale, and the animation of appliances and dishes. Most tests write to the database row or
 * the saved record and then start or restart the scene, so that the station is built from those
 * values. Stats act on live objects, so those tests add a bonus while the level runs.
 */
#include "core/resources/ResourceManager.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Text.h"
#include "engine/skeleton/Skeleton.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/stations/Dish.h"
#include "restaurant/stations/Machine.h"
#include "StationFixture.h"

using StationTest = StationFixture;

TEST_F(StationTest, FiguresFollowTheLevelAndTheStats)
{
    Row().RateUpgrade = 1.15f;
    Row().RatePrice = 2;
    Start();
    MachineData* data = Station()->Data();
    // The upgrade price is 100 * 1.15^2. The rate is a float slightly below 1.15, which is why
    // 132.2499945 is expected rather than 132.25.
    data->Level = 2;
    EXPECT_NEAR(data->GetUpgrade(), 132.2499945, 1e-6);

    for (const StatData bonus : {StatData{Stat::MachineUpgrade, 1},
                                 {Stat::FoodProfit, 1.5f},
                                 {Stat::CookingTime, 1},
                                 {Stat::MachineSpeed, 0.25f}})
        DictionaryStat::S()->AddStat(bonus);
    // Brings the dish up to date with the level and stats set above. The base is 10 * 2^2 = 40,
    // and the profit of 1.5 makes the price 60. The upgrade price is halved, and the time of 5
    // divided by 2 and by 1.25 gives 2.
    data->UpdatePrice();
    EXPECT_NEAR(data->GetUpgrade(), 66.125, 1e-4);
    EXPECT_EQ(data->Dish.Base, 40);
    EXPECT_EQ(data->Dish.Price, 60);
    EXPECT_EQ(data->GetCookingTime(), 2);
}

TEST_F(StationTest, ASavedStationComesBackWithItsRewardsButPaysNoDiamondsAgain)
{
    struct Case
    {
        int saved, level, reward, spots;
        float profit;
    };
    Start();
    // Reward is the index of the last milestone reached, with -1 for none. Level 3 has passed
    // milestone 2 and so has reward 0 and double profit. A saved 99 is brought down to 6, the last
    // milestone.
    for (const Case c : {Case{1, 1, -1, 1, 1}, {3, 3, 0, 1, 2}, {4, 4, 1, 3, 2}, {6, 6, 2, 3, 2}, {99, 6, 2, 3, 2}})
    {
        SCOPED_TRACE(c.saved);
        *Station()->Save() = {c.saved, true};
        // Read before the restart. The wait afterwards gives a late payment time to show up.
        const double diamonds = DataManager::Save->User()->Currency.Get(CurrencyType::Diamond);
        Restart();
        game.Wait(3);
        EXPECT_EQ(Station()->Data()->Level, c.level);
        EXPECT_EQ(Station()->Data()->Reward, c.reward);
        EXPECT_EQ(Station()->Data()->Profit, c.profit);
        EXPECT_EQ(OpenSpots(), c.spots);
        EXPECT_EQ(DataManager::Save->User()->Currency.Get(CurrencyType::Diamond), diamonds);
    }
}

TEST_F(StationTest, TheBadgeShowsWhatCanBePaidFor)
{
    Start();
    // The price is 100, yet 99.2 is enough and 99 is not, as if the amount were rounded up to a
    // whole coin.
    for (const auto& [money, lit] : {std::pair{99.0, false}, {99.2, true}, {0.0, false}, {1e9, true}})
    {
        SetMoney(0);
        DataManager::Save->User()->IncreaseCurrency(CurrencyType::Coin, money);
        EXPECT_EQ(HasBadge(), lit) << money;
    }
    EXPECT_FALSE(HasBadge(DishType::HotDog)) << "it is not for sale yet";

    Station()->Unlock(false);
    // At the last milestone there is nothing left to buy here, so no amount of money lights the
    // badge. Unlocking this station has put the next one up for sale.
    Station()->Save()->Level = Row().Milestone.back();
    SetMoney(1e9);
    EXPECT_FALSE(HasBadge());
    EXPECT_TRUE(HasBadge(DishType::HotDog));
}

TEST_F(StationTest, AProductIsForSaleOnlyAfterItsSourceEvenAfterARestart)
{
    game.StartAt("Farm", "TestFarm");
    EXPECT_FALSE(Station(DishType::Paddy)->EnableOpen());
    // Egg comes first to show that buying just any station does not release Flour. Each answer is
    // checked again after a restart, when it has to follow from the saved records.
    for (const DishType bought : {DishType::Egg, DishType::Paddy})
    {
        Station(bought)->Unlock(false);
        EXPECT_EQ(Station(DishType::Flour)->EnableOpen(), bought == DishType::Paddy);
        Restart();
        EXPECT_EQ(Station(DishType::Flour)->EnableOpen(), bought == DishType::Paddy);
    }
}

TEST_F(StationTest, MilestonesCountForTheRaceOnBothSideMaps)
{
    for (const auto& [map, dish] : {std::pair{"Farm", DishType::Egg}, {"Moon", DishType::MoonCheese}})
    {
        game.StartAt(map, std::string("Test") + map);
        Station(dish)->Unlock(false);
        const float before = DataManager::Save->User()->complete;
        Station(dish)->OnClick();
        // Reward leaves -1 at the first milestone, which ends the loop.
        while (Station(dish)->Data()->Reward < 0)
            Station(dish)->Upgrade(false);
        EXPECT_GT(DataManager::Save->User()->complete, before) << map;
    }
}

TEST_F(StationTest, EachKindOfApplianceWorksInItsOwnWay)
{
    struct Case
    {
        // starting is the clip right after Atk(), working the one a second later. They differ for
        // appliances with a transition: Shrimp plays Idle_to_Atk first and then Atk.
        DishType dish;
        const char *idle, *starting, *working;
        size_t effects;
    };
    Start();
    for (const Case c : {Case{DishType::Pizza, "Idle", "Atk", "Atk", 0},
                         {DishType::Ramen, "Idle", "Atk", "Atk", 1},
                         {DishType::Honey, "Idle", "Atk", "Atk", 1},
                         {DishType::Olives, "Idle", "Atk", "Atk", 0},
                         {DishType::Sushi, "1_Idle", "1_Atk", "1_Atk", 1},
                         {DishType::Shrimp, "Idle", "Idle_to_Atk", "Atk", 0},
                         {DishType::Apple, "Idle", "Idle_to_Atk", "Atk", 1}})
    {
        SCOPED_TRACE(EnumName(c.dish));
        Machine* machine = ResourceManager::S()->LoadMachine(static_cast<int>(c.dish)).Instantiate();
        const Skeleton* rig = machine->GetNode()->GetInChildren<Skeleton>();
        const auto effects = [&] { return machine->GetNode()->GetAllInChildren<Particles>().size(); };
        // Every appliance is put on the second pizza spot, but must still show the food of its own
        // dish.
        machine->Set(Station()->Cooks()[1]);
        machine->Unlock(true);
        EXPECT_EQ(rig->ShownSprite("food").Name(), EnumName(c.dish));
        EXPECT_EQ(effects(), 0u);

        // The repeated call must not add a second effect.
        machine->Atk();
        machine->Atk();
        EXPECT_EQ(rig->ClipName(), c.starting);
        game.Wait(1);
        EXPECT_EQ(rig->ClipName(), c.working);
        EXPECT_EQ(effects(), c.effects);

        DictionaryStat::S()->AddStat(Stat::SpeedUp, 2);
        EXPECT_EQ(rig->timeScale, 1.5f);
        // Taken back in each round, or the bonus would still be in force for the next appliance.
        DictionaryStat::S()->RemoveStat(Stat::SpeedUp, 2);
        EXPECT_EQ(rig->timeScale, 1);

        machine->Complete();
        game.Wait(1);
        EXPECT_EQ(rig->ClipName(), c.idle);
        EXPECT_EQ(effects(), 0u);
    }
}

TEST_F(StationTest, APerfectDishGainsOnceAndGlowsEveryTimeItsPlateIsReused)
{
    Start();
    Dish* dish = Prefab<Dish>(NodeTemplate::Load("Dish/OnCounter")).Instantiate();
    for (int use = 0; use < 2; ++use)
    {
        // The same plate gets fresh data in the second round, and the glow of the first must be
        // gone by then.
        dish->Set(DishData{.Base = 10, .Price = 12}.Clone());
        EXPECT_FALSE(dish->GetNode()->GetInChildren<Particles>());
        dish->Perfect();
        // The gain is 2.5 times, 12 to 30 for the price and 10 to 25 on the label. Applied twice,
        // the price would be 75.
        dish->Perfect();
        EXPECT_EQ(dish->GetNode()->GetInChildren<Text>()->GetText(), "25");
        EXPECT_EQ(dish->Data()->GetPrice(), 30);
        EXPECT_EQ(dish->GetNode()->GetAllInChildren<Particles>().size(), 1u);
    }
}
