/*
 * Runs a fully staffed restaurant for half an hour of game time while random drags, merges,
 * recycling and skill effects disturb the workers, then checks that guests, money and seats all
 * add up. A ledger polls the guest registry once per late update and works out independently what
 * the orders and tips should bring in. The floor is emptied before and after the long run, and the
 * two snapshots are compared so that lost seats, leftover timers or pooled objects show up.
 * Counters fed by event channels confirm that the disturbances took place.
 */
#include "core/app/DataliveManager.h"
#include "core/base/TimerManager.h"
#include "core/base/Utils.h"
#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/time/GameTime.h"
#include "playerdata/DatasaveManager.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/floor/CollectionPositionCook.h"
#include "restaurant/floor/CollectionPositionCounter.h"
#include "restaurant/floor/CollectionPositionDinner.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/stations/Dish.h"
#include "restaurant/stations/Machines.h"
#include "restaurant/tips/PositionTip.h"
#include "script/Staging.h"
#include "support/GameTest.h"

namespace
{
constexpr double soakSeconds = 30 * 60;
// Serves both as the bound on a guest's stay and as the time limit for emptying the floor, so the
// two must agree.
constexpr double longestVisit = 4 * 60;

struct Floor
{
    const char* name;
    const char* level;
    const char* scene = "";
};

// GoogleTest finds this by its signature, and PrintToStringParamName turns the output into the
// test's suffix. Names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Floor& floor, std::ostream* out)
{
    *out << floor.name;
}

/// Watches the guests from outside, and adds up what their orders and tips should come to.
class Ledger : public Object
{
public:
    Ledger() { tick.RegisterTick({this, &Ledger::Look}); }

    double owed = 0;
    int served = 0;
    /// In seconds, counting those who are still here.
    double longestStay = 0;
    std::set<int> dishes;

private:
    struct Visit
    {
        // Set when the map first creates the entry, so a stay counts from the first late update
        // that sees the guest.
        double since = GameTime::Now();
        bool billed = false;
    };

    void Look()
    {
        for (const auto& [identity, guest] : *DictionaryCustomer::S())
        {
            Visit& visit = visits[identity];
            longestStay = std::max(longestStay, GameTime::Now() - visit.since);
            // An order is billed whole at the first sight of it. The flag keeps later looks from
            // adding it again while portions are being served.
            if (!visit.billed && !guest->DishData().IsEmpty())
            {
                visit.billed = true;
                Bill(guest);
            }
        }
    }

    void Bill(const ICustomer* guest)
    {
        ++served;
        // The tip is reckoned once per guest and does not depend on what was ordered. This holds
        // because SetUp makes everyone tip.
        owed += DictionaryMachine::S()->AllCurrency() * DataManager::Live->GameConfig.ValueTip;
        for (const auto& [dish, line] : guest->DishData())
        {
            dishes.insert(dish);
            // Two portions at a price of 12 add 24.
            owed += line->Amount * DictionaryMachine::S()->Get(dish)->Data()->Dish.Price;
        }
    }

    std::map<std::string, Visit> visits;
    TickData tick{TimerType::LateUpdate};
};

class Soak : public GameTest, public testing::WithParamInterface<Floor>
{
protected:
    /// What is left on an empty floor. Traffic passes and animals roam, so it varies a little.
    struct Remains
    {
        int seats;
        int ticks;
        int pooled;
    };

    void SetUp() override
    {
        // Nobody can be dragged, even on a side map, until the first level is done.
        game.SetState("User.Level", 4);
        game.StartAt(GetParam().level, GetParam().scene);
        // Every guest tips, and in coins.
        DictionaryStat::S()->AddStat(Stat::TipChance, 1);
        DataManager::Live->GameConfig.RateTipPoint = -1;
        Staging::BuyEverything(25);
        Staging::HireFullStaff();
        Channels::S()->evtDragHuman.AddListener({PositionManager::S(), [this] { ++drags; }});
        Channels::S()->evtMergeHumanSuccess.AddListener({PositionManager::S(), [this] { ++merges; }});
    }

    static double Money() { return DataManager::Save->User()->Currency.Get(Utils::LevelCurrency()); }

