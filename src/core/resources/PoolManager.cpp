/*
 * Returns pooled nodes by way of their components, and restores a `DestroyPool` timer's configured
 * mode and seconds before its node goes back.
 */
#include "core/resources/PoolManager.h"

#include "engine/markup/Binder.h"

void PoolManager::Despawn(Component* clone, float delay)
{
    // The node is read from the component, so null must stop here.
    if (clone)
        Despawn(clone->GetNode(), delay);
}

void DestroyPool::OnWake()
{
    configuredMode = execute;
    configuredSeconds = seconds;
}

void DestroyPool::DestroyNow()
{
    execute = configuredMode;
    seconds = configuredSeconds;
    PoolManager::Despawn(Victim());
}

REGISTER_COMPONENT(DestroyPool);
