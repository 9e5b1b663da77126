#pragma once

#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Sprite.h"
#include "platform/Enum.h"

/// A sprite, or with none a plain rectangle. It fills its node, and has its native size where the node has no size.
class Image : public Graphic
{
public:
    /// `Auto` slices a sprite that has a border and stretches any other.
    NESTED_ENUM(Mode, Auto, Simple, Sliced, Tiled);
    /// Where a partly filled image grows from; a ring runs clockwise from the top.
    NESTED_ENUM(Fill, Left, Right, Bottom, Top, Ring);

    Sprite sprite;
    Mode mode = Mode::Auto;
    Fill fill = Fill::Left;
    /// Drawn as if clamped to 0..1.
    float fillAmount = 1;
    bool preserveAspect = false;
    /// Enlarges the rim of a sliced image and the tiles of a tiled one.
    float artScale = 1;

    /// Gives the node the sprite's size.
    void SetNativeSize();

    Rect Bounds(float pixelSize) const override;
    Vec2 PreferredSize(float maxWidth = 0) const override;
    void Draw(Painter& painter) override;
    void Bind(Binder& binder) override;

private:
    /// All that decides what it draws, besides its placing.
    struct Look
    {
        Rect rect;
        Sprite sprite;
        Mode mode;
        Fill fill;
        float fillAmount;
        bool preserveAspect;
        float artScale;
        bool awaitsSprite;

        bool operator==(const Look&) const = default;
    };

    void Paint(Painter& painter, Rect rect) const;
    Rect FilledPart(Rect rect) const;
    void DrawCell(Painter& painter, float scale, const Rect& cell, const Rect& uv, const Rect& shown) const;
    void DrawSliced(Painter& painter, const Rect& rect) const;
    void DrawTiled(Painter& painter, const Rect& rect) const;
    void DrawRing(Painter& painter, float scale, const Rect& rect) const;

    /// Only markup that gives a colour and no sprite means a rectangle; any other image is blank without its sprite.
    bool awaitsSprite = false;
    Look drawnLook{};
    KeptDrawing drawn;
};
