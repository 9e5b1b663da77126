/*
 * Passes a tick's requests on to the timer manager, which files ticks by type and delay and keeps
 * the running flag that is tested here.
 */
#include "core/base/TickData.h"

#include "core/base/TimerManager.h"

void TickData::RegisterTick(Callback action)
{
    Action = std::move(action);
    RegisterTick();
}

void TickData::RegisterTick()
{
    if (TimerManager* timer = TimerManager::S())
        timer->RegisterTick(*this);
}

void TickData::RemoveTick()
{
    if (IsRuning && TimerManager::Existing())
        TimerManager::Existing()->RemoveTick(*this);
}

bool TickData::IsValid() const
{
    return IsRuning && TimerManager::Existing() && TimerManager::Existing()->IsValid(*this);
}

void TickData::SetDelay(float seconds)
{
    // The manager finds a tick's group by its current Delay, so the tick has to leave before the
    // value changes. It is not registered again here.
    RemoveTick();
    Delay = seconds;
}
