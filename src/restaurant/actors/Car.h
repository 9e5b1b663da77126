#pragma once

#include "restaurant/actors/Guest.h"

class PositionDinnerOrder;

/// A guest of the drive-through, who moves up the lane as far as it can and leaves only from its last slot.
class Car : public Guest
{
public:
    static constexpr int sideSkins = 5;
    static constexpr int verticalSkins = 4;

    Car() : Guest(HumanType::Car) {}

    /// Claims the lane's entry slot and drives to it.
    void StartOrder(PositionDinnerOrder* slot);
    PositionDinner* Dinner() const override;
    void ForceDestroy() override;

    void Bind(Binder& binder) override;

private:
    void Run() override;
    float Pace() const override;
    void Leave() override;

    void AllowNextCar();
    void CheckMove();
    void MoveToDinnerComplete();
    void DriveOff();
    void Next(PositionDinnerOrder* target);
    static Car* Behind(PositionDinnerOrder* slot);
    /// Moves the unbroken queue behind a freed slot up by one.
    static void PullUp(PositionDinnerOrder* freed);

    /// Shows that it is served and only waits for the way to clear.
    Ref<Node> complete;
    Ref<PositionDinnerOrder> dinner;
};
