/*
 * Drives a car through a lane of slots. StartOrder claims the entry slot, and CheckMove runs at
 * each stop to choose between moving up, ordering and leaving. A slot and its car refer to each
 * other, and a move updates both sides before the car rolls, so a slot counts as taken while its
 * car is still on the way. When a slot comes free, PullUp shifts the queue behind it.
 */
#include "restaurant/actors/Car.h"

#include "core/app/DataliveManager.h"
#include "engine/markup/SceneBuilder.h"
#include "platform/Random.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/HumanParts.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/floor/CollectionPositionDinner.h"
#include "restaurant/floor/PositionDinner.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/staff/HumanManager.h"

namespace
{
constexpr const char* spawnZone = "TriggerSpawnCar";
constexpr int exitPoint = 1;
} // namespace

void Car::Run()
{
    const bool vertical = GetNode()->Parent()->id.find("Ver") != std::string::npos;
    anim->Set(vertical ? "CarVer" : "Car");
    anim->SetSkin(std::to_string(Random::Range(0, vertical ? verticalSkins : sideSkins)));
    Guest::Run();
    cl->RegisterTrigger(spawnZone, {this, &Car::AllowNextCar});
}

void Car::ForceDestroy()
{
    complete->SetActive(false);
    dinner = nullptr;
    Guest::ForceDestroy();
}

float Car::Pace() const
{
    return DataManager::Live->GameConfig.CarMoveSpeed;
}

PositionDinner* Car::Dinner() const
{
    return dinner;
}

void Car::AllowNextCar()
{
    PositionManager::S()->IsSpawnCar = true;
}

void Car::StartOrder(PositionDinnerOrder* slot)
{
    dinner = slot;
    slot->SetCar(this);
    MoveToDinner(slot->PosCustomer()->GetNode(), {this, &Car::CheckMove});
}

void Car::CheckMove()
{
    move->Idle();
    // A car that is being served, or is served but not yet in the last slot, just stands here.
    // PullUp may move it later, and its arrival runs this check again.
    if (customerData.Status == CustomerStatus::MoveToDinner)
        MoveToDinnerComplete();
    else if (customerData.Status == CustomerStatus::MoveToDoor && dinner->Index == CollectionPositionDinner::S()->Move)
        DriveOff();
}

void Car::MoveToDinnerComplete()
{
    PositionDinnerOrder* ahead = CollectionPositionDinner::S()->NextOpen(dinner);
    if (ahead && !ahead->car)
    {
        // One that is still rolling finds the free slot by itself; one that has stopped never would.
        PositionDinnerOrder* left = dinner;
        // Next overwrites the car's slot, which is why the old one was saved for the cars behind.
        Next(ahead);
        if (Car* behind = Behind(left); behind && !behind->move->IsMove())
            PullUp(left);
    }
    else if (dinner->Index >= 0)
    {
        // Orders are taken only in slots with an index of 0 or more. In a negative one the car
        // waits to be pulled up.
        cl->RemoveTrigger(spawnZone, {this, &Car::AllowNextCar});
        WaitTakeOrder();
    }
}

void Car::Leave()
{
    complete->SetActive(true);
    // A rolling car gets this check from its arrival callback, so only a standing one needs it
    // now.
    if (!move->IsMove())
        CheckMove();
}

void Car::DriveOff()
{
    PositionDinnerOrder* left = dinner;
    // Must come before PullUp, where the next car may claim this slot; releasing it afterwards
    // would wipe that claim.
    left->SetCar(nullptr);
    MoveToDoor(MainGameManager::S()->Human->GetIndexSpawn(HumanType::Car, exitPoint)->Position());
    PullUp(left);
}

void Car::Next(PositionDinnerOrder* target)
{
    dinner->SetCar(nullptr);
    dinner = target;
    target->SetCar(this);
    move->Move(target->PosCustomer()->GetNode(), {this, &Car::CheckMove});
}

Car* Car::Behind(PositionDinnerOrder* slot)
{
    PositionDinnerOrder* back = CollectionPositionDinner::S()->BackOpen(slot);
    return back ? back->car.Get() : nullptr;
}

void Car::PullUp(PositionDinnerOrder* freed)
{
    // Each pass moves one car into the freed slot and makes its old slot the freed one, read
    // before Next overwrites it. With slot 3 free, cars in 2 and 1, and 0 empty behind them, the
    // cars head for 3 and 2, and the empty slot 0 ends the loop.
    while (Car* car = Behind(freed))
        car->Next(std::exchange(freed, car->dinner));
}

void Car::Bind(Binder& binder)
{
    Guest::Bind(binder);
    BIND(complete);
}

REGISTER_COMPONENT(Car);