    // The seconds are game time, and a round that has begun is finished, so the call may overrun
    // by some seconds. Staff are hired anew in each round because merging and recycling shrink the
    // crew.
    void MeddleFor(double seconds)
    {
        for (const double end = GameTime::Now() + seconds; GameTime::Now() < end;)
        {
            Meddle();
            game.Wait(Random::Range(0.0f, 4.0f));
            ClosePopups();
            Staging::HireFullStaff();
            game.Wait(Random::Range(0.0f, 4.0f));
            // A drag slows the clock, so a scale other than 1 here means that a release failed to
            // restore it.
            ASSERT_EQ(GameTime::Scale(), 1);
        }
    }

    void Meddle()
    {
        const std::vector<Worker*> workers = DictionaryWorker::S()->All();
        Worker* worker = Helper::RandomValue(workers);
        switch (Random::Range(0, 8))
        {
        case 0:
        case 1:
            // The height stays between a fifth and four fifths of the reference screen, while the
            // width is unrestricted.
            return Carry(worker, [] { return referenceScreen * Vec2{Random::Value(), Random::Range(0.2f, 0.8f)}; });
        case 2:
        case 3:
            return Carry(worker, [&] { return Screen::Centre(PartnerOf(worker)->GetNode()); });
        case 4:
            Carry(worker, [] { return Screen::Centre(Screen::FindAll("recycleBin").at(0)); });
            // The list was copied before the drag, so the difference is the number of workers lost
            // during it: 12 before and 11 after adds 1. A drag that found no grip adds 0.
            recycled += std::ssize(workers) - DictionaryWorker::S()->Count();
            return;
        // The rest is what skills do.
        case 5:
            return static_cast<void>(worker->ForceComplete());
        case 6:
            worker->Interrupt();
            return worker->Free();
        default:
            if (PositionCounter* counter = Helper::RandomValue(PositionManager::Counters()->List()))
                counter->ForceComplete(1);
        }
    }

    // Looks for another worker of the same type and level, the condition for a merge. Without one
    // it returns the worker itself, so the drag simply has no partner to merge with.
    static Worker* PartnerOf(Worker* worker)
    {
        Worker* partner = DictionaryWorker::S()->First([&](Worker* other) {
            return other != worker && other->Data()->Type == worker->Data()->Type &&
                   other->Save()->Level == worker->Save()->Level;
        });
        return partner ? partner : worker;
    }

    /// The goal is asked for only once the worker is in hand, and again on the way: it may be walking.
    void Carry(Worker* worker, const std::function<Vec2()>& goal)
    {
        // No grip means there is no point at which to touch the worker, so the attempt ends before
        // any input is queued.
        const std::optional<Vec2> grip = game.Reach(worker->GetNode());
        if (!grip)
            return;
        // The channel listener raises the counter, so a higher value later shows that this press
        // has become a drag.
        const int dragsBefore = drags;
        Input::S()->QueueDown(*grip);
        game.Frames(2);
        Vec2 finger = *grip + Vec2{60, 0};
        // The first leg moves 60 to the right to start the drag. The second heads for the goal if
        // the drag began, and the third asks for the goal again and waits just 0.05 seconds, so a
        // walking target has hardly moved by the release.
        for (int leg = 0; leg < 3; ++leg)
        {
            Input::S()->QueueMove(finger = leg > 0 && drags > dragsBefore ? goal() : finger);
            game.Wait(leg < 2 ? Random::Range(0.2f, 1.0f) : 0.05);
        }
        Input::S()->QueueUp(finger);
        game.Frames(2);
    }

    void ClosePopups()
    {
        for (int i = 0; i < 3 && Screen::FindVisible("posPopup/window"); ++i)
            game.Back();
    }

