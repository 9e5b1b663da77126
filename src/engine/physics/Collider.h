#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <cstring>
#include <optional>

class TriggerZone;

/// A shape that follows its node: an area, something to touch, or a body that sets off trigger zones.
class Collider : public Component
{
public:
    /// From the node's position, in the node's units.
    Vec2 offset;
    /// Raised with a `TriggerZone`'s node, once each time the collider's bounds come into it. Never while it is off.
    Event<Node*> triggerEntered;

    /// Points are in the world. The shape answers even while it is switched off.
    bool Contains(Vec2 point) const;
    bool OverlapsCircle(Vec2 centre, float radius) const;
    /// The upright rectangle round the shape, in the world.
    Rect Bounds() const;

    void Bind(Binder& binder) override;

protected:
    virtual Rect LocalBounds() const = 0;
    /// The point of the shape that is nearest to `point`: that very point when it lies inside.
    virtual Vec2 LocalNearest(Vec2 point) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    Phase UpdatePhase() const override { return Phase::Contact; }
    void OnUpdate() override;

private:
    Transform ToWorld() const;
    Transform ToWorld(const Transform& nodeToWorld) const;

    /// What the bounds are made of, so that a body at rest can tell that they stay without working them out.
    struct Place
    {
        Transform nodeToWorld;
        Vec2 offset;
        Rect local;

        /// Bit for bit, which is quicker than number by number: a zero of the other sign only costs a test of the
        /// zones, which then finds what it found before, and bounds with a number missing never rest.
        bool operator==(const Place& other) const { return std::memcmp(this, &other, sizeof(Place)) == 0; }
    };
    static_assert(sizeof(Place) == 12 * sizeof(float), "a place has no padding for the bitwise comparison to read");

    std::vector<Ref<TriggerZone>> touching;
    std::optional<Vec2> lastCentre;
    /// Where the last update found the body standing still, and the zones as they were then: while both stay,
    /// `touching` is what the test of every zone would give again.
    std::optional<Place> resting;
    unsigned zonesSeen = 0;
};

/// The node's rectangle, or a box of its own size.
class BoxCollider : public Collider
{
public:
    /// Zero means the node's rectangle.
    Vec2 box;

    void Bind(Binder& binder) override;

protected:
    Rect LocalBounds() const override;
    Vec2 LocalNearest(Vec2 point) const override;
};

/// A disc.
class CircleCollider : public Collider
{
public:
    float radius = 0.5f;

    void Bind(Binder& binder) override;

protected:
    Rect LocalBounds() const override;
    Vec2 LocalNearest(Vec2 point) const override;
};

/// Any outline that does not cross itself.
class PolygonCollider : public Collider
{
public:
    std::vector<Vec2> points;

    void Bind(Binder& binder) override;

protected:
    Rect LocalBounds() const override;
    Vec2 LocalNearest(Vec2 point) const override;
};

/// An upright box that moving colliders report when they come into it.
class TriggerZone : public BoxCollider
{
protected:
    void OnEnable() override;
    void OnDisable() override;
};
