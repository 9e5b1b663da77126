/*
 * Counts `seconds` down by game or real time, then destroys the victim.
 */
#include "engine/scene/DestroyTimer.h"

#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"

REGISTER_COMPONENT(DestroyTimer);

void DestroyTimer::Bind(Binder& binder)
{
    BIND(execute);
    BIND(seconds);
    BIND_OPTIONAL(target);
}

void DestroyTimer::DestroyNow()
{
    // Otherwise a timer that outlives its `target` would find it empty and doom its own node.
    execute = Mode::Manually;
    Victim()->Destroy();
}

void DestroyTimer::OnUpdate()
{
    if (execute == Mode::Manually)
        return;
    seconds -= execute == Mode::AfterRealDelay ? GameTime::RealDelta() : GameTime::Delta();
    if (execute == Mode::OnFirstFrame || seconds <= 0)
        DestroyNow();
}
