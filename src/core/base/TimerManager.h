#pragma once

#include "core/base/MonoSingleton.h"
#include "core/base/TickData.h"
#include "engine/time/Routine.h"

/// Runs all periodic work. Ticks of the same kind and period share one routine and are called in registration order.
class TimerManager : public MonoSingleton<TimerManager>
{
public:
    void RegisterTick(TickData& data);
    void RemoveTick(TickData& data);
    bool IsValid(const TickData& data) const;
    int Count() const;
    /// Forgets every tick.
    void Clear();

private:
    /// The ticks of one kind and period, and the routine that calls them.
    struct TimerHandle
    {
        TimerType Type;
        float Delay;
        RoutineHandle Handle;
        std::vector<Ref<TickData>> Data;
    };

    TimerHandle* FindKey(const TickData& data) const;
    TimerHandle* RunTick(const TickData& data);
    void StopTick(TimerHandle* key);
    static Routine Tick(std::shared_ptr<TimerHandle> key);

    std::vector<std::shared_ptr<TimerHandle>> handle;
};
