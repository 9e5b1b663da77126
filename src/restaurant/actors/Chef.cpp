/*
 * Takes a chef through two jobs, cooking a portion and bringing it to a counter, as a chain in
 * which every walk and the cooking itself name the step that follows. StartCooking leads to
 * CookingComplete, which reports the dish to PositionManager; StartBring picks a dish up, carries
 * it over and ends in Free. The status names the current step, and Interrupt and ForceComplete
 * decide by it alone, so it must change together with the job data.
 */
#include "restaurant/actors/Chef.h"

#include "engine/markup/SceneBuilder.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/DishHuman.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/floor/CollectionPositionCounter.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/floor/PositionCounter.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "restaurant/stations/Dish.h"
#include "restaurant/widgets/UIProgress.h"

void Chef::Set(const InitHumanData& init)
{
    Worker::Set(init);
    DictionaryChef::S()->Add(data.Identity, this);
}

void Chef::ForceDestroy()
{
    DictionaryChef::S()->Remove(data.Identity);
    Worker::ForceDestroy();
}

void Chef::SetStatus(ChefStatus status)
{
    chefData.Status = status;
    SetWorkStatus(WorkerStatus::None);
}

void Chef::Free()
{
    SetStatus(ChefStatus::None);
    Worker::Free();
}

void Chef::StartCooking(const WaitCookingCookData& job)
{
    SetStatus(ChefStatus::StartCooking);
    waitCooking = job;
    move->WakeUp();
    Cooking();
}

void Chef::Cooking()
{
    SetStatus(ChefStatus::MoveToCookCooking);
    move->Move(waitCooking.Cook->PosChef->GetNode(), {this, &Chef::MoveToCookCookingComplete});
    chat->Show(ChatType::MoveToCook);
}

void Chef::MoveToCookCookingComplete()
{
    move->Idle(waitCooking.Cook->PosMachine->GetNode()->Position());
    WaitCooking();
}

void Chef::WaitCooking()
{
    SetStatus(ChefStatus::Cooking);
    waitCooking.Cook->Cooking(data.CookingSpeed, this, {this, &Chef::CookingComplete});
    chat->Show(ChatType::Cooking);
}

void Chef::FinishCooking()
{
    SetStatus(ChefStatus::CookingComplete);
    // The same record goes to PositionManager, so Interrupt can later clear the chef in the entry
    // that was handed over.
    cookingComplete = std::make_shared<CookingCompleteData>(CookingCompleteData{this, waitCooking.Cook});
    waitCooking = {};
}

void Chef::CookingComplete()
{
    // The chef's own state is settled before the report, so that StartBring finds the record even
    // if the report leads straight to it.
    FinishCooking();
    PositionManager::S()->AddCookingCompleteChef(cookingComplete);
}

void Chef::StartBring(const BringChefData& job)
{
    bringChef = job;
    // A chef that still holds the record of its own dish counts as standing at the cook and picks
    // up at once; any other has to walk there first. The exchange also clears the record, as the
    // dish is no longer waiting.
    if (std::exchange(cookingComplete, nullptr))
        return MoveToCookBringComplete();
    SetStatus(ChefStatus::MoveToCookBring);
    move->WakeUp();
    move->Move(job.Cook->PosChef->GetNode(), {this, &Chef::MoveToCookBringComplete});
}

void Chef::MoveToCookBringComplete()
{
    PickUp(bringChef.Cook);
    MoveToCounter();
    chat->Show(ChatType::Bring);
}

void Chef::MoveToCounter()
{
    SetStatus(ChefStatus::MoveToCounter);
    move->Move(bringChef.Counter->PosChef->GetNode(), {this, &Chef::MoveToCounterComplete});
}

void Chef::MoveToCounterComplete()
{
    PositionCounter* counter = std::exchange(bringChef, {}).Counter;
    move->Idle(counter->PosDish->GetNode()->Position());
    // The counter takes the dish data before Hide empties the hands, and Free comes last because
    // it ends the job.
    counter->ChefBringComplete(dish->Data());
    dish->Hide(false, true);
    Free();
}

void Chef::Interrupt()
{
    Worker::Interrupt();
    // The status goes with the job, so that a second interruption finds nothing more to hand back.
    switch (std::exchange(chefData.Status, ChefStatus::None))
    {
    case ChefStatus::StartCooking:
    case ChefStatus::MoveToCookCooking:
    case ChefStatus::Cooking:
        HandBackCooking(waitCooking, waitCooking.Cook->Dish()->Id);
        break;
    case ChefStatus::CookingComplete:
        // The dish stays reported but loses its chef, so whoever brings it can no longer be tied
        // to this one.
        std::exchange(cookingComplete, nullptr)->Chef = nullptr;
        break;
    case ChefStatus::MoveToCookBring:
        // StartBring has already dropped any record of this chef's own, so the dish is reported
        // anew without a chef, and its counter becomes free again.
        PositionManager::S()->AddCookingCompleteChef(
            std::make_shared<CookingCompleteData>(CookingCompleteData{nullptr, bringChef.Cook}));
        CollectionPositionCounter::S()->AddFree(bringChef.Counter);
        break;
    case ChefStatus::MoveToCounter:
        // The thrown copy is made from the dish in hand, so it has to come before Hide.
        dish->Jump()->JumpToCounter(bringChef.Counter);
        dish->Hide(false, true);
        break;
    case ChefStatus::None:
        break;
    }
}

// From Cooking, this runs the rest of the job in one go: FinishCooking leaves a record, StartBring
// finds it and skips the walk to the cook, and the inner call then meets MoveToCounter and
// delivers. Any status but these two is left alone and gives false.
bool Chef::ForceComplete()
{
    if (chefData.Status == ChefStatus::Cooking)
    {
        CollectionPositionCounter* counters = CollectionPositionCounter::S();
        // The cook is copied into the job now, because FinishCooking empties waitCooking.
        const BringChefData job{waitCooking.Cook, counters->GetFree(Position())};
        counters->RemoveFree(job.Counter);
        // Run out without its callback, or the next portion would start where this one stopped.
        job.Cook->Progress()->Stop();
        job.Cook->Progress()->Complete();
        FinishCooking();
        StartBring(job);
        ForceComplete();
        return true;
    }
    if (chefData.Status != ChefStatus::MoveToCounter)
        return false;
    // The throw needs both the dish and bringChef, and the next call clears them.
    dish->Toss(bringChef.Counter->PosDish->GetNode()->Position());
    MoveToCounterComplete();
    return true;
}

REGISTER_COMPONENT(Chef);
