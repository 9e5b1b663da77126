/*
 * Draws a sprite, or a plain shape without one, whole, sliced, tiled or as a ring, and can show
 * just a part of it. Draw compares the current settings with those of the last drawing and
 * repaints only when the painter cannot reuse what it kept. Paint settles the rectangle and picks
 * one way to draw. All but the ring end in DrawCell, which cuts each piece to the filled part.
 */
#include "engine/draw/Image.h"

#include "engine/draw/Artwork.h"
#include "engine/draw/Painter.h"
#include "engine/markup/Binder.h"

void Image::SetNativeSize()
{
    if (sprite)
        GetNode()->SetSize(PreferredSize());
}

Vec2 Image::PreferredSize(float) const
{
    return sprite.Size() * PixelSize();
}

Rect Image::Bounds(float pixelSize) const
{
    const Node* node = GetNode();
    // A node with a size of its own, or stretched between anchors, sets the rectangle. Otherwise
    // the sprite's size does: 100 by 200 pixels on the floor with a central pivot runs from (-0.5,
    // -1) to (0.5, 1).
    if (node->SizeDelta() != Vec2{} || node->AnchorMin() != node->AnchorMax())
        return node->LocalRect();
    // A node that hangs from a side keeps the picture inside that side.
    const Vec2 pivot = node->Pivot() == Vec2{0.5f, 0.5f} ? sprite.Pivot() : node->Pivot();
    const Vec2 size = sprite.Size() * pixelSize;
    return {-size * pivot, size - size * pivot};
}

void Image::Draw(Painter& painter)
{
    // Whatever Paint reads from the image belongs in this comparison, or a change to it could
    // leave the old drawing in use.
    const Look look{listedBounds, sprite, mode, fill, fillAmount, preserveAspect, artScale, awaitsSprite};
    if (painter.DrawAgain(drawn, look == drawnLook))
        return;
    drawnLook = look;
    Paint(painter, look.rect);
    painter.Keep(drawn);
}

void Image::Paint(Painter& painter, Rect rect) const
{
    // Written as a negation, the fill test also turns away NaN.
    if ((awaitsSprite && !sprite) || !(fillAmount > 0) || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;

    const Insets border = sprite.Border();
    const bool hasBorder = border.left + border.top + border.right + border.bottom > 0;
    // Without a sprite the shape counts as 1 by 1, so a kept aspect makes it square.
    const Vec2 native = sprite ? sprite.Size() : Vec2{1, 1};
    Vec2 stretch{rect.Size().x / native.x, rect.Size().y / native.y};
    if (preserveAspect)
    {
        // The smaller stretch fits both ways: a 100 by 50 picture in a 200 by 200 rectangle
        // becomes 200 by 100, centred.
        stretch.x = stretch.y = std::min(stretch.x, stretch.y);
        rect = Rect::Around(rect.Centre(), native * stretch);
    }

    // A full ring is just the whole picture, so it falls through to the other ways.
    if (fill == Fill::Ring && fillAmount < 1)
        DrawRing(painter, std::max(stretch.x, stretch.y), rect);
    else if (sprite && mode == Mode::Tiled)
        DrawTiled(painter, rect);
    else if (hasBorder && (mode == Mode::Sliced || (mode == Mode::Auto && !preserveAspect)))
        DrawSliced(painter, rect);
    else
        DrawCell(painter, std::max(stretch.x, stretch.y), rect, wholePicture, FilledPart(rect));
}

Rect Image::FilledPart(Rect rect) const
{
    // The side named is the one that stays: Left at 0.25 of a width of 200 takes 150 off the
    // right.
    const Vec2 missing = rect.Size() * (1 - Clamp01(fillAmount));
    if (fill == Fill::Left)
        rect.max.x -= missing.x;
    else if (fill == Fill::Right)
        rect.min.x += missing.x;
    else if (fill == Fill::Bottom)
        rect.max.y -= missing.y;
    else if (fill == Fill::Top)
        rect.min.y += missing.y;
    return rect;
}

void Image::DrawCell(Painter& painter, float scale, const Rect& cell, const Rect& uv, const Rect& shown) const
{
    const Rect part = Intersection(cell, shown);
    if (part.Size().x <= 0 || part.Size().y <= 0)
        return;
    // The picture is cut along with the cell, so filling uncovers it rather than squeezing it.
    // Showing 4 of 10 units from the left uses 0.4 of the cell's picture width.
    const Vec2 uvPerUnit{uv.Size().x / cell.Size().x, uv.Size().y / cell.Size().y};
    painter.DrawPart(sprite.Art(), scale, part,
                     {uv.min + (part.min - cell.min) * uvPerUnit, uv.min + (part.max - cell.min) * uvPerUnit});
}

void Image::DrawSliced(Painter& painter, const Rect& rect) const
{
    const Insets border = sprite.Border();
    const Vec2 size = sprite.Size();
    // Where the rims do not fit they shrink both ways, so that round corners stay round.
    float scale = painter.PixelSize() * artScale;
    // Rims of 40 and 40 in a width of 60 bring a scale of 1 down to 0.75, and the height may then
    // lower it further. Without rims the test fails, so nothing is divided by zero.
    if ((border.left + border.right) * scale > rect.Size().x)
        scale = rect.Size().x / (border.left + border.right);
    if ((border.top + border.bottom) * scale > rect.Size().y)
        scale = rect.Size().y / (border.top + border.bottom);

    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uv[] = {{0, 0}, {low.x / size.x, low.y / size.y}, {1 - high.x / size.x, 1 - high.y / size.y}, {1, 1}};
    const Rect shown = FilledPart(rect);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            DrawCell(painter, scale, {{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}},
                     {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}}, shown);
}

