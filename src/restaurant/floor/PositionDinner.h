#pragma once

#include "restaurant/floor/Position.h"
#include "restaurant/widgets/UIOrder.h"

#include <vector>

class Car;
class PositionTip;

/// A table: its seats, where it is served from and where its guests leave tips.
class PositionDinner : public PositionNode
{
public:
    /// The seats in use; none while the table is closed.
    std::vector<::Position*> GetBlankCustomer() const;

    void Bind(Binder& binder) override;

    /// The side at which its guests' order bubbles show.
    OrderType Order = OrderType::Mid;
    std::vector<Ref<::Position>> PosCustomers;
    Ref<PositionTip> PosTip;
    Ref<::Position> PosWaiter;
};

/// One slot of the drive-through lane.
class PositionDinnerOrder : public PositionDinner
{
public:
    /// Where a car stops.
    ::Position* PosCustomer() const { return PosCustomers.front(); }
    void SetCar(Car* value);

    void Bind(Binder& binder) override;

    /// Cars move up from the lowest to the highest. Below 0 they only wait.
    int Index = 0;
    Ref<Car> car;
};

/// Brings the table on its node into play when its part of the restaurant opens.
class EnablePositionDinner : public Component
{
public:
    void Bind(Binder& binder) override;

private:
    void OnEnable() override;

    Ref<PositionDinner> position;
};
