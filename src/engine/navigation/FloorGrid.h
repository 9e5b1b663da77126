#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

class NavShape;
class Node;

/// A floor plan as cells that are open or not: what a `NavMesh` is baked from.
class FloorGrid
{
public:
    static constexpr float cellSize = 0.1f;

    explicit FloorGrid(const Node& root);

    bool IsOpen(int column, int row) const { return cells[row * columns + column]; }

    /// The bottom-left corner of the first cell.
    Vec2 origin;
    int columns = 0;
    int rows = 0;
    float clearance = 0;

private:
    static Rect LocalBounds(const NavShape& shape);
    static Rect WorldBounds(const NavShape& shape);
    void Paint(NavShape& shape, bool open);

    std::vector<std::uint8_t> cells;
};
