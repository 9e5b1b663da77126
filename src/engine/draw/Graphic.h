#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Painter;

/// How many pixels of art make one unit of the floor.
inline constexpr float floorPixelsPerUnit = 100;

/// Something that is drawn at its node, on the floor or under a canvas. A node shows one graphic.
class Graphic : public Component
{
public:
    Color color;
    /// Painted over the whole shape, as strongly as its alpha says.
    Color flash{1, 1, 1, 0};
    /// Whether a touch stops here.
    bool raycast = false;
    /// `Bounds` as the draw list found them when it last listed the graphic. The painter draws what a list holds
    /// right after making it, before anything can move, so a graphic's `Draw` may take them as they are.
    Rect listedBounds;

    /// The node's units per pixel of art: 1 under a canvas, 0.01 on the floor.
    float PixelSize() const;
    /// What it covers, in the node's units. A graphic with empty bounds is drawn wherever it is.
    virtual Rect Bounds(float pixelSize) const;
    /// The upright rectangle round what it covers, in the world.
    Rect WorldBounds() const;
    /// The size that it asks of a layout, in the node's units, when it may be `maxWidth` wide (0: any width).
    virtual Vec2 PreferredSize(float /*maxWidth*/ = 0) const { return {}; }
    /// Must change nothing that the game can see: most frames of a test are never drawn.
    virtual void Draw(Painter& painter) = 0;

    void Bind(Binder& binder) override;
    void Describe(NodeLook& look) override;
};
