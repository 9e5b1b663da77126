#pragma once

#include "engine/base/Delegate.h"
#include "platform/Enum.h"

NAMED_ENUM(TimerType, Update, FixedUpdate, LateUpdate, RealtimeUpdate, SlowUpdate);

/// One piece of periodic work. Hold it by value, `TickData tick{TimerType::RealtimeUpdate, 1};`, and start it with
/// `tick.RegisterTick({this, &Foo::Count})`. It ends with its holder; becoming inactive does not stop it.
class TickData final : public Object
{
public:
    /// A period of 0 means every run of the kind's segment.
    TickData(TimerType type = TimerType::Update, float delay = 0) : Type(type), Delay(delay) {}
    ~TickData() override { RemoveTick(); }

    /// Calls the action at once, then every period. A tick that is already running moves to the end of the order.
    void RegisterTick(Callback action);
    void RegisterTick();
    /// Harmless when it is not registered, and from inside the action.
    void RemoveTick();
    /// Whether it is registered and has an action.
    bool IsValid() const;
    /// For a period that is only known from tuning. Removes the tick first.
    void SetDelay(float seconds);

    Callback Action;

private:
    friend class TimerManager;

    TimerType Type;
    float Delay;
    bool IsRuning = false;
};
