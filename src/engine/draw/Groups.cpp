/*
 * Small components that each write their part of a node's look, which the draw list then applies
 * to the whole subtree.
 */
#include "engine/draw/Groups.h"

#include "engine/draw/DrawList.h"
#include "engine/markup/Binder.h"

void SortingGroup::Bind(Binder& binder)
{
    binder.Field("order", sortingOrder);
}

void SortingGroup::Describe(NodeLook& look)
{
    // The highest order on the node wins: 5 after 8 leaves 8.
    look.order = std::max(sortingOrder, look.order.value_or(sortingOrder));
    look.sortByFeet = true;
}

void Opacity::Bind(Binder& binder)
{
    BIND(alpha);
}

void Opacity::Describe(NodeLook& look)
{
    // Opacities multiply, so two halves make a quarter.
    look.opacity *= Clamp01(alpha);
}

void Clip::Describe(NodeLook& look)
{
    look.clips = true;
}

void AppearsWhole::Describe(NodeLook& look)
{
    look.appearsWhole = true;
}

REGISTER_COMPONENT(SortingGroup);
REGISTER_COMPONENT(Opacity);
REGISTER_COMPONENT(Clip);
REGISTER_COMPONENT(AppearsWhole);
