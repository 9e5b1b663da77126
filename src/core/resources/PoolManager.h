#pragma once

#include "engine/scene/DestroyTimer.h"
#include "engine/scene/ObjectPool.h"

/// Where the game takes its short-lived objects from, and hands them back: `PoolManager::Spawn(itemPrb, parent)`.
namespace PoolManager
{
using ObjectPool::Despawn;
using ObjectPool::DespawnAll;
using ObjectPool::Spawn;

/// Hands back the component's whole node. Harmless with none.
void Despawn(Component* clone, float delay = 0);
} // namespace PoolManager

/// Hands its node back to the pool when its time has run down, and counts afresh at the next spawn.
class DestroyPool : public DestroyTimer
{
public:
    void DestroyNow() override;

protected:
    void OnWake() override;

private:
    Mode configuredMode = Mode::Manually;
    float configuredSeconds = 0;
};
