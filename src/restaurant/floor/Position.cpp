/*
 * Binds `Open`, so markup can replace either type's default.
 */
#include "restaurant/floor/Position.h"

#include "engine/markup/Binder.h"

void Position::Bind(Binder& binder)
{
    BIND(Open);
}

void PositionNode::Bind(Binder& binder)
{
    BIND(Open);
}

REGISTER_COMPONENT(Position);
