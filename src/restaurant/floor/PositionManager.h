#pragma once

#include "core/base/TickData.h"
#include "engine/scene/Component.h"
#include "restaurant/actors/Jobs.h"
#include "restaurant/floor/OrderGenerator.h"

#include <deque>

class CollectionPositionCook;
class CollectionPositionCounter;
class DictionaryMachine;
class Staff;

/// The floor's dispatcher: once a frame it pairs free seats with new guests, and waiting work with free workers.
/// The level's tables, lane slots, counters and cooking spots are its descendants. It also announces the level's start.
class PositionManager : public Component, public SceneInstance<PositionManager>
{
public:
    static DictionaryMachine* Machines();
    static CollectionPositionCook* Cooks();
    static CollectionPositionCounter* Counters();

    /// The menu, which begins with the first station's dish whether or not that is open.
    const std::vector<int>& Dish() const { return orders.Menu(); }
    const OrderGenerator& Orders() const { return orders; }
    /// Draws the guest's order, tells the guest, and queues every portion for cooking.
    void CustomerOrder(ICustomer* customer);
    void IncreaseOrder(const OrderData& boost) { orders.IncreaseOrder(boost); }
    void DecreaseOrder(const OrderData& boost) { orders.DecreaseOrder(boost); }

    void AddTakeOrderCustomers(ICustomer* customer) { takeOrderCustomers.emplace_back(customer); }
    void AddWaitDishCustomers(WaitDishCustomerData portion) { waitDishCustomers.push_back(std::move(portion)); }
    void AddCookingCompleteChef(std::shared_ptr<CookingCompleteData> cooked);
    void AddWaitDishCounter(WaitDishCounterData wait) { waitDishCounters.push_back(std::move(wait)); }
    /// Drops every call for a waiter that the counter has made.
    void RemoveWaitDishCounter(const PositionCounter* counter);
    void AddActiveShuttle(PositionShuttle* stop);
    void AddWaitCompany(Staff* staff);
    void RemoveWaitCompany(const Staff* staff);

    /// Lists the guest as waiting, at a counter, for each portion of its order.
    void AddCustomer(ICustomer* customer);
    /// Who gets a dish from a counter: whoever ordered one first, else anybody who is still owed one, else nobody.
    ICustomer* GetCustomerWaitDish(const SharedDish& dish);

    /// Cleared by each new car, and set again once that car is out of the way.
    bool IsSpawnCar = true;

private:
    void OnWake() override;
    void OnStart() override;
    void OnOpenMachine(int dish) { orders.AddSpot(dish); }

    void Tick();
    void CheckBlankCustomers();
    void CheckBlankCars();
    void CheckActiveShuttle();
    void CheckTakeOrderCustomers();
    void CheckWaitDishCustomer();
    void CheckCookingCompleteChef();
    void CheckWaitDishCounter();
    void CheckWaitCompany();

    TickData tick;
    OrderGenerator orders;

    std::deque<Ref<PositionShuttle>> activeShuttles;
    std::deque<Ref<ICustomer>> takeOrderCustomers;
    /// Portions that need a spot and a cook.
    std::vector<WaitDishCustomerData> waitDishCustomers;
    /// Those who hold the first stage of a dish and need a spot for the second.
    std::vector<Ref<Staff>> staffWaitCompany;
    std::deque<std::shared_ptr<CookingCompleteData>> cookingCompleteChefs;
    std::deque<WaitDishCounterData> waitDishCounters;
    /// Portions ordered through a waiter, oldest first.
    std::vector<WaitDishCustomerData> orderCustomers;
};
