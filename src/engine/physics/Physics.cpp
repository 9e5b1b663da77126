/*
 * Answers overlap queries by asking the listed colliders in turn, and measures the zones' bounds
 * for the frame that asks.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Node.h"

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 centre, float radius, int layerMask) const
{
    std::vector<Ref<Collider>> found;
    for (Collider* collider : colliders)
        if ((layerMask >> collider->GetNode()->layer & 1) && collider->OverlapsCircle(centre, radius))
            found.emplace_back(collider);
    return found;
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, int layerMask) const
{
    return OverlapCircle(point, 0, layerMask);
}

void Physics::MeasureZones()
{
    measuring.clear();
    for (const TriggerZone* zone : zones)
        measuring.push_back(zone->Bounds());
    if (measuring != zoneBounds)
    {
        // Only a real difference raises the version, so zones that stay put leave resting bodies
        // at rest.
        zoneBounds.swap(measuring);
        ++zonesVersion;
    }
    boundsFrame = GameTime::FrameCount();
}
