/*
 * Drives a worker that takes orders, cooks and serves, as a chain of statuses in which each
 * finished walk or progress bar calls the next step. `StartTakeOrder` leads to `Free`;
 * `StartCooking` relies on the guest and dish set beforehand and leads to `CookingComplete`. That
 * either serves the guest or, after a first stage, parks the worker until `StartCompany` sends it
 * to the second spot. The status tells `Interrupt` what has to be handed back.
 */
#include "restaurant/actors/Staff.h"

#include "core/tutorial/Tutorial.h"
#include "engine/markup/SceneBuilder.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/DishHuman.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/widgets/UIProgress.h"

void Staff::Set(const InitHumanData& init)
{
    Worker::Set(init);
    DictionaryStaff::S()->Add(data.Identity, this);
}

void Staff::ForceDestroy()
{
    DictionaryStaff::S()->Remove(data.Identity);
    Worker::ForceDestroy();
}

void Staff::SetStatus(StaffStatus status)
{
    staffData.Status = status;
    SetWorkStatus(WorkerStatus::None);
}

void Staff::Free()
{
    // Comes before `Worker::Free`, because `SetStatus` also sets the work status to None, which
    // would overwrite the Wait that marks the worker as free.
    SetStatus(StaffStatus::None);
    Worker::Free();
}

void Staff::StartTakeOrder(ICustomer* guest)
{
    SetStatus(StaffStatus::MoveToDinner);
    TakeOrder(guest);
}

void Staff::WaitTakeOrder()
{
    SetStatus(StaffStatus::TakeOrder);
    TableWorker::WaitTakeOrder();
}

void Staff::TakeOrderComplete()
{
    Tutorial::Next(Tut::UnlockStation, 1);
    Tutorial::Init(Tut::Season);
    TableWorker::TakeOrderComplete();
}

void Staff::StartCooking(const WaitCookingCookData& job)
{
    SetStatus(StaffStatus::StartCooking);
    waitCooking = job;
    move->WakeUp();
    Cooking();
}

void Staff::Cooking()
{
    SetStatus(StaffStatus::MoveToCookCooking);
    move->Move(waitCooking.Cook->PosChef->GetNode(), {this, &Staff::MoveToCookComplete});
    chat->Show(ChatType::MoveToCook);
}

void Staff::StartCompany(PositionCook* cook)
{
    SetStatus(StaffStatus::StartCompany);
    // Only the spot is replaced. The guest from the first stage stays in the job, so an
    // interruption can still queue the dish for the right one.
    waitCooking.Cook = cook;
    move->WakeUp();
    Companing();
}

void Staff::Companing()
{
    SetStatus(StaffStatus::MoveToCompany);
    move->Move(waitCooking.Cook->PosChef->GetNode(), {this, &Staff::MoveToCookComplete});
    chat->Show(ChatType::MoveToCook);
}

void Staff::MoveToCookComplete()
{
    // The product of a first stage goes into the pot.
    dish->Hide(false, false);
    move->Idle(waitCooking.Cook->PosMachine->GetNode()->Position());
    WaitCooking();
}

void Staff::WaitCooking()
{
    SetStatus(StaffStatus::Cooking);
    waitCooking.Cook->Cooking(data.CookingSpeed, this, {this, &Staff::CookingComplete});
    chat->Show(ChatType::Cooking);
}

void Staff::CookingComplete()
{
    // The spot is taken out of the job before it is released, so that a later `Interrupt` does not
    // free or stop a spot that this worker no longer holds.
    PickUp(std::exchange(waitCooking.Cook, nullptr));
    // If the mission is dish 7 and the spot made dish 3, this was the first stage. The status
    // stays at Cooking while the worker waits, so an interruption still takes the cooking branch.
    if (dish->Data()->Id != mission)
    {
        move->Sleep();
        PositionManager::S()->AddWaitCompany(this);
        return;
    }
    SetStatus(StaffStatus::BackToDinner);
    waitCooking = {};
    Serve(customer);
    chat->Show(ChatType::Bring);
}

void Staff::Interrupt()
{
    // Cancels the walk but leaves `staffData.Status` alone, so the switch can still see which job
    // was broken off.
    Worker::Interrupt();
    switch (std::exchange(staffData.Status, StaffStatus::None))
    {
    case StaffStatus::StartTakeOrder:
    case StaffStatus::MoveToDinner:
    case StaffStatus::TakeOrder:
        HandBackOrder();
        break;
    case StaffStatus::StartCooking:
    case StaffStatus::MoveToCookCooking:
    case StaffStatus::Cooking:
    case StaffStatus::StartCompany:
    case StaffStatus::MoveToCompany:
        // A two-stage dish starts again from its first stage.
        PositionManager::S()->RemoveWaitCompany(this);
        dish->Hide(false, false);
        HandBackCooking(waitCooking, mission);
        break;
    case StaffStatus::BackToDinner:
        HandBackDish();
        break;
    case StaffStatus::None:
        break;
    }
}

bool Staff::ForceComplete()
{
    if (staffData.Status == StaffStatus::TakeOrder)
    {
        customer->Progress()->Complete();
        return true;
    }
    // The status alone is not enough, since it is also Cooking while the worker waits between
    // stages without a spot.
    const bool atStove = staffData.Status == StaffStatus::Cooking && waitCooking.Cook;
    if (atStove)
        waitCooking.Cook->Progress()->Complete();
    // The status is read afresh: if completing the bar has already put the final dish in its
    // hands, the dish is served in this same call.
    if (staffData.Status != StaffStatus::BackToDinner)
        return atStove;
    ServeAtOnce();
    return true;
}

REGISTER_COMPONENT(Staff);
