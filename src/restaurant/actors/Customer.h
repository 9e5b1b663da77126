#pragma once

#include "restaurant/actors/Guest.h"
#include "restaurant/actors/Jobs.h"

/// A guest on foot, who takes a seat and leaves by the door, or by the shuttle that brought it.
class Customer : public Guest
{
public:
    static constexpr int figureCount = 4;
    static constexpr int skinCount = 6;

    Customer() : Guest(HumanType::Customer) {}

    /// Takes that seat.
    void StartOrder(const BlankCustomerData& seat);
    PositionDinner* Dinner() const override { return blank.Dinner; }

    void Bind(Binder& binder) override;

private:
    void Run() override;
    void MoveToDinnerComplete();
    void Leave() override;
    void MoveToDoorComplete() override;

    /// From the table's tip spot to where a seated guest looks.
    Vec2 gaze;
    /// Its own copy: the seat may go to the next guest while this one is still walking back to its stop.
    BlankCustomerData blank;
};
