#include "engine/physics/Collider.h"

#include "engine/markup/Binder.h"
#include "engine/physics/Physics.h"

namespace
{
/// Farther than this in one frame, a body was put down somewhere and has not crossed what lies between.
constexpr float longestStride = 2;

bool SegmentMeets(Vec2 from, Vec2 to, const Rect& rect)
{
    float enter = 0;
    float leave = 1;
    // Narrows the part of the segment that lies in the rectangle's span along one axis. The part only ever shrinks,
    // so once the first axis leaves none the second need not be looked at.
    const auto within = [&](float start, float end, float min, float max) {
        const float travel = end - start;
        const float low = min - start;
        const float high = max - start;
        if (travel == 0)
            return !(low > 0 || high < 0);
        enter = std::max(enter, std::min(low / travel, high / travel));
        leave = std::min(leave, std::max(low / travel, high / travel));
        return enter <= leave;
    };
    return within(from.x, to.x, rect.min.x, rect.max.x) && within(from.y, to.y, rect.min.y, rect.max.y);
}

Vec2 NearestOnSegment(Vec2 point, Vec2 a, Vec2 b)
{
    const Vec2 product = (point - a) * (b - a);
    return Lerp(a, b, Clamp01((product.x + product.y) / (b - a).SqrLength()));
}
} // namespace

Transform Collider::ToWorld() const
{
    return ToWorld(GetNode()->WorldTransform());
}

Transform Collider::ToWorld(const Transform& nodeToWorld) const
{
    return nodeToWorld * Transform{.origin = offset};
}

bool Collider::Contains(Vec2 point) const
{
    return OverlapsCircle(point, 0);
}

bool Collider::OverlapsCircle(Vec2 centre, float radius) const
{
    const Transform toWorld = ToWorld();
    const Vec2 local = toWorld.Inverse() * centre;
    const Vec2 nearest = LocalNearest(local);
    // A shape that is scaled to nothing would otherwise hold every point.
    const bool isFlat = toWorld.xAxis == Vec2{} || toWorld.yAxis == Vec2{};
    return (nearest == local && !isFlat) || Distance(toWorld * nearest, centre) <= radius;
}

Rect Collider::Bounds() const
{
    return ToWorld() * LocalBounds();
}

void Collider::OnEnable()
{
    Physics::S()->colliders.push_back(this);
}

void Collider::OnDisable()
{
    std::erase(Physics::S()->colliders, this);
    touching.clear();
    lastCentre.reset();
    resting.reset();
}

void Collider::OnUpdate()
{
    if (!triggerEntered.HasListeners())
        return;
    // What the bounds are made of: comparing it is cheaper than making them.
    const Place place{GetNode()->WorldTransform(), offset, LocalBounds()};
    Physics& physics = *Physics::S();
    const std::vector<Rect>& areas = physics.ZoneBounds();
    // Most of a busy floor sits or stands at work, and the zones seldom move.
    if (place == resting && zonesSeen == physics.zonesVersion)
        return;
    const Rect bounds = ToWorld(place.nodeToWorld) * place.local;
    const Vec2 centre = bounds.Centre();
    const Vec2 from = lastCentre && Distance(*lastCentre, centre) <= longestStride ? *lastCentre : centre;
    lastCentre = centre;
    // Only a test of a point is sure to come out the same next time: a stride may have crossed a zone that the
    // point where it ends lies outside of.
    resting = from == centre ? std::optional(place) : std::nullopt;
    zonesSeen = physics.zonesVersion;

    // The whole stride counts, or a long frame would carry a walker over a thin zone.
    std::vector<Ref<TriggerZone>> entered;
    for (size_t i = 0; i < physics.zones.size(); ++i)
    {
        TriggerZone* zone = physics.zones[i];
        const Rect& area = areas[i];
        const Rect reach = Rect::Around(area.Centre(), area.Size() + bounds.Size());
        const bool wasTouching = std::ranges::find(touching, zone, &Ref<TriggerZone>::Get) != touching.end();
        if (!wasTouching && SegmentMeets(from, centre, reach))
        {
            entered.emplace_back(zone);
            touching.emplace_back(zone);
        }
        else if (wasTouching && !SegmentMeets(from, centre, reach))
            std::erase_if(touching, [&](const Ref<TriggerZone>& old) { return !old || old.Get() == zone; });
    }
    for (const Ref<TriggerZone>& zone : entered)
        if (zone && IsActiveAndEnabled())
            triggerEntered.Raise(zone->GetNode());
}

void Collider::Bind(Binder& binder)
{
    BIND(offset);
}

Rect BoxCollider::LocalBounds() const
{
    return box == Vec2{} ? GetNode()->LocalRect() : Rect::Around({}, box);
}

Vec2 BoxCollider::LocalNearest(Vec2 point) const
{
    const Rect rect = LocalBounds();
    return {std::min(std::max(point.x, rect.min.x), rect.max.x), std::min(std::max(point.y, rect.min.y), rect.max.y)};
}

void BoxCollider::Bind(Binder& binder)
{
    Collider::Bind(binder);
    BIND(box);
}
REGISTER_COMPONENT(BoxCollider);

Rect CircleCollider::LocalBounds() const
{
    return {{-radius, -radius}, {radius, radius}};
}

Vec2 CircleCollider::LocalNearest(Vec2 point) const
{
    return MoveTowards({}, point, radius);
}

void CircleCollider::Bind(Binder& binder)
{
    Collider::Bind(binder);
    BIND(radius);
}
REGISTER_COMPONENT(CircleCollider);

Rect PolygonCollider::LocalBounds() const
{
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {{left.x, bottom.y}, {right.x, top.y}};
}

Vec2 PolygonCollider::LocalNearest(Vec2 point) const
{
    bool inside = false;
    Vec2 a = points.back();
    Vec2 nearest = a;
    for (const Vec2 b : points)
    {
        if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            inside = !inside;
        if (const Vec2 onEdge = NearestOnSegment(point, a, b); Distance(point, onEdge) < Distance(point, nearest))
            nearest = onEdge;
        a = b;
    }
    return inside ? point : nearest;
}

void PolygonCollider::Bind(Binder& binder)
{
    Collider::Bind(binder);
    BIND(points);
    if (points.size() < 3)
        binder.Fail("a polygon needs three points or more");
}
REGISTER_COMPONENT(PolygonCollider);

void TriggerZone::OnEnable()
{
    BoxCollider::OnEnable();
    Physics::S()->zones.push_back(this);
    Physics::S()->boundsFrame = -1;
    ++Physics::S()->zonesVersion;
}

void TriggerZone::OnDisable()
{
    BoxCollider::OnDisable();
    std::erase(Physics::S()->zones, this);
    Physics::S()->boundsFrame = -1;
    ++Physics::S()->zonesVersion;
}
REGISTER_COMPONENT(TriggerZone);
