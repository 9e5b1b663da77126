/*
 * Plays real service on a floor and breaks workers off in the middle of their jobs, to show that
 * guests still receive what they ordered. Await finds a worker at a chosen step, the test
 * interrupts, removes or completes it, and ExpectAllServed then waits for the guests present to
 * leave. Two further tests cover a guest's payment and tip, and the order of cars in the drive-in
 * lane.
 */
#include "playerdata/DatasaveManager.h"
#include "restaurant/actors/Car.h"
#include "restaurant/actors/Chef.h"
#include "restaurant/actors/DishHuman.h"
#include "restaurant/actors/Staff.h"
#include "restaurant/actors/Waiter.h"
#include "restaurant/floor/CollectionPositionCook.h"
#include "restaurant/floor/CollectionPositionDinner.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/tips/PositionTip.h"
#include "restaurant/widgets/UIProgress.h"
#include "script/Staging.h"
#include "support/ActorTest.h"

namespace
{
class Service : public ActorTest
{
protected:
    void Open(std::string_view scene)
    {
        Start(scene);
        Staging::BuyEverything(1);
        Staging::HireFullStaff();
    }

    /// Everybody who is in the restaurant now gets all that they ordered, and goes.
    void ExpectAllServed()
    {
        // The list is taken once, so guests arriving later do not prolong the wait. It holds
        // identities rather than pointers, which stay usable after a guest has gone.
        std::vector<std::string> guests = DictionaryCustomer::S()->Keys();
        const auto gone = [](const std::string& guest) { return !DictionaryCustomer::S()->ContainKey(guest); };
        EXPECT_NO_THROW(game.WaitUntil([&] { return std::ranges::all_of(guests, gone); }, "all to be served", 240));
    }

    /// Catches a worker at each of the steps, and breaks its job off in each of the ways.
    template <class Registry, class Status, class StatusOf>
    void BreakOff(std::initializer_list<Status> steps, std::initializer_list<Status> completable, StatusOf statusOf)
    {
        for (const Status step : steps)
        {
            SCOPED_TRACE(EnumName(step));
            const auto atStep = [&](auto* worker) { return statusOf(worker) == step; };

            Worker* worker = Await<Registry>(atStep);
            // Three ways are tried in turn: an interruption, which must leave the hands empty,
            // then removal with a replacement hired to keep the crew at strength, and last a
            // forced completion of another worker caught at the same step.
            worker->Interrupt();
            EXPECT_FALSE(worker->Hands()->Data());
            worker->ForceDestroy();
            Humans()->SpawnWorker(worker->Data()->Type);

            // ForceComplete reports whether there was something to complete, which must be true
            // just for the steps listed as completable.
            EXPECT_EQ(Await<Registry>(atStep)->ForceComplete(), std::ranges::count(completable, step) > 0);
        }
        ExpectAllServed();
    }
};
} // namespace

TEST_F(Service, NoPortionIsLostWhenAChefsJobIsBrokenOff)
{
    using enum ChefStatus;
    Open(chefLevel);
    BreakOff<DictionaryChef>({MoveToCookCooking, Cooking, MoveToCounter}, {Cooking, MoveToCounter},
                             [](Chef* chef) { return chef->ChefData()->Status; });

    // Held back before its dish is dispatched, the chef leaves it for a colleague, who is then removed on the way.
    Chef* cook = Await<DictionaryChef>([](Chef* chef) { return chef->ChefData()->Status == Cooking; });
    // Finishes the cooking by hand at the one spot this chef is using, which holds the chef at the
    // moment between a finished dish and its dispatch.
    for (PositionCook* spot : *CollectionPositionCook::S())
        if (spot->Human() == cook && spot->Progress()->Running())
            spot->Progress()->Complete();
    ASSERT_EQ(cook->ChefData()->Status, CookingComplete);
    cook->ForceDestroy();
    Humans()->SpawnWorker(HumanType::Chef);
    // The colleague is caught on the way to fetch the dish left behind. With that one removed too,
    // a third chef must still find it, or a guest would wait in vain.
    Await<DictionaryChef>([](Chef* chef) { return chef->ChefData()->Status == MoveToCookBring; })->ForceDestroy();
    Humans()->SpawnWorker(HumanType::Chef);
    ExpectAllServed();
}

