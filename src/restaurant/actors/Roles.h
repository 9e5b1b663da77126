#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Geometry.h"
#include "platform/Enum.h"
#include "platform/OrderedMap.h"
#include "restaurant/stations/DishData.h"
#include "restaurant/widgets/SpeedData.h"

class Node;
class PositionCook;
class PositionCounter;
class PositionDinner;
class UIProgress;
struct BringChefData;
struct WaitCookingCookData;

/// `OrderComplete` means that somebody is coming for the order, or taking it.
NAMED_ENUM(CustomerStatus, None = -1, Wait, StartOrder, MoveToDinner, WaitTakeOrder, OrderComplete, WaitDish,
           MoveToDoor);

struct CustomerData
{
    CustomerStatus Status = CustomerStatus::None;
};

/// A guest, on foot or in a car, as the dispatcher and the workers see it.
class ICustomer
{
public:
    virtual ~ICustomer() = default;

    /// The table or the lane slot at which it is served.
    virtual PositionDinner* Dinner() const = 0;
    virtual const ::CustomerData* CustomerData() const = 0;
    /// The lines of its order that are still open, by dish.
    virtual const OrderedMap<int, SharedDish>& DishData() const = 0;
    virtual UIProgress* Progress() const = 0;
    /// Somebody is on the way to take the order.
    virtual void WaiterTakeOrder() = 0;
    virtual Node* GetTransform() const = 0;
    virtual void ProgressOrder(SharedSpeed speed, Callback complete) = 0;
    virtual void HideProgressOrder() = 0;
    /// Receives its order, one line for each dish.
    virtual void OrderComplete(const std::vector<SharedDish>& lines) = 0;
    /// Pays one portion, and leaves after the last.
    virtual void Pay(const SharedDish& dish) = 0;
    /// Queues for somebody to take the order.
    virtual void TakeOrder() = 0;
    virtual void StopProgressOrder() = 0;
    virtual void TelePort(Vec2 position) = 0;
};

/// Cooks, and carries what is cooked to a counter. Like every worker it is busy before a `Start...` returns.
class IChef
{
public:
    virtual ~IChef() = default;

    virtual Node* GetTransform() const = 0;
    virtual void StartCooking(const WaitCookingCookData& job) = 0;
    virtual void StartBring(const BringChefData& job) = 0;
};

/// Takes orders, and carries dishes from a counter to the guests.
class IWaiter
{
public:
    virtual ~IWaiter() = default;

    virtual void StartTakeOrder(ICustomer* guest) = 0;
    virtual void StartBring(PositionCounter* from) = 0;
};

/// Takes orders, cooks and serves, without counters.
class IStaff
{
public:
    virtual ~IStaff() = default;

    virtual ICustomer* Customer() const = 0;
    /// The dish as it was ordered, which for a two-stage dish is not the first spot's.
    virtual int Mission() const = 0;
    /// After `SetTakeOrder` and `SetMission`.
    virtual void StartCooking(const WaitCookingCookData& job) = 0;
    virtual void StartTakeOrder(ICustomer* guest) = 0;
    virtual void SetTakeOrder(ICustomer* guest) = 0;
    virtual void SetMission(int dish) = 0;
    /// The second stage of a two-stage dish.
    virtual void StartCompany(PositionCook* cook) = 0;
};
