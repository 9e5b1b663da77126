/*
 * Checks how dishes pass from cooking spots over counters to waiters, in a level where every
 * station is open. Some tests call a spot or counter directly, and others let chefs and waiters
 * act by themselves and wait for a state to appear. Spots used by hand are first taken off the
 * free list, since the running dispatcher could otherwise send a chef there. Dishes are shared
 * pointers, so handing one on keeps its identity and can be compared.
 */
#include "core/types/DishType.h"
#include "engine/time/GameTime.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/Chef.h"
#include "restaurant/actors/Waiter.h"
#include "restaurant/floor/CollectionPositionCook.h"
#include "restaurant/floor/CollectionPositionCounter.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/stations/Machines.h"
#include "restaurant/widgets/UIProgress.h"
#include "script/Staging.h"
#include "support/GameTest.h"

namespace
{
/// A level with chefs, waiters and counters, all of its stations open.
class Kitchen : public GameTest
{
protected:
    Kitchen()
    {
        // The level has to be running before its stations can be bought.
        game.StartAt("Zone0_2");
        Staging::BuyEverything(10);
    }

    /// A spot that the dispatcher will not hand out.
    PositionCook* ReserveSpot(int index)
    {
        // at() throws if fewer spots are unlocked than the index needs.
        PositionCook* spot = cooks->GetAllUnlock().at(index);
        cooks->RemoveFree(spot);
        return spot;
    }

    // The callback keeps a reference to portions, which must therefore outlive the cooking. It
    // fires when the portion is done.
    void Cook(PositionCook* spot, int& portions)
    {
        spot->Cooking(std::make_shared<SpeedData>(), nullptr, {spot, [&portions] { ++portions; }});
    }

    // These initialisers run before the constructor body, so the pointers are taken before the
    // level starts and rely on the collections staying the same objects.
    CollectionPositionCook* cooks = CollectionPositionCook::S();
    CollectionPositionCounter* counters = CollectionPositionCounter::S();
};
} // namespace

TEST_F(Kitchen, ABarIsTakenOverByTheNextCookAndRetimedByASpeedUp)
{
    PositionCook* spot = ReserveSpot(0);
    const float time = spot->Machine()->Data()->GetCookingTime();
    int first = 0, second = 0;
    Cook(spot, first);
    game.Wait(time / 2);
    // An early finish of the bar is under way when the cook is called away. Stop() must call that
    // off too, or first would become 1 during the wait.
    spot->Progress()->Complete(0.1f, {});
    spot->Stop();
    game.Wait(time);

    // The second cook finds the bar half full, so time / 2 is left, and doubled speed makes that
    // time / 4. The two waits end 0.15 before and 0.15 after that moment.
    Cook(spot, second);
    DictionaryStat::S()->AddStat(Stat::SpeedUp, 2);
    game.Wait(time / 4 - 0.15);
    EXPECT_EQ(second, 0);
    game.Wait(0.3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0) << "the cook who was called away must not hear of it";
}

TEST_F(Kitchen, APortionIsPricedEvenWhenItCooksAtOnce)
{
    PositionCook* spot = ReserveSpot(0);
    // With so large a cut the callback runs inside Cooking(), as the assertion follows without a
    // wait. Current() must be set by then.
    spot->Machine()->Data()->DecreaseCookingTime(1e6);
    SharedDish cooked;
    spot->Cooking(std::make_shared<SpeedData>(), nullptr, {spot, [&] { cooked = spot->Current(); }});
    ASSERT_TRUE(cooked);
    EXPECT_EQ(cooked->Price, spot->Dish()->Price);
}

TEST_F(Kitchen, ACounterHandsOutItsNewestDishAndIsListedAsFreeOnlyOnce)
{
    PositionCounter* counter = counters->List().front();
    const Vec2 beside = counter->PosChef->Point();
    const SharedDish older = std::make_shared<DishData>(), newer = std::make_shared<DishData>();
    counter->ChefBringComplete(older);
    counter->ChefBringComplete(newer);
    EXPECT_EQ(counters->GetWaitting(counter->PosDish->Point(), 0.1f), counter);
    // Last in, first out, and an empty pointer once nothing is left.
    for (const SharedDish& expected : {newer, older, SharedDish()})
        EXPECT_EQ(counter->WaiterBringComplete(nullptr), expected);

    EXPECT_EQ(counters->GetFree(beside), counter);
    // One removal has to be enough. Had emptying the counter listed it twice, GetFree() would
    // still return it.
    counters->RemoveFree(counter);
    EXPECT_NE(counters->GetFree(beside), counter);
    for (PositionCounter* other : *counters)
        counters->RemoveFree(other);
    EXPECT_EQ(counters->GetFree(beside), counter) << "when all are busy, the nearest of all";
}

TEST_F(Kitchen, ClearingACounterCallsOffItsWaiterAndPaysTheBonus)
{
    Waiter* waiter = DictionaryWaiter::S()->Get(0);
    // Without chefs, the dishes placed below are the only ones to reach the counters.
    DictionaryChef::S()->ForceDestroy();
    game.WaitUntil([&] { return DictionaryWaiter::IsFree(waiter) && GameTime::Now() > 60; }, "all to order", 120);
    const ICustomer* guest = DictionaryCustomer::S()->All().front();

    PositionCounter* counter = counters->List().front();
    // Taken from a real order, so that a waiter has a reason to come for it.
    const int dish = guest->DishData().begin()->first;
    counter->ChefBringComplete(std::make_shared<DishData>(DishData{.Id = dish, .Price = 1000}));
    counter->ChefBringComplete(std::make_shared<DishData>(DishData{.Id = static_cast<int>(DishType::Ketchup)}));
    game.Frames();
    ASSERT_FALSE(DictionaryWaiter::IsFree(waiter));

    const double coins = DataManager::Save->User()->Currency.Get(CurrencyType::Coin);
    // The bonus is 3 times the price of 1000, hence 3000 coins. The second dish has no price set
    // and adds nothing. The coins are compared after a further wait, the waiter and the counter
    // after two frames.
    counter->ForceComplete(3);
    game.Frames(2);
    EXPECT_TRUE(DictionaryWaiter::IsFree(waiter)) << "and it is not sent for the other dish either";
    EXPECT_TRUE(counters->IsFree(counter));
    game.Wait(1.5);
    EXPECT_EQ(DataManager::Save->User()->Currency.Get(CurrencyType::Coin), coins + 3000);
}

TEST_F(Kitchen, TheOnlyChefIsNotStuckBehindADishThatAnotherLeft)
{
    Chef* chef = DictionaryChef::S()->Get(0);
    // With a second chef, that one could fetch the dish and the test would prove nothing.
    ASSERT_EQ(DictionaryChef::S()->Count(), 1);
    game.WaitUntil([&] { return chef->ChefData()->Status == ChefStatus::Cooking; }, "cooking", 60);

    PositionCook* left = cooks->Find([&](PositionCook* spot) { return cooks->IsFree(spot); });
    // Reserved so that the chef does not start cooking here before the abandoned dish is in place.
    cooks->RemoveFree(left);
    int portions = 0;
    Cook(left, portions);
    left->Progress()->Complete();
    PositionManager::S()->AddCookingCompleteChef(
        std::make_shared<CookingCompleteData>(CookingCompleteData{nullptr, left}));

    // The chef first brings the dish it was cooking, and then the left spot must become empty,
    // which shows that it went back for the other.
    game.WaitUntil([&] { return chef->ChefData()->Status == ChefStatus::MoveToCounter; }, "its own dish to be brought");
    game.WaitUntil([&] { return !left->Current(); }, "the other to be fetched");
}
