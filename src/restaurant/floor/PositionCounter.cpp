/*
 * Stacks finished dishes on a counter and matches them with waiters. A dish put down is stacked,
 * shown and announced to PositionManager, while `unclaimed` counts the announcements that no
 * waiter has taken up. A waiter registers, then either cancels, which announces a dish again, or
 * collects the top one. ForceComplete bypasses the waiters and empties the stack at once.
 */
#include "restaurant/floor/PositionCounter.h"

#include "core/resources/PoolManager.h"
#include "engine/markup/Binder.h"
#include "restaurant/actors/Waiter.h"
#include "restaurant/floor/CollectionPositionCounter.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/stations/Dish.h"

void PositionCounter::ChefBringComplete(SharedDish dishData)
{
    dishs.push_back(std::move(dishData));
    ShowTop();
    WaitDish();
}

void PositionCounter::WaitDish()
{
    if (dishs.empty())
        return;
    ++unclaimed;
    PositionManager::S()->AddWaitDishCounter({this, dishs.back()});
}

void PositionCounter::WaiterRegisterBring(Waiter* waiter)
{
    if (unclaimed == 0)
        return;
    --unclaimed;
    waiters.emplace_back(waiter);
}

void PositionCounter::WaiterCancelBring(Waiter* waiter)
{
    std::erase(waiters, waiter);
    WaitDish();
}

SharedDish PositionCounter::WaiterBringComplete(Waiter* waiter)
{
    std::erase(waiters, waiter);
    SharedDish taken;
    if (!dishs.empty())
    {
        taken = dishs.back();
        dishs.pop_back();
    }
    ShowTop();
    return taken;
}

void PositionCounter::ForceComplete(float value)
{
    // Both lists are swapped for empty ones before their loops, so a call made from a loop body
    // can change the member without upsetting the iteration.
    for (Waiter* waiter : std::exchange(waiters, {}))
        waiter->ForceMoveToCounter();
    // The calls go before the dishes do, or a waiter would still be sent here for them.
    PositionManager::S()->RemoveWaitDishCounter(this);
    unclaimed = 0;
    human = nullptr;
    for (const SharedDish& portion : std::exchange(dishs, {}))
    {
        ICustomer* guest = PositionManager::S()->GetCustomerWaitDish(portion);
        if (!guest)
            continue;
        portion->IncreaseProfit(value);
        Dish* thrown = PoolManager::Spawn(dishJump, GetNode()->Parent());
        thrown->SetPosition(PosDish->Point());
        thrown->Set(portion);
        thrown->JumpToBring(guest);
        human = dynamic_cast<::Human*>(guest);
    }
    ShowTop();
}

void PositionCounter::ShowTop()
{
    if (dishs.empty())
    {
        dish.Despawn();
        CollectionPositionCounter::S()->AddFree(this);
        return;
    }
    // One pooled object stands for the whole stack: it is spawned when missing and otherwise just
    // refilled.
    if (!dish)
        dish = PoolManager::Spawn(dishPrb, PosDish->GetNode());
    dish->Set(dishs.back());
}

void PositionCounter::Bind(Binder& binder)
{
    PositionNode::Bind(binder);
    BIND(PosWaiter);
    BIND(PosDish);
    BIND(PosChef);
    BIND(dishPrb);
    BIND(dishJump);
}

REGISTER_COMPONENT(PositionCounter);
