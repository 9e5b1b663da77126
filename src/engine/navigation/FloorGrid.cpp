/*
 * Rasterises the walkable shapes and obstacles below a node into one grid of square cells. The
 * bounds of the floors set its size, then each shape is painted by testing cell centres. Without a
 * floor the grid keeps zero columns, which `NavMesh` takes as nothing to bake.
 */
#include "engine/navigation/FloorGrid.h"

#include "engine/navigation/NavShape.h"
#include "engine/scene/Node.h"

FloorGrid::FloorGrid(const Node& root)
{
    const auto floors = root.GetAllInChildren<Walkable>(Search::IncludeInactive);
    if (floors.empty())
        return;

    Rect all = WorldBounds(*floors.front());
    for (const Walkable* floor : floors)
    {
        const Rect bounds = WorldBounds(*floor);
        all.min = {std::min(all.min.x, bounds.min.x), std::min(all.min.y, bounds.min.y)};
        all.max = {std::max(all.max.x, bounds.max.x), std::max(all.max.y, bounds.max.y)};
        // One clearance serves the whole grid, so the widest demand wins.
        clearance = std::max(clearance, floor->clearance);
    }
    origin = all.min;
    columns = static_cast<int>(std::ceil(all.Size().x / cellSize));
    rows = static_cast<int>(std::ceil(all.Size().y / cellSize));
    cells.resize(static_cast<size_t>(columns) * rows);

    // All floors come before any obstacle, so an obstacle closes its cells wherever it stands in
    // the tree.
    for (Walkable* floor : floors)
        Paint(*floor, true);
    for (Obstacle* obstacle : root.GetAllInChildren<Obstacle>(Search::IncludeInactive))
        Paint(*obstacle, false);
}

Rect FloorGrid::LocalBounds(const NavShape& shape)
{
    if (shape.radius > 0)
        return Rect::Around({}, Vec2{2, 2} * shape.radius);
    // A rail thinner than a cell must not slip between two rows of them.
    const Rect rect = shape.GetNode()->LocalRect();
    // Centres lie 0.1 apart, so an unturned strip 0.11 wide at scale 1 always covers one.
    const float thinnest = cellSize * 1.1f;
    return Rect::Around(rect.Centre(), {std::max(rect.Size().x, thinnest), std::max(rect.Size().y, thinnest)});
}

Rect FloorGrid::WorldBounds(const NavShape& shape)
{
    return shape.GetNode()->WorldTransform() * LocalBounds(shape);
}

void FloorGrid::Paint(NavShape& shape, bool open)
{
    shape.baked = true;
    const Rect local = LocalBounds(shape);
    const Transform toLocal = shape.GetNode()->WorldTransform().Inverse();
    const Rect world = WorldBounds(shape);
    const Vec2 first = (world.min - origin) / cellSize;
    const Vec2 last = (world.max - origin) / cellSize;
    // Clamped to the grid, since an obstacle may reach beyond the floors: a first row of -3.2
    // becomes 0.
    for (int row = std::max(0, static_cast<int>(first.y)); row < rows && row < last.y; ++row)
        for (int column = std::max(0, static_cast<int>(first.x)); column < columns && column < last.x; ++column)
        {
            // The centre is tested in the shape's own space, so turned and scaled shapes come out
            // right.
            const Vec2 point = toLocal * (origin + Vec2{column + 0.5f, row + 0.5f} * cellSize);
            if (shape.radius > 0 ? point.Length() <= shape.radius : local.Contains(point))
                cells[row * columns + column] = open;
        }
}
