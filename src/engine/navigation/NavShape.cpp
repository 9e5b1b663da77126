/*
 * Ties floor shapes to the baked mesh: a shape that wakes with `baked` unset, or that is
 * destroyed, invalidates the mesh.
 */
#include "engine/navigation/NavShape.h"

#include "engine/markup/Binder.h"
#include "engine/navigation/NavMesh.h"

void NavShape::OnWake()
{
    if (!baked)
        NavMesh::Invalidate();
}

void NavShape::OnDestroy()
{
    NavMesh::Invalidate();
}

void NavShape::Bind(Binder& binder)
{
    BIND(radius);
}

void Walkable::Bind(Binder& binder)
{
    NavShape::Bind(binder);
    BIND(clearance);
}

REGISTER_COMPONENT(Walkable);
REGISTER_COMPONENT(Obstacle);
