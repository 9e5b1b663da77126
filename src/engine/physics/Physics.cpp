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
