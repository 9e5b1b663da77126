#pragma once

#include "engine/base/Delegate.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <cstdint>

/// Repeats an action, faster and faster, while it is held and a condition holds.
class ButtonLongPressListener : public Component, public IPressHandler
{
public:
    /// `interval.y` is the wait that a press starts from; each repeat takes `step` off it, down to `interval.x`.
    void SetTime(Vec2 interval, float step);
    void Set(Callback repeated, Delegate<bool()> allowed);

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) final { handle.Stop(); }
    void Bind(Binder& binder) override;

protected:
    void OnDisable() override { handle.Stop(); }
    virtual void iAction() { action(); }

    /// The current wait.
    float second = 0.1f;

private:
    Routine Repeat();

    Vec2 delay{0.05f, 0.15f};
    float decrease = 0.005f;
    Callback action;
    Delegate<bool()> condition;
    RoutineHandle handle;
};

/// Also runs a second action each time that the hold has lasted `timePress`.
class ButtonLongPressStepListener : public ButtonLongPressListener
{
public:
    void SetTimePress(float seconds) { timePress = seconds; }
    void Step(Callback step, Delegate<bool()> allowed);

    void OnPointerDown(const PointerEvent& pointer) override;
    void Bind(Binder& binder) override;

protected:
    void iAction() override;

private:
    /// Waits are summed in whole microseconds: in floats, forty waits of 0.05 s come to less than 2 s.
    static std::int64_t Micros(float seconds);

    float timePress = 2;
    /// The hold since the press or the last step, in microseconds.
    std::int64_t t = 0;
    Callback actionStep;
    Delegate<bool()> conditionStep;
};
