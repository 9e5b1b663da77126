#pragma once

#include "core/base/TickData.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

/// A behaviour that takes a step in every frame, until its node becomes inactive.
class SteppedObject : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    virtual void Step() = 0;
    void Begin() { tick.RegisterTick({this, &SteppedObject::Step}); }
    void OnEnable() override;
    void OnDisable() override { tick.RemoveTick(); }

    TickData tick;

private:
    /// Begins whenever the node becomes active.
    bool enable = false;
};

/// Spins clockwise, 200 degrees a second for each unit of `speed`.
class AutoRotateObject : public SteppedObject
{
public:
    void AutoRotate() { Begin(); }
    void Set(float value) { speed = value; }
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    void OnDisable() override;
    void Step() override;

private:
    float speed = 10;
    float origin = 0;
};

/// Moves along its own x axis.
class MoveForwardObject : public SteppedObject
{
public:
    void Move() { Begin(); }
    void Stop() { tick.RemoveTick(); }
    void Set(float angle, float value);
    void Set(float value) { speed = value; }
    void Bind(Binder& binder) override;

protected:
    void Step() override;

private:
    float speed = 10;
};

/// Pins its node to the parent's origin.
class LockPositionObject : public SteppedObject
{
public:
    void LockPosition() { Begin(); }
    void Bind(Binder& binder) override;

protected:
    void Step() override;
};

/// Hops onto another node seven times a second, for as long as that one is active.
class AutoFollowTarget : public Component
{
public:
    void Follow(Node* node);
    void UnFollow() { tick.RemoveTick(); }

protected:
    void OnDisable() override { UnFollow(); }

private:
    void Step();

    Ref<Node> target;
    TickData tick{TimerType::SlowUpdate};
};

/// Travels in a straight line at a steady speed.
class DOMoveObject : public Component
{
public:
    Event<> OnComplete;

    /// With `direction` it turns to face its goal.
    void Set(Vec2 from, Vec2 to, float speed, bool direction);
    void Bind(Binder& binder) override;
};

/// `Time` is a fixed number of pulses.
NAMED_ENUM(CheckType, Time, Forever);

/// Grows from `start` to `finish` and back, in real time, whenever it becomes active.
class ScaleMotion : public Component
{
public:
    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override { tw.Kill(); }

private:
    void Motion();
    void Shrink();
    void Leg(Vec2 from, Vec2 to, Callback next);

    CheckType check = CheckType::Time;
    int count = 1;
    Vec2 start;
    Vec2 finish{1, 1};
    float time = 0.1f;
    int grown = 0;
    Tween tw;
};
