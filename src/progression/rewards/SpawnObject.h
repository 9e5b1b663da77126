#pragma once

#include "engine/scene/Prefab.h"

/// Puts a copy of a template where it stands, whenever markup calls `Spawn`.
class SpawnObject : public Component
{
public:
    void Spawn();
    void Bind(Binder& binder) override;

private:
    void OnWake() override;

    Prefab<> prefab;
    /// Whether copies go beside `content`, or beside the spawner, rather than under `content`.
    bool IsParent = false;
    Ref<Node> content;
    bool pool = true;
    Ref<Node> parent;
};
