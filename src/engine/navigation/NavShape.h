#pragma once

#include "engine/scene/Component.h"

/// A piece of the floor plan: the node's rectangle, or a disc. It counts whether its node is active or not, so that
/// nobody stands where a table is about to appear.
class NavShape : public Component
{
public:
    /// Above zero, the shape is a disc round the node.
    float radius = 0;

    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    friend class FloorGrid;

    bool baked = false;
};

/// Ground to walk on. Pieces that touch or overlap join up.
class Walkable : public NavShape
{
public:
    /// How far walkers keep from edges and obstacles. The largest in the scene holds for all of it.
    float clearance = 0.2f;

    void Bind(Binder& binder) override;
};

/// Something to walk round.
class Obstacle : public NavShape
{
};
