/*
 * Lists a table's usable seats, records which car holds a lane slot, and registers a table, then
 * its seats, when the component is enabled.
 */
#include "restaurant/floor/PositionDinner.h"

#include "engine/markup/Binder.h"
#include "restaurant/actors/Car.h"
#include "restaurant/floor/CollectionPositionDinner.h"
#include "restaurant/tips/PositionTip.h"

// Both flags must be set: an open table with four seats, one of them closed, yields three.
std::vector<Position*> PositionDinner::GetBlankCustomer() const
{
    std::vector<::Position*> seats;
    for (::Position* seat : PosCustomers)
        if (Open && seat->Open)
            seats.push_back(seat);
    return seats;
}

void PositionDinner::Bind(Binder& binder)
{
    PositionNode::Bind(binder);
    BIND(Order);
    BIND(PosCustomers);
    BIND(PosTip);
    BIND(PosWaiter);
}

void PositionDinnerOrder::SetCar(Car* value)
{
    // PositionManager::CheckBlankCars sends no new car to a slot while this is set, so null frees
    // it.
    car = value;
}

void PositionDinnerOrder::Bind(Binder& binder)
{
    PositionDinner::Bind(binder);
    BIND_REQUIRED(Index);
}

void EnablePositionDinner::OnEnable()
{
    CollectionPositionDinner::S()->Add(position);
    CollectionPositionDinner::S()->AddBlankCustomers(position);
}

void EnablePositionDinner::Bind(Binder& binder)
{
    BIND(position);
}

REGISTER_COMPONENT(PositionDinner);
REGISTER_COMPONENT(PositionDinnerOrder);
REGISTER_COMPONENT(EnablePositionDinner);
