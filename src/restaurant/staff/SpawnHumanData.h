#pragma once

#include "core/types/FloorTypes.h"
#include "engine/scene/Prefab.h"

class Collider;
class Human;

/// Where one kind of actor appears. Its children, other than `Walk`, are the spawn points.
class SpawnHumanData : public Component
{
public:
    /// Each point in its turn.
    Node* OrderParent();

    void Bind(Binder& binder) override;

    HumanType Type{};
    ::Prefab<Human> Prefab;
    std::vector<Ref<Node>> Parents;
    /// Where idle workers wander. Guests have none.
    Ref<Collider> Walk;

private:
    size_t current = 0;
};
