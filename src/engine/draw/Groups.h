#pragma once

#include "engine/scene/Component.h"

/// Draws a floor object as one piece at an order (`order` in markup). Of two at the same order, the one that stands
/// lower is in front.
class SortingGroup : public Component
{
public:
    int sortingOrder = 0;

    void Bind(Binder& binder) override;
    void Describe(NodeLook& look) override;
};

/// Fades its node and all under it.
class Opacity : public Component
{
public:
    float alpha = 1;

    void Bind(Binder& binder) override;
    void Describe(NodeLook& look) override;
};

/// Hides whatever lies outside its node's rectangle, from the eye and from the finger.
class Clip : public Component
{
public:
    void Describe(NodeLook& look) override;
};

/// Keeps its node and all under it out of view until every picture of it is ready, as a screen does: for what must
/// cover a change the moment it happens.
class AppearsWhole : public Component
{
public:
    void Describe(NodeLook& look) override;
};
