/*
 * Settles the parent once, on waking, and later puts copies under it at the position the spawner
 * has when `Spawn` runs.
 */
#include "progression/rewards/SpawnObject.h"

#include "core/resources/PoolManager.h"
#include "engine/markup/Binder.h"

void SpawnObject::OnWake()
{
    // With `IsParent` set and no `content`, this is the spawner's own parent.
    parent = IsParent ? (content ? content.Get() : GetNode())->Parent() : content.Get();
}

void SpawnObject::Spawn()
{
    Node* copy = pool ? PoolManager::Spawn(prefab, parent) : prefab.Instantiate(parent);
    copy->SetPosition(Position());
}

void SpawnObject::Bind(Binder& binder)
{
    BIND(prefab);
    BIND(IsParent);
    if (binder.Has("content"))
        BIND(content);
    BIND(pool);
    BIND_ACTION(Spawn);
}

REGISTER_COMPONENT(SpawnObject);
