#pragma once

#include "specials/skills/BaseSkill.h"

class PositionCook;
class PositionCounter;

/// A skill that raises the worth of dishes, with a beam. Nobody chats while it plays.
class BeamSkill : public BaseSkill
{
public:
    void Play() override;
    void Stop() override;

protected:
    using BaseSkill::BaseSkill;
    void Aim(std::string_view beam, Node* target);

    RoutineHandle handle;
    PooledRef<Node> lazer;
};

/// Turns a burning lens on a nearby station, which is done at once, or on a counter, whose dishes fly to their guests.
class SpecialSkill7 : public BeamSkill
{
public:
    explicit SpecialSkill7(Worker* worker) : BeamSkill(worker) {}
    void Play() override;

private:
    PositionCook* GetCook() const;
    PositionCounter* GetCounter() const;
    Routine Sweep();
    void EffComplete(Vec2 point);
};

/// Glazes every dish that she picks up (see `Worker::SetDish`), and with five stars one more from afar.
class SpecialSkill8 : public BeamSkill
{
public:
    explicit SpecialSkill8(Worker* worker) : BeamSkill(worker) {}
    void Play() override;

private:
    Routine Shoot();
    /// Whether it hit a dish.
    bool Ray();
};
