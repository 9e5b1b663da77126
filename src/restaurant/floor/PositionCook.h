#pragma once

#include "core/base/TickData.h"
#include "core/types/Stat.h"
#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"
#include "restaurant/floor/Position.h"

#include <memory>
#include <string>

class Animal;
class Human;
class Machine;
class Machines;
class MachinesF;
class NavAgent;
class UIProgress;
struct DishData;
struct SpeedData;

/// A place at a station where one worker cooks one portion at a time.
class PositionCook : public PositionNode
{
public:
    virtual void Set(Machines* station);
    /// Shows the station's visual here and offers the spot for work. `force` leaves out the unlock effect.
    virtual void Unlock(bool force);

    /// A bar that was stopped here goes on from where it was.
    void Cooking(std::shared_ptr<SpeedData> speed, ::Human* cook, Callback complete);
    /// The dish has been taken, and the spot is free again.
    void CookingComplete();
    /// The cook was called away. It is for the cook to free the spot.
    void Stop();
    /// Multiplies the worth of the dish being cooked, if any.
    void IncreaseProfit(float value);
    static float CalculatorSpeed();

    /// Who cooks or last cooked here.
    ::Human* Human() const;
    /// The station, not its visual.
    Machines* Machine() const { return main; }
    /// The portion being cooked or waiting to be taken.
    const std::shared_ptr<DishData>& Current() const { return current; }
    const std::string& Skin() const { return skin; }
    /// The station's dish, of which each portion is a copy.
    const DishData* Dish() const;
    UIProgress* Progress() const { return progress; }

    void Bind(Binder& binder) override;

    Ref<::Position> PosChef;
    /// Carries the visual, and the `Selectable` that opens the station's popup.
    Ref<::Position> PosMachine;

protected:
    Ref<::Machine> machine;

private:
    void OnChangeStat(Stat stat);

    Ref<UIProgress> progress;
    std::string skin;
    Ref<Machines> main;
    Ref<::Human> human;
    std::shared_ptr<DishData> current;
};

/// A cooking spot that is a farm animal: while idle it wanders about its station's pen.
class PositionCookA : public PositionCook
{
public:
    void Set(Machines* station) override;
    void Move();
    /// Stands still, at once at the place that it was heading for.
    void StopMove();

    void Bind(Binder& binder) override;

private:
    void Walk();
    void Arrive();
    Routine Rest();

    Ref<NavAgent> agent;
    TickData tick;
    Vec2 end;
    RoutineHandle hanldeWait;
    Ref<Animal> animal;
    Ref<MachinesF> mainF;
};
