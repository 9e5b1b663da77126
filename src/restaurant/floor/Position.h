#pragma once

#include "engine/scene/Component.h"

/// Marks a point of the floor: a seat, a stand, a place for a dish. Inside a component, write the type as `::Position`.
class Position : public Component
{
public:
    /// Where it is in the world.
    Vec2 Point() const { return Component::Position(); }

    void Bind(Binder& binder) override;

    bool Open = true;
};

/// A spot that is of no use until it is opened.
class PositionNode : public Component
{
public:
    void Bind(Binder& binder) override;

    bool Open = false;
};
