#pragma once

#include "engine/base/Ref.h"
#include "restaurant/actors/Roles.h"

class Position;
class PositionShuttle;

/// A free seat, lent to a guest for one visit.
struct BlankCustomerData
{
    Ref<PositionDinner> Dinner;
    Ref<Position> Place;
    /// The stop at which the guest got off; none for one who came on foot.
    Ref<PositionShuttle> Shuttle{};
};

/// One portion that a guest waits for.
struct WaitDishCustomerData
{
    SharedDish Dish;
    Ref<ICustomer> Customer;
};

/// A cooking job: the reserved spot, and whom the portion is for.
struct WaitCookingCookData
{
    Ref<PositionCook> Cook;
    Ref<ICustomer> Customer;
};

/// A cooked dish lying at its spot. It is shared with the chef, who takes its name off when it is called away.
struct CookingCompleteData
{
    Ref<IChef> Chef;
    Ref<PositionCook> Cook;
};

/// A carrying job, from a spot to a counter.
struct BringChefData
{
    Ref<PositionCook> Cook;
    Ref<PositionCounter> Counter;
};

/// A dish on a counter, waiting for a waiter.
struct WaitDishCounterData
{
    Ref<PositionCounter> Counter;
    SharedDish Dish;
};

/// A delivery.
struct BringCustomerData
{
    Ref<PositionDinner> Dinner;
    Ref<ICustomer> Customer;
};

/// An order boost: the share of the draws that should go to a dish.
struct OrderData
{
    int Dish = 0;
    float Rate = 0;
};
