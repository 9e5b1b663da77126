#pragma once

#include "core/base/TickData.h"
#include "core/types/FloorTypes.h"
#include "engine/scene/Component.h"

class AnimationHuman;
class Skeleton;

/// A passer-by: it crosses the screen in a straight line and goes back to the pool.
class OutSide : public Component
{
public:
    virtual void Set(Vec2 goal);
    void Bind(Binder& binder) override;

private:
    void Tick();

    OutSideType type{};
    /// Drawn heading right.
    std::vector<Ref<Node>> flips;
    float speed = 0;
    Vec2 end;
    TickData tick;
};

/// A boat in one of two liveries.
class Boat : public OutSide
{
public:
    void Set(Vec2 goal) override;
    void Bind(Binder& binder) override;

private:
    Ref<Skeleton> anim;
};

/// A walker who looks just like a guest.
class NewCustomer : public OutSide
{
public:
    void Set(Vec2 goal) override;
    void Bind(Binder& binder) override;

private:
    Ref<AnimationHuman> anim;
};
