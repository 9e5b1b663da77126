/*
 * Walks a node along the corners of a path from the current `NavMesh`, a stride per update.
 * `lastPosition` is where the walk left the node; a node found elsewhere has been moved, and the
 * path is planned anew, even after arrival.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/markup/Binder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/time/GameTime.h"

namespace
{
/// Less than this is the rounding of a position on its way through the node's parents.
constexpr float samePlace = 1e-3f;
} // namespace

void NavAgent::SetDestination(Vec2 point)
{
    if (!IsEnabled() || (destination == point && !WasMoved(Position())))
        return;
    destination = point;
    Plan();
}

void NavAgent::ResetPath()
{
    destination.reset();
    corners.clear();
}

void NavAgent::Warp(Vec2 point)
{
    ResetPath();
    SetPosition(point);
}

bool NavAgent::WasMoved(Vec2 position) const
{
    return (position - lastPosition).SqrLength() > samePlace * samePlace;
}

// Needs a destination. The path always ends with it, so there is a last corner to look at.
void NavAgent::Plan()
{
    lastPosition = Position();
    corners = NavMesh::Current().FindPath(lastPosition, *destination);
    std::ranges::reverse(corners);
    // On the spot there is no direction to normalise, so the old heading stays.
    if (WasMoved(corners.back()))
        heading = (corners.back() - lastPosition).Normalized();
}

void NavAgent::OnUpdate()
{
    if (!destination)
        return;
    float stride = speed * GameTime::Delta();
    if (stride <= 0)
        return;
    if (WasMoved(Position()))
        Plan();
    // One stride may pass several corners: with 0.5 to go and a corner at 0.2, 0.3 is left for the
    // next.
    while (!corners.empty() && stride > 0)
    {
        const Vec2 corner = corners.back();
        const float distance = Distance(lastPosition, corner);
        if (distance > samePlace)
            heading = (corner - lastPosition) / distance;
        if (distance <= stride)
            corners.pop_back();
        lastPosition = MoveTowards(lastPosition, corner, stride);
        stride -= distance;
    }
    SetPosition(lastPosition);
}

void NavAgent::Bind(Binder& binder)
{
    BIND(speed);
}
REGISTER_COMPONENT(NavAgent);
