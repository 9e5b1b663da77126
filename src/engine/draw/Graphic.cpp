/*
 * Gives drawable components their defaults: bounds from the node's rectangle, and a pixel size
 * that depends on whether a canvas lies above.
 */
#include "engine/draw/Graphic.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/DrawList.h"
#include "engine/markup/Binder.h"

float Graphic::PixelSize() const
{
    return Canvas::RootOf(GetNode()) ? 1 : 1 / floorPixelsPerUnit;
}

Rect Graphic::Bounds(float) const
{
    return GetNode()->LocalRect();
}

Rect Graphic::WorldBounds() const
{
    return GetNode()->WorldTransform() * Bounds(PixelSize());
}

void Graphic::Bind(Binder& binder)
{
    BIND(color);
    BIND(raycast);
}

void Graphic::Describe(NodeLook& look)
{
    // If a node has several, the last one asked is drawn.
    look.graphic = this;
}
