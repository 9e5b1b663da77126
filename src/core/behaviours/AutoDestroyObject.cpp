/*
 * Keeps at most one removal wait per object: AutoDestroy replaces the pending one, and
 * ForceDestroy, reached from the wait or called from outside, ends it and removes the node.
 */
#include "core/behaviours/AutoDestroyObject.h"

#include "core/resources/PoolManager.h"
#include "engine/markup/Binder.h"

void AutoDestroyObject::OnEnable()
{
    if (enable)
        AutoDestroy();
}

void AutoDestroyObject::AutoDestroy()
{
    handle.Stop();
    handle = StartRoutine(this, Wait());
}

Routine AutoDestroyObject::Wait()
{
    if (!GetNode()->IsActiveInScene())
        co_return;
    co_await Seconds(exit);
    if (GetNode()->IsActiveInScene())
        ForceDestroy();
}

void AutoDestroyObject::ForceDestroy()
{
    if (!handle)
        return;
    // Emptying the handle makes a repeated call return above, so one wait cannot destroy the node
    // or hand it to the pool twice.
    std::exchange(handle, {}).Stop();
    if (pool)
        PoolManager::Despawn(this);
    else
        GetNode()->Destroy();
}

void AutoDestroyObject::Bind(Binder& binder)
{
    BIND(enable);
    BIND(pool);
    BIND(exit);
    BIND_ACTION(AutoDestroy);
    BIND_ACTION(ForceDestroy);
}

REGISTER_COMPONENT(AutoDestroyObject);
