/*
 * Runs the floor as a set of queues that a tick drains. Guests, cooks and counters add themselves
 * through the public methods, and each Check method pairs the head of a queue, or the first entry
 * that can be served, with a free seat, spot or worker. Whatever finds no partner stays queued for
 * the next tick. Spots are collected on waking and initialised on start, before ticking begins. A
 * spot is taken off its free list before its worker is sent, so it cannot be given out twice.
 */
#include "restaurant/floor/PositionManager.h"

#include "core/app/GameManager.h"
#include "core/config/Constant.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/Car.h"
#include "restaurant/actors/Chef.h"
#include "restaurant/actors/Customer.h"
#include "restaurant/actors/Staff.h"
#include "restaurant/actors/Waiter.h"
#include "restaurant/floor/CollectionPositionCook.h"
#include "restaurant/floor/CollectionPositionCounter.h"
#include "restaurant/floor/CollectionPositionDinner.h"
#include "restaurant/floor/Shuttle.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/staff/HumanManager.h"

namespace
{
// The queue must not be empty; callers check that first.
template <class Item>
Item TakeFirst(std::deque<Item>& queue)
{
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

// Clearing first leaves the shared collection with nothing but the spots under this floor.
template <class Spot, class Collection>
void Collect(const Node* floor, Collection* spots)
{
    spots->Clear();
    for (Spot* spot : floor->GetAllInChildren<Spot>())
        spots->Add(spot);
}

// The saved universe counts only in Universe mode; in other modes the result is None, whatever the
// save holds.
Universe SideMapInPlay()
{
    return GameManager::S()->Mode == GameMode::Universe ? DataManager::Save->RemoteConfig()->Universe : Universe::None;
}
} // namespace

DictionaryMachine* PositionManager::Machines()
{
    return DictionaryMachine::S();
}

CollectionPositionCook* PositionManager::Cooks()
{
    return CollectionPositionCook::S();
}

CollectionPositionCounter* PositionManager::Counters()
{
    return CollectionPositionCounter::S();
}

void PositionManager::OnWake()
{
    Claim(this);
    Collect<PositionDinner>(GetNode(), CollectionPositionDinner::S());
    Collect<PositionCounter>(GetNode(), Counters());
    Collect<PositionCook>(GetNode(), Cooks());
    Channels::S()->evtOpenMachine.AddListener({this, &PositionManager::OnOpenMachine});
}

void PositionManager::OnStart()
{
    // The level needs at least one machine, since the first entry is read without a check.
    orders.AddToMenu(DataManager::Base->Zone.Level()->Machine.begin()->first);
    CollectionPositionDinner::S()->Init();
    Cooks()->AddFree();
    Counters()->Init();
    PostEvent(EventID::StartGame);
    PostEvent(EventID::StartGameSuccess);
    // Ticking starts last, so nothing is dispatched before the collections are initialised and the
    // start events are out.
    tick.RegisterTick({this, &PositionManager::Tick});
}

void PositionManager::CustomerOrder(ICustomer* customer)
{
    const std::vector<SharedDish> lines = orders.Draw();
    customer->OrderComplete(lines);
    // The kitchen queue gets one entry per portion, so a line with an Amount of 3 can be cooked by
    // three workers at different spots.
    for (const SharedDish& line : lines)
        for (int i = 0; i < line->Amount; ++i)
            AddWaitDishCustomers({std::make_shared<DishData>(DishData{.Id = line->Id}), customer});
}

void PositionManager::AddCookingCompleteChef(std::shared_ptr<CookingCompleteData> cooked)
{
    cookingCompleteChefs.push_back(std::move(cooked));
}

void PositionManager::RemoveWaitDishCounter(const PositionCounter* counter)
{
    std::erase_if(waitDishCounters, [&](const WaitDishCounterData& wait) { return wait.Counter == counter; });
}

void PositionManager::AddActiveShuttle(PositionShuttle* stop)
{
    activeShuttles.emplace_back(stop);
}

void PositionManager::AddWaitCompany(Staff* staff)
{
    staffWaitCompany.emplace_back(staff);
}

void PositionManager::RemoveWaitCompany(const Staff* staff)
{
    std::erase(staffWaitCompany, staff);
}

void PositionManager::AddCustomer(ICustomer* customer)
{
    // Unlike the kitchen's entries, these all share the guest's own line object. Its Amount is
    // therefore live, and once it falls to 0 GetCustomerWaitDish drops all the entries of that
    // line together.
    for (const auto& [dish, line] : customer->DishData())
        orderCustomers.insert(orderCustomers.end(), line->Amount, {line, customer});
}

ICustomer* PositionManager::GetCustomerWaitDish(const SharedDish& dish)
{
    // A line that has run out was served by an all-rounder, and its guest may be somebody else by now.
    std::erase_if(orderCustomers, [](const WaitDishCustomerData& portion) { return portion.Dish->Amount <= 0; });
    const auto first =
        std::ranges::find(orderCustomers, dish->Id, [](const auto& portion) { return portion.Dish->Id; });
    // This fallback claims nothing: the guest found stays as it was, whereas a match in the list
    // uses up one entry.
    if (first == orderCustomers.end())
        return DictionaryCustomer::S()->First([&](ICustomer* guest) { return guest->DishData().Contains(dish->Id); });
    ICustomer* customer = first->Customer;
    orderCustomers.erase(first);
    return customer;
}

void PositionManager::Tick()
{
    const Universe sideMap = SideMapInPlay();
    if (sideMap == Universe::Moon)
        CheckActiveShuttle();
    else
    {
        CheckBlankCustomers();
        CheckBlankCars();
    }
    // Orders come before cooking, so an all-rounder who is free takes a waiting order rather than
    // a portion.
    CheckTakeOrderCustomers();
    // A dish that was left lying goes first, or in a busy kitchen every free chef would start on another.
    if (!cookingCompleteChefs.empty() && !cookingCompleteChefs.front()->Chef)
        CheckCookingCompleteChef();
    CheckWaitDishCustomer();
    CheckCookingCompleteChef();
    CheckWaitDishCounter();
    if (sideMap == Universe::Farm)
        CheckWaitCompany();
}

void PositionManager::CheckBlankCustomers()
{
    CollectionPositionDinner* dinners = CollectionPositionDinner::S();
    if (!dinners->BlankCustomers().empty())
        MainGameManager::S()->Human->SpawnCustomer()->StartOrder(dinners->RemoveBlankCustomers());
}

void PositionManager::CheckBlankCars()
{
    const CollectionPositionDinner* dinners = CollectionPositionDinner::S();
    // The index is tested for being negative before it is used to look up the slot.
    if (!IsSpawnCar || dinners->Order < 0 || dinners->Orders[dinners->Order]->car)
        return;
    IsSpawnCar = false;
    MainGameManager::S()->Human->SpawnCar()->StartOrder(dinners->Orders[dinners->Order]);
}

void PositionManager::CheckActiveShuttle()
{
    CollectionPositionDinner* dinners = CollectionPositionDinner::S();
    // A stop and a seat are both needed before either is taken, so neither is lost when the other
    // is missing.
    if (activeShuttles.empty() || dinners->BlankCustomers().empty())
        return;
    BlankCustomerData seat = dinners->RemoveBlankCustomers();
    seat.Shuttle = TakeFirst(activeShuttles);
    Customer* guest = MainGameManager::S()->Human->SpawnCustomer();
    // The guest is moved to the stop before it gets its seat, so that it sets out from the
    // shuttle.
    guest->TelePort(seat.Shuttle->Position());
    guest->StartOrder(seat);
}

void PositionManager::CheckTakeOrderCustomers()
{
    // Sends at most one worker per call. The queue is tested each time because the waiter may have
    // taken the last guest before the all-rounders are asked.
    const auto sendOneOf = [this](const auto* workers) {
        if (takeOrderCustomers.empty())
            return;
        if (auto* worker = workers->GetFree())
            worker->StartTakeOrder(TakeFirst(takeOrderCustomers));
    };
    sendOneOf(DictionaryWaiter::S());
    sendOneOf(DictionaryStaff::S());
}

// Goes through the whole queue instead of stopping at the head, so a portion whose spots are all
// busy does not hold up the ones behind it. With portions A and B, and a spot free for B alone, A
// is passed over and B is started in the same tick.
void PositionManager::CheckWaitDishCustomer()
{
    // A chef has nowhere to put a dish on a floor without counters.
    const auto findChef = [] { return Counters()->IsEmpty() ? nullptr : DictionaryChef::S()->GetFree(); };
    // Who is free changes only when somebody is sent, and a crowded floor has a long queue of guests.
    Chef* freeChef = findChef();
    Staff* staff = DictionaryStaff::S()->GetFree();
    for (std::size_t at = 0; at < waitDishCustomers.size();)
    {
        if (!freeChef && !staff)
            return;

        const int dish = waitDishCustomers[at].Dish->Id;
        // A dish with an entry here is made in two stages, which only an all-rounder can do, and
        // it begins at a spot for the first stage.
        const int* firstStage = Constant::Dependent.Find(dish);
        Chef* chef = firstStage ? nullptr : freeChef;
        PositionCook* spot = chef || staff ? Cooks()->GetFree(firstStage ? *firstStage : dish) : nullptr;
        if (!spot)
        {
            ++at;
            continue;
        }

        const WaitCookingCookData job{spot, waitDishCustomers[at].Customer};
        Cooks()->RemoveFree(spot);
        // `at` stays put, because the next portion slides into the gap. The job was copied out
        // beforehand, as erasing destroys the entry.
        waitDishCustomers.erase(waitDishCustomers.begin() + static_cast<std::ptrdiff_t>(at));
        if (chef)
            chef->StartCooking(job);
        else
        {
            staff->SetTakeOrder(job.Customer);
            // The mission is the final dish, not its first stage. If dish 7 depends on 3, the
            // cooking starts at a spot for 3, and CheckWaitCompany later looks for one for 7.
            staff->SetMission(dish);
            staff->StartCooking(job);
        }
        freeChef = findChef();
        staff = DictionaryStaff::S()->GetFree();
    }
}

void PositionManager::CheckCookingCompleteChef()
{
    if (cookingCompleteChefs.empty())
        return;
    auto next = cookingCompleteChefs.begin();
    // A chef still attached to the dish carries it; a dish left without one needs a free chef.
    IChef* chef = (*next)->Chef ? (*next)->Chef.Get() : DictionaryChef::S()->GetFree();
    if (!chef)
    {
        // When every chef is queuing behind a dish that was left, none would ever be free to fetch it.
        const auto hasChef = [](const auto& cooked) { return cooked->Chef != nullptr; };
        // With two chefs, both attached to entries behind an abandoned dish, the count is 2 and
        // the first of them goes ahead. With just one attached, the dish waits for the other chef.
        const auto queuing = std::ranges::count_if(cookingCompleteChefs, hasChef);
        if (queuing == 0 || queuing < DictionaryChef::S()->Count())
            return;
        next = std::ranges::find_if(cookingCompleteChefs, hasChef);
        chef = (*next)->Chef;
    }

    // The job is built before the erase, which destroys the entry that `next` points to.
    const BringChefData job{(*next)->Cook, Counters()->GetFree(chef->GetTransform()->Position())};
    cookingCompleteChefs.erase(next);
    Counters()->RemoveFree(job.Counter);
    chef->StartBring(job);
}

void PositionManager::CheckWaitDishCounter()
{
    if (waitDishCounters.empty())
        return;
    // The call leaves the queue only when a waiter is free to answer it.
    if (Waiter* waiter = DictionaryWaiter::S()->GetFree())
        waiter->StartBring(TakeFirst(waitDishCounters).Counter);
}

void PositionManager::CheckWaitCompany()
{
    // Loops over a copy, because RemoveWaitCompany changes the list. Those who find no spot stay
    // in it.
    for (Staff* staff : std::vector(staffWaitCompany))
    {
        if (PositionCook* spot = Cooks()->GetFree(staff->Mission()))
        {
            Cooks()->RemoveFree(spot);
            RemoveWaitCompany(staff);
            staff->StartCompany(spot);
        }
    }
}

REGISTER_COMPONENT(PositionManager);
