/*
 * Moves a waiter between two kinds of job: taking an order at a table, and fetching a dish from a
 * counter for whichever guest waits for it. The order part uses the shared table steps and adds
 * statuses to them. The fetching part registers with the counter, walks there, picks a guest on
 * arrival and then joins the shared delivery. `Interrupt` uses the status to decide which side,
 * guest or counter, must be told.
 */
#include "restaurant/actors/Waiter.h"

#include "engine/markup/SceneBuilder.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/floor/PositionCounter.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/widgets/UIProgress.h"

void Waiter::Set(const InitHumanData& init)
{
    Worker::Set(init);
    DictionaryWaiter::S()->Add(data.Identity, this);
}

void Waiter::ForceDestroy()
{
    DictionaryWaiter::S()->Remove(data.Identity);
    Worker::ForceDestroy();
}

void Waiter::SetStatus(WaiterStatus status)
{
    waiterData.Status = status;
    SetWorkStatus(WorkerStatus::None);
}

void Waiter::Free()
{
    SetStatus(WaiterStatus::None);
    Worker::Free();
}

void Waiter::StartTakeOrder(ICustomer* guest)
{
    SetStatus(WaiterStatus::MoveToDinner);
    TakeOrder(guest);
}

void Waiter::WaitTakeOrder()
{
    SetStatus(WaiterStatus::TakeOrder);
    TableWorker::WaitTakeOrder();
}

void Waiter::TakeOrderComplete()
{
    // Saved first, because the shared step empties `customer` before it frees the waiter.
    ICustomer* guest = customer;
    TableWorker::TakeOrderComplete();
    PositionManager::S()->AddCustomer(guest);
}

void Waiter::StartBring(PositionCounter* from)
{
    SetStatus(WaiterStatus::StartBring);
    counter = from;
    // Tells the counter that this waiter is coming. From here until the pick-up, an interruption
    // has to withdraw it with `WaiterCancelBring`.
    counter->WaiterRegisterBring(this);
    move->WakeUp();
    MoveToCounter();
}

void Waiter::MoveToCounter()
{
    SetStatus(WaiterStatus::MoveToCounter);
    move->Move(counter->PosWaiter->GetNode(), {this, &Waiter::MoveToCounterComplete});
}

void Waiter::MoveToCounterComplete()
{
    move->Idle(counter->PosDish->GetNode()->Position());
    const SharedDish portion = counter->WaiterBringComplete(this);
    // The guest is chosen on arrival and not when the waiter sets out. With no portion, or nobody
    // waiting for it, the trip ends and the waiter is free again.
    ICustomer* guest = portion ? PositionManager::S()->GetCustomerWaitDish(portion) : nullptr;
    if (!guest)
        return ForceMoveToCounter();
    SetDish(portion);
    // The counter's part is over, and from the next status on an interruption concerns the dish
    // and its guest.
    counter = nullptr;
    SetStatus(WaiterStatus::BackToDinner);
    Serve(guest);
}

void Waiter::ForceMoveToCounter()
{
    move->Cancel();
    counter = nullptr;
    Free();
}

void Waiter::Interrupt()
{
    Worker::Interrupt();
    switch (std::exchange(waiterData.Status, WaiterStatus::None))
    {
    case WaiterStatus::StartTakeOrder:
    case WaiterStatus::MoveToDinner:
    case WaiterStatus::TakeOrder:
        HandBackOrder();
        break;
    case WaiterStatus::StartBring:
    case WaiterStatus::MoveToCounter:
        counter->WaiterCancelBring(this);
        break;
    case WaiterStatus::BackToDinner:
        HandBackDish();
        break;
    case WaiterStatus::None:
        break;
    }
}

// Finishes a running order bar or a delivery. On the way to a table or a counter there is nothing
// to finish, and the result is false.
bool Waiter::ForceComplete()
{
    if (waiterData.Status == WaiterStatus::TakeOrder)
        customer->Progress()->Complete();
    else if (waiterData.Status == WaiterStatus::BackToDinner)
        ServeAtOnce();
    else
        return false;
    return true;
}

REGISTER_COMPONENT(Waiter);