    /// Lets nobody new in until all have left and their tips are collected, looks round, and opens again.
    Remains EmptyTheFloor()
    {
        CollectionPositionDinner* dinners = CollectionPositionDinner::S();
        std::vector<BlankCustomerData> seats;
        game.WaitUntil(
            [&] {
                // Repeated at each poll, because departing guests hand their seats back while we
                // wait. Holding those seats here keeps newcomers out.
                PositionManager::S()->IsSpawnCar = false;
                while (!dinners->BlankCustomers().empty())
                    seats.push_back(dinners->RemoveBlankCustomers());
                return DictionaryCustomer::S()->Count() == 0;
            },
            "the last guest to leave", longestVisit);
        for (PositionDinner* dinner : *dinners)
            dinner->PosTip->Receive();
        // Leaves the staff time to finish what they were doing before they are expected to be
        // idle.
        game.Wait(20);

        ExpectAllIdle();
        // The seats go back only after the idle check, since new guests would give the staff work
        // again.
        for (const BlankCustomerData& seat : seats)
            dinners->AddBlankCustomers(seat);
        PositionManager::S()->IsSpawnCar = true;
        return {static_cast<int>(seats.size()), TimerManager::S()->Count(), ObjectPool::SpawnedCount()};
    }

    static void ExpectAllIdle()
    {
        for (PositionCook* spot : PositionManager::Cooks()->GetAllUnlock())
            EXPECT_TRUE(PositionManager::Cooks()->IsFree(spot)) << spot->GetNode()->Path();
        for (PositionCounter* counter : *PositionManager::Counters())
            EXPECT_TRUE(PositionManager::Counters()->IsFree(counter)) << counter->GetNode()->Path();
        for (PositionDinnerOrder* slot : CollectionPositionDinner::S()->Orders)
            EXPECT_FALSE(slot->car) << slot->Index;
        for (Worker* worker : DictionaryWorker::S()->All())
            EXPECT_TRUE(DictionaryWorker::IsFree(worker)) << worker->Data()->Identity;
        for (Dish* dish : Scene::S()->World()->GetAllInChildren<Dish>())
            EXPECT_FALSE(dish->Data()) << dish->GetNode()->Path();
        // With the guests gone, the workers must be the only humans still registered.
        EXPECT_EQ(DictionaryHuman::S()->Count(), DictionaryWorker::S()->Count());
        EXPECT_EQ(GameTime::Scale(), 1);
    }

    int drags = 0;
    int merges = 0;
    long recycled = 0;
};
} // namespace

TEST_P(Soak, ServesEveryGuestAndLosesNothingWhileThePlayerMeddles)
{
    // The pools need a while to grow to the size of the crowd.
    MeddleFor(5 * 60);
    const Remains before = EmptyTheFloor();
    const double moneyBefore = Money();

    // Created on an empty floor right after the balance is read, so the bill and the income cover
    // the same guests.
    const Ledger ledger;
    MeddleFor(soakSeconds);
    const Remains after = EmptyTheFloor();

    EXPECT_LT(ledger.longestStay, longestVisit);
    // Compared as a ratio because the sums are doubles of unknown size: on 1000 owed, a difference
    // of 0.000001 is the limit.
    EXPECT_NEAR((Money() - moneyBefore) / ledger.owed, 1, 1e-9);
    EXPECT_EQ(after.seats, before.seats);
    // The margin of 8 absorbs passing traffic, yet one timer left behind per guest would exceed
    // it, as more than 60 guests are required below.
    EXPECT_LE(after.ticks, before.ticks + 8);
    EXPECT_LE(after.pooled, before.pooled + 8);

    // The run proves little unless all of this really happened.
    EXPECT_GT(ledger.served, 60);
    // Each machine's dish must have been ordered at least once, or part of the menu went untested.
    EXPECT_EQ(std::ssize(ledger.dishes), DictionaryMachine::S()->Count());
    EXPECT_GT(drags, 100);
    EXPECT_GT(merges, 5);
    EXPECT_GT(recycled, 15);
}

INSTANTIATE_TEST_SUITE_P(Floors, Soak,
                         testing::Values(Floor{"AllRounders", "Zone0_3"}, Floor{"ChefsAndWaiters", "Zone0_2"},
                                         Floor{"Cars", "Zone0_4"}, Floor{"Shuttle", "Moon", "TestMoon"},
                                         Floor{"Farm", "Farm", "TestFarm"}),
                         testing::PrintToStringParamName());
