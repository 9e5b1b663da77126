/*
 * Bakes the floor of a scene into a navigation mesh and answers path queries on it. A `FloorGrid`
 * is traced into polygons by Recast, and `Baked` turns these into a Detour mesh with its query.
 * Queries first snap their points onto the mesh and then search from polygon to polygon. `Current`
 * bakes on demand and `Invalidate` drops the result, so changes to the floor show only after that.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/FloorGrid.h"
#include "engine/scene/Scene.h"
#include "platform/Errors.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace
{
// Sizes the buffers on the stack; a longer path is cut off here.
constexpr int maxPathPolygons = 512;
constexpr int maxSearchNodes = 4096;
constexpr float anyDistance = 1000;

/// The floor's y is the mesh's z, and everything lies at height zero.
struct MeshPoint
{
    MeshPoint(Vec2 point = {}) : xyz{point.x, 0, point.y} {}
    Vec2 OnFloor() const { return {xyz[0], xyz[2]}; }

    float xyz[3];
    // Zero stands for no polygon.
    dtPolyRef polygon = 0;
};

struct SceneMesh : PerRun<SceneMesh>
{
    std::optional<NavMesh> mesh;
};

// Frees a library object with the function that belongs to its allocator.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done)
{
    if (!done)
        throw ContentError("the floor plan cannot be made into a navigation mesh");
}

// Each stage works on the result of the one before: spans, compact field, eroded area, distances,
// regions, outlines, polygons. The order cannot change; the regions, for one, are grown from the
// distance field.
Owned<rcPolyMesh> TracePolygons(const FloorGrid& grid)
{
    // The library thinks in three dimensions; a flat floor needs just some headroom and no climbing.
    constexpr int headroom = 3;
    constexpr int climb = 0;
    constexpr float outlineErrorCells = 1.1f;
    // These limits count cells of 0.1: edges are split beyond 3 units, regions under 8 cells are
    // dropped, and those under 400 cells, or 4 square units, are merged into neighbours where
    // possible.
    constexpr int longestEdgeCells = 30;
    constexpr int smallestIslandCells = 8;
    constexpr int mergeBelowCells = 400;
    constexpr float cell = FloorGrid::cellSize;

    rcContext context(false);
    // The bottom lies one cell below zero, so that a span from 0 to 1 has its top at height zero,
    // where `MeshPoint` puts its points.
    const float min[] = {grid.origin.x, -cell, grid.origin.y};
    const float max[] = {min[0] + grid.columns * cell, 1, min[2] + grid.rows * cell};
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, grid.columns, grid.rows, min, max, cell, cell));
    // A closed cell gets no span, which makes it a hole in the floor.
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column)
            if (grid.IsOpen(column, row))
                Require(rcAddSpan(&context, *field, column, row, 0, 1, RC_WALKABLE_AREA, climb));

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildCompactHeightfield(&context, headroom, climb, *field, *open));
    // Pulls the edges in by the clearance, so that a path for a walker's centre keeps off the
    // walls: 0.3 takes away 3 cells.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(grid.clearance / cell)), *open));
    Require(rcBuildDistanceField(&context, *open));
    Require(rcBuildRegions(&context, *open, 0, smallestIslandCells, mergeBelowCells));
    Require(rcBuildContours(&context, *open, outlineErrorCells, longestEdgeCells, *outlines));
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons;
}
} // namespace

struct NavMesh::Baked
{
    explicit Baked(const rcPolyMesh& polygons)
    {
        // The default filter passes only polygons that have some flag set; with none, every query
        // would come back empty.
        std::fill_n(polygons.flags, polygons.npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyFlags = polygons.flags;
        params.polyAreas = polygons.areas;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        std::ranges::copy(polygons.bmin, params.bmin);
        std::ranges::copy(polygons.bmax, params.bmax);
        params.cs = polygons.cs;
        params.ch = polygons.ch;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &data, &size));
        // The flag hands the data over to the mesh, which frees it.
        Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
        Require(dtStatusSucceed(query.init(&mesh, maxSearchNodes)));
    }

    std::optional<MeshPoint> Snap(Vec2 point, float maxDistance) const
    {
        const float extents[] = {maxDistance, 1, maxDistance};
        MeshPoint nearest;
        query.findNearestPoly(MeshPoint(point).xyz, extents, &filter, &nearest.polygon, nearest.xyz);
        // The search covers a box, so its corners reach too far: with a limit of 1, a point off by
        // (0.9, 0.9) is 1.27 away and is refused.
        const bool isNear = nearest.polygon && Distance(point, nearest.OnFloor()) <= maxDistance;
        return isNear ? std::optional(nearest) : std::nullopt;
    }

    /// Looks close by first, which is much cheaper and nearly always enough.
    std::optional<MeshPoint> SnapAnywhere(Vec2 point) const
    {
        const std::optional<MeshPoint> close = Snap(point, 0.5f);
        return close ? close : Snap(point, anyDistance);
    }

    bool IsInSight(const MeshPoint& from, const MeshPoint& to) const
    {
        // The ray reports the fraction of the way at which it hit a wall, or a huge number for
        // none. Starting from zero, a failed call counts as not in sight.
        dtRaycastHit hit{};
        query.raycast(from.polygon, from.xyz, to.xyz, &filter, 0, &hit);
        return hit.t >= 1;
    }

    /// The polygons on the way; they end as near as possible when the goal is cut off.
    std::vector<dtPolyRef> Corridor(const MeshPoint& from, const MeshPoint& to) const
    {
        dtPolyRef path[maxPathPolygons];
        int count = 0;
        query.findPath(from.polygon, to.polygon, from.xyz, to.xyz, &filter, path, &count, maxPathPolygons);
        return {path, path + count};
    }

    std::vector<Vec2> Corners(const MeshPoint& from, const MeshPoint& to) const
    {
        // A search over polygons may choose a bent corridor even where the straight line is free,
        // so the line is tried first.
        if (IsInSight(from, to))
            return {from.OnFloor(), to.OnFloor()};
        const std::vector<dtPolyRef> corridor = Corridor(from, to);
        float points[maxPathPolygons][3];
        int count = 0;
        // Pulls the corridor tight into its turning points. An empty corridor yields none, and
        // `FindPath` then goes straight.
        query.findStraightPath(from.xyz, to.xyz, corridor.data(), static_cast<int>(corridor.size()), points[0], nullptr,
                               nullptr, &count, maxPathPolygons);
        std::vector<Vec2> corners;
        for (const auto& point : std::span(points, count))
            corners.push_back({point[0], point[2]});
        return corners;
    }

    // The query keeps a pointer to the mesh, so the two must stay together at one address, and the
    // mesh is declared first to be destroyed last.
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(const Node& root)
{
    const FloorGrid grid(root);
    if (grid.columns == 0)
        return;
    // Erosion may leave no polygon at all. Then `baked` stays null, as it does without a floor:
    // nothing is near or reachable, and paths are straight.
    if (const Owned<rcPolyMesh> polygons = TracePolygons(grid); polygons->npolys > 0)
        baked = std::make_unique<Baked>(*polygons);
}

// Defined here because deleting `Baked` needs its full definition.
NavMesh::~NavMesh() = default;

// The reference is good until the next `Invalidate`.
const NavMesh& NavMesh::Current()
{
    std::optional<NavMesh>& mesh = SceneMesh::S()->mesh;
    return mesh ? *mesh : mesh.emplace(*Scene::S()->Root());
}

void NavMesh::Invalidate()
{
    SceneMesh::S()->mesh.reset();
}

std::optional<Vec2> NavMesh::Nearest(Vec2 point, float maxDistance) const
{
    const std::optional<MeshPoint> nearest = baked ? baked->Snap(point, maxDistance) : std::nullopt;
    return nearest ? std::optional(nearest->OnFloor()) : std::nullopt;
}

// The result leaves out `from`, is never empty and ends with exactly `to`, even when that lies off
// the mesh or is cut off.
std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const
{
    const std::optional<MeshPoint> start = baked ? baked->SnapAnywhere(from) : std::nullopt;
    const std::optional<MeshPoint> goal = baked ? baked->SnapAnywhere(to) : std::nullopt;
    // With points 1 apart and each 0.6 from the mesh, the check below compares 1 with 1.2 and goes
    // straight.
    if (!start || !goal)
        return {to};
    // A step between two points beside the mesh is not worth the way onto it and off again.
    if (Distance(from, to) <= Distance(from, start->OnFloor()) + Distance(to, goal->OnFloor()))
        return {to};

    std::vector<Vec2> corners = baked->Corners(*start, *goal);
    // Removes the snapped ends where they fall on the real ones. An end beside the mesh keeps its
    // corner, as the place to step on or off.
    std::erase_if(corners, [&](Vec2 corner) { return std::min(Distance(corner, from), Distance(corner, to)) < 0.01f; });
    corners.push_back(to);
    return corners;
}

bool NavMesh::IsReachable(Vec2 from, Vec2 to, float tolerance) const
{
    const std::optional<MeshPoint> start = baked ? baked->Snap(from, tolerance) : std::nullopt;
    const std::optional<MeshPoint> goal = baked ? baked->Snap(to, tolerance) : std::nullopt;
    if (!start || !goal)
        return false;
    const std::vector<dtPolyRef> corridor = baked->Corridor(*start, *goal);
    // A goal that is cut off still yields a corridor, so only its last polygon tells whether it
    // got there.
    return !corridor.empty() && corridor.back() == goal->polygon;
}
