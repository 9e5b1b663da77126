/*
 * Brings a worker to a guest's table, either to run the order bar or to hand over a dish. An order
 * passes from `TakeOrder` through the walk and the bar to `TakeOrderComplete`, and a delivery from
 * `Serve` or `ServeAtOnce` to `Deliver`; both end in `Free`. The guest is remembered meanwhile, so
 * that a broken-off job can be handed back.
 */
#include "restaurant/actors/TableWorker.h"

#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/DishHuman.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/floor/PositionDinner.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/stations/Dish.h"

void TableWorker::TakeOrder(ICustomer* guest)
{
    customer = guest;
    guest->WaiterTakeOrder();
    // Ends the stroll first, or its delayed `Move` could replace the walk to the table.
    move->WakeUp();
    move->Move(guest->Dinner()->PosWaiter->GetNode(), {this, &TableWorker::TakeOrderCustomer});
    chat->Show(ChatType::StartTakeOrder);
}

void TableWorker::TakeOrderCustomer()
{
    move->Idle(customer->GetTransform()->Position());
    WaitTakeOrder();
}

void TableWorker::WaitTakeOrder()
{
    customer->ProgressOrder(data.OrderSpeed, {this, &TableWorker::TakeOrderComplete});
}

void TableWorker::TakeOrderComplete()
{
    // Emptied before `Free`, so that a guest assigned from then on is not wiped out.
    ICustomer* guest = std::exchange(customer, nullptr);
    guest->HideProgressOrder();
    PositionManager::S()->CustomerOrder(guest);
    Free();
}

void TableWorker::HandBackOrder()
{
    customer->TakeOrder();
    customer->StopProgressOrder();
}

void TableWorker::Serve(ICustomer* guest)
{
    bringCustomer = {guest->Dinner(), guest};
    move->Move(bringCustomer.Dinner->PosWaiter->GetNode(), {this, &TableWorker::BringComplete});
}

void TableWorker::BringComplete()
{
    Deliver(true);
}

void TableWorker::ServeAtOnce()
{
    dish->Toss(bringCustomer.Dinner->GetNode()->Position());
    Deliver(false);
}

void TableWorker::Deliver(bool showPayment)
{
    ICustomer* guest = std::exchange(bringCustomer, {}).Customer;
    customer = nullptr;
    move->Idle(guest->GetTransform()->Position());
    // Paid while the dish is still in hand, as the payment is worked out from its data.
    guest->Pay(dish->Data());
    dish->Hide(showPayment, true);
    Free();
}

void TableWorker::HandBackDish()
{
    dish->Jump()->JumpToBring(bringCustomer.Customer);
    dish->Hide(false, true);
}
