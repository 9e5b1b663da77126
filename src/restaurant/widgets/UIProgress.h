#pragma once

#include "core/base/TickData.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "restaurant/widgets/SpeedData.h"

class Image;

/// A ring on the floor that fills while an order is taken or a dish cooks, and calls back once when it is full.
class UIProgress : public Component
{
public:
    bool Running() const { return tick.IsValid(); }

    /// Shows the bar and starts it, or carries on where it was halted. A very short one completes before this returns.
    void Set(float time, SharedSpeed speed, Callback complete, float baseSpeed = 1);
    /// Re-times the bar without restarting it.
    void Set(float baseSpeed, float time);
    void Run();
    /// Halts it for the next worker: the time left stays, the callback and a pending completion go.
    void Stop();
    void Hide();
    void Complete();
    /// Completes after the delay, unless it fills first; either way `forceComplete` runs after the bar's own callback.
    RoutineHandle Complete(float delay, Callback forceComplete);

    void Bind(Binder& binder) override;

private:
    static constexpr float idle = -1;

    void Tick();
    Routine CompleteAfter(float delay);

    Ref<Node> content;
    Ref<Image> imgValue;
    /// Seconds at speed 1.
    float time = 1;
    SharedSpeed speed;
    Callback complete;
    TickData tick;
    /// Seconds left.
    float t = idle;
    float baseSpeed = 1;
    RoutineHandle pending;
};
