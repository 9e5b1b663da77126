#pragma once

#include "engine/base/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

class Node;

/// Where one can walk: the `Walkable` shapes of a floor plan, less its `Obstacle` shapes.
class NavMesh
{
public:
    /// Bakes the shapes under `root`, active or not.
    explicit NavMesh(const Node& root);
    ~NavMesh();

    /// The mesh of the scene in play. Do not keep it: it is baked anew when shapes have come or gone.
    static const NavMesh& Current();
    static void Invalidate();

    /// The walkable point nearest to `point`, when there is one within `maxDistance`.
    std::optional<Vec2> Nearest(Vec2 point, float maxDistance) const;
    /// The corners after `from`, ending exactly at `to`. Stretches that the mesh does not cover are straight.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;
    /// Whether both points lie within `tolerance` of the mesh, and it joins them.
    bool IsReachable(Vec2 from, Vec2 to, float tolerance = 0.3f) const;

private:
    struct Baked;

    /// None when nothing is walkable.
    std::unique_ptr<Baked> baked;
};