void Image::DrawTiled(Painter& painter, const Rect& rect) const
{
    const float scale = painter.PixelSize() * artScale;
    // With a scale of 0 the loops below would never advance.
    if (scale <= 0)
        return;
    const Vec2 tile = sprite.Size() * scale;
    const Rect shown = Intersection(FilledPart(rect), painter.VisibleRect());
    const Vec2 skipped = shown.min - rect.min;
    // Tiling starts at the tile that holds the first visible edge, still counted from the
    // rectangle's corner. With tiles of 50 and 130 skipped, that is the one at 100.
    for (float y = rect.min.y + std::floor(skipped.y / tile.y) * tile.y; y < shown.max.y; y += tile.y)
        for (float x = rect.min.x + std::floor(skipped.x / tile.x) * tile.x; x < shown.max.x; x += tile.x)
            DrawCell(painter, scale, {{x, y}, {x + tile.x, y + tile.y}}, wholePicture, shown);
}

void Image::DrawRing(Painter& painter, float scale, const Rect& rect) const
{
    const auto vertex = [&](Vec2 uv) { return Mesh::Vertex{rect.min + rect.Size() * uv, uv}; };
    const auto onEdge = [&](float turns) {
        const Vec2 ray{std::sin(turns * 360 * radiansPerDegree), std::cos(turns * 360 * radiansPerDegree)};
        // Turns run clockwise from the top. Dividing by twice the longer component puts the point
        // on the edge of the unit square, so an eighth of a turn lands on the corner (1, 1).
        return vertex(Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // An eighth of a turn never passes a corner, so each is one triangle.
    for (float from = 0; from < fillAmount; from += 0.125f)
    {
        // The last wedge stops at the fill: 0.3 gives two full eighths and one from 0.25 to 0.3.
        const Mesh::Vertex wedge[] = {vertex({0.5f, 0.5f}), onEdge(from), onEdge(std::min(from + 0.125f, fillAmount))};
        painter.DrawPolygon(sprite.Art(), scale, wedge);
    }
}

void Image::Bind(Binder& binder)
{
    Graphic::Bind(binder);
    BIND(sprite);
    BIND(mode);
    BIND(fill);
    BIND(fillAmount);
    BIND(preserveAspect);
    BIND(artScale);
    // Markup with a colour and no sprite means a plain shape; without either, nothing is drawn
    // until a sprite is set.
    awaitsSprite = sprite || !binder.Has("color");
}

REGISTER_COMPONENT(Image);
