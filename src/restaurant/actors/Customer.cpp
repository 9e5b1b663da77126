/*
 * Gives a guest on foot its looks, its seat and its way out. It walks to the seat it is given and
 * queues to order; once all is paid, it hands the seat back, walks to its shuttle stop or a random
 * spawn point, and is destroyed there.
 */
#include "restaurant/actors/Customer.h"

#include "engine/markup/SceneBuilder.h"
#include "platform/Random.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/floor/CollectionPositionDinner.h"
#include "restaurant/floor/PositionDinner.h"
#include "restaurant/floor/Shuttle.h"
#include "restaurant/staff/HumanManager.h"
#include "restaurant/tips/PositionTip.h"

void Customer::Run()
{
    anim->Set(fmt::format("Customer/{}", Random::Range(0, figureCount)));
    anim->RandomSkin(skinCount + 1);
    Guest::Run();
}

void Customer::StartOrder(const BlankCustomerData& seat)
{
    blank = seat;
    MoveToDinner(blank.Place->GetNode(), {this, &Customer::MoveToDinnerComplete});
}

void Customer::MoveToDinnerComplete()
{
    move->Idle(blank.Dinner->PosTip->GetNode()->Position() + gaze);
    WaitTakeOrder();
}

void Customer::Leave()
{
    // The seat is offered again without the shuttle, which belongs to this guest alone; blank
    // keeps the stop until the guest arrives there.
    CollectionPositionDinner::S()->AddBlankCustomers(BlankCustomerData{blank.Dinner, blank.Place});
    const Node* exit = blank.Shuttle ? blank.Shuttle->PosCustomer->GetNode()
                                     : MainGameManager::S()->Human->GetRandomSpawn(HumanType::Customer);
    MoveToDoor(exit->Position());
}

void Customer::MoveToDoorComplete()
{
    // Emptying the seat data on the way keeps an old stop from reaching the next use of this
    // actor.
    if (PositionShuttle* stop = std::exchange(blank, {}).Shuttle)
        stop->UnActive();
    ForceDestroy();
}

void Customer::Bind(Binder& binder)
{
    Guest::Bind(binder);
    BIND(gaze);
}

REGISTER_COMPONENT(Customer);
