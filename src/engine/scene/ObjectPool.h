#pragma once

#include "engine/scene/Prefab.h"

/// Reuses the copies of templates. A copy wakes once, is enabled at every spawn and keeps its fields in between; a
/// spawn only resets the top node's position, rotation and scale to the template's. Copies go with their scene.
namespace ObjectPool
{
/// An active copy, last under `parent` (none: the top of the scene). An empty template gives nothing.
Node* Spawn(const NodeTemplate& source, Node* parent = nullptr);

template <class T>
T* Spawn(const Prefab<T>& prefab, Node* parent = nullptr)
{
    return prefab.PartOf(Spawn(static_cast<const NodeTemplate&>(prefab), parent));
}

/// Deactivates the copy and takes it out of its parent, at once or after `delay` seconds of game time. Harmless
/// with none and with a copy that is already back; a node that never came from a pool is deactivated and put away.
void Despawn(Node* copy, float delay = 0);
void DespawnAll();

/// How many copies are out.
int SpawnedCount();
/// Rises whenever the node is despawned.
int Generation(const Node* copy);
} // namespace ObjectPool

/// A `Ref` to a spawned copy that also turns empty when that copy is despawned, so that it never names the same
/// object in its next life.
template <class T>
class PooledRef
{
public:
    PooledRef() = default;
    PooledRef(std::nullptr_t) {}
    PooledRef(T* copy) : target(copy)
    {
        if constexpr (std::is_same_v<T, Node>)
            node = copy;
        else
            node = copy ? copy->GetNode() : nullptr;
        generation = ObjectPool::Generation(node);
    }

    T* Get() const { return node && ObjectPool::Generation(node) == generation ? target.Get() : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const
    {
        if (!Get())
            FollowedEmptyRef(__PRETTY_FUNCTION__);
        return target;
    }

    /// Hands the copy back, unless it has gone already.
    void Despawn()
    {
        if (Get())
            ObjectPool::Despawn(node);
    }

private:
    Ref<T> target;
    Ref<Node> node;
    int generation = 0;
};
