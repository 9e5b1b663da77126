#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

/// Walks its node round the obstacles to exactly its destination, passing through other walkers.
///
/// It always arrives: where the floor does not reach, it goes straight. Moving the node from outside is fine; the
/// walk goes on from there. Disabling it ends the walk, and it ignores destinations until it is enabled again.
class NavAgent : public Component
{
public:
    /// Units per second of game time.
    float speed = 1;

    /// Costs nothing when it is the destination already.
    void SetDestination(Vec2 point);
    void ResetPath();
    /// Puts the node there and ends the walk.
    void Warp(Vec2 point);

    bool HasArrived() const { return destination && corners.empty(); }
    /// Valid as soon as there is a destination. At the goal it keeps the last heading, until the path is reset.
    Vec2 DesiredVelocity() const { return destination ? heading * speed : Vec2{}; }

    void Bind(Binder& binder) override;

protected:
    void OnDisable() override { ResetPath(); }
    Phase UpdatePhase() const override { return Phase::Move; }
    void OnUpdate() override;

private:
    void Plan();
    bool WasMoved(Vec2 position) const;

    std::optional<Vec2> destination;
    /// What is left of the way, the next corner last.
    std::vector<Vec2> corners;
    Vec2 heading;
    Vec2 lastPosition;
};