TEST_F(Service, NoGuestIsStrandedWhenAWaitersJobIsBrokenOff)
{
    using enum WaiterStatus;
    Open(chefLevel);
    BreakOff<DictionaryWaiter>({MoveToDinner, TakeOrder, MoveToCounter, BackToDinner}, {TakeOrder, BackToDinner},
                               [](Waiter* waiter) { return waiter->WaiterData()->Status; });
}

TEST_F(Service, NoGuestIsStrandedWhenAnAllRoundersJobIsBrokenOff)
{
    using enum StaffStatus;
    Open(staffLevel);
    BreakOff<DictionaryStaff>({MoveToDinner, TakeOrder, MoveToCookCooking, Cooking, BackToDinner},
                              {TakeOrder, Cooking, BackToDinner},
                              [](Staff* staff) { return staff->StaffData()->Status; });
}

TEST_F(Service, AGuestPaysForWhatItOrderedThenTipsAndLeaves)
{
    Start(staffLevel);
    // A chance of 1 makes the tip certain, which the last check depends on.
    DictionaryStat::S()->AddStat(Stat::TipChance, 1);
    ICustomer* guest = Await<DictionaryCustomer>(
        [](ICustomer* seated) { return seated->CustomerData()->Status == CustomerStatus::WaitDish; });
    // A reference into the save, so it shows the balance after each payment, while the copy below
    // keeps the starting value.
    const double& coins = DataManager::Save->User()->Currency.At(CurrencyType::Coin);
    const double before = coins;
    const auto portion = [](int id) {
        return std::make_shared<DishData>(DishData{.Id = id, .Price = 12, .Profit = 2.5f});
    };

    // No guest ordered this id, so the delivery must not be paid for.
    guest->Pay(portion(-7));
    EXPECT_EQ(coins, before);

    int portions = 0;
    // Delivers one portion at a time of whichever dish is still owed, until the order is empty.
    for (; !guest->DishData().IsEmpty(); ++portions)
        guest->Pay(portion(guest->DishData().Keys().front()));
    // A price of 12 times a profit of 2.5 gives 30 coins per portion.
    EXPECT_EQ(coins, before + 30 * portions);
    EXPECT_EQ(guest->CustomerData()->Status, CustomerStatus::MoveToDoor);
    EXPECT_EQ(CollectionPositionDinner::S()->FindTipCanReceive(), guest->Dinner());
}

TEST_F(Service, TheLaneNeverLeavesAStoppedCarBehindAGap)
{
    Open(carLevel);
    const CollectionPositionDinner* dinners = CollectionPositionDinner::S();
    // A gap needs a slot ahead of another, so a lane with a single slot would prove nothing.
    ASSERT_GT(dinners->Orders.size(), 1u);
    std::set<std::string> seen;
    game.WaitUntil(
        [&] {
            for (PositionDinnerOrder* slot : dinners->Orders)
            {
                Car* car = slot->car;
                if (!car)
                    continue;
                seen.insert(car->Data()->Identity);
                // A car may have an empty slot ahead only while it is moving up to close the gap.
                const PositionDinnerOrder* ahead = dinners->NextOpen(slot);
                EXPECT_FALSE(ahead && !ahead->car && !car->Move()->IsMove());
                // Slots with a negative index are for cars still on their way in, so none there
                // may have reached a later stage.
                EXPECT_FALSE(slot->Index < 0 && car->CustomerData()->Status != CustomerStatus::MoveToDinner);
            }
            // Ends after ten different cars, or at the first failure, so that one fault is not
            // reported again at each poll.
            return seen.size() >= 10 || HasFailure();
        },
        "ten cars", 600);
}
