#include "engine/draw/Painter.h"

#include "engine/draw/Artwork.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"

#include <array>

namespace
{
/// Each side of a clip rectangle can add a corner.
using Corners = std::array<Mesh::Vertex, 12>;

/// Keeps the part of a convex polygon where `inside`, a distance to some line, is not negative.
int Cut(Corners& corners, int count, auto inside)
{
    const Corners old = corners;
    int kept = 0;
    for (int i = 0; i < count; ++i)
    {
        const Mesh::Vertex& from = old[i];
        const Mesh::Vertex& to = old[(i + 1) % count];
        const float a = inside(from.position);
        const float b = inside(to.position);
        if (a >= 0)
            corners.at(kept++) = from;
        if ((a >= 0) != (b >= 0))
            corners.at(kept++) = {Lerp(from.position, to.position, a / (a - b)), Lerp(from.uv, to.uv, a / (a - b))};
    }
    return kept;
}
/// Cuts the last `count` vertices, a convex polygon, to the rectangle, and gives how many corners are left. Few
/// polygons cross the edge of what they are drawn in, so this stays out of the way of those that do not.
[[gnu::noinline]] int ClipLast(std::vector<Mesh::Vertex>& vertices, int count, const Rect& clip)
{
    const auto first = vertices.end() - count;
    Corners cut;
    std::copy(first, vertices.end(), cut.begin());
    count = Cut(cut, count, [&](Vec2 p) { return p.x - clip.min.x; });
    count = Cut(cut, count, [&](Vec2 p) { return clip.max.x - p.x; });
    count = Cut(cut, count, [&](Vec2 p) { return p.y - clip.min.y; });
    count = Cut(cut, count, [&](Vec2 p) { return clip.max.y - p.y; });
    vertices.erase(first, vertices.end());
    if (count >= 3)
        vertices.insert(vertices.end(), cut.begin(), cut.begin() + count);
    return count;
}
} // namespace

const Mesh& Painter::PaintScene()
{
    mesh.vertices.clear();
    mesh.patches.clear();
    piece = -1;
    mesh.background = Camera::Main() ? Camera::Main()->background : Color{0, 0, 0, 1};
    mesh.scene = Scene::S()->Loads();
    mesh.sceneStarting = Scene::S()->IsStarting();
    const Transform worldToScreen = Camera::WorldToScreen();
    DrawList::Build(items);
    for (const DrawItem& item : items)
    {
        if (item.opacity * item.graphic->color.a <= 0)
            continue;
        Begin(item, worldToScreen);
        item.graphic->Draw(*this);
    }
    return mesh;
}

void Painter::Begin(const DrawItem& item, const Transform& worldToScreen)
{
    ++piece;
    placing.whole = item.whole;
    placing.toScreen = worldToScreen * item.toWorld;
    placing.zoom = std::sqrt(std::max(placing.toScreen.xAxis.SqrLength(), placing.toScreen.yAxis.SqrLength()));
    placing.pixelSize = item.pixelSize;
    // Most graphics share the clip of the one before.
    if (std::exchange(worldClip, item.clip) != item.clip || piece == 0)
        placing.clip = worldToScreen * item.clip;
    placing.opacity = item.opacity;
    placing.color = color = item.graphic->color;
    placing.flash = item.graphic->flash;
    firstVertex = mesh.vertices.size();
    firstPatch = mesh.patches.size();
}

void Painter::DrawSprite(Sprite sprite, const Transform& place, Color tint)
{
    if (!sprite)
        return;
    const Rect box = sprite.Bounds();
    const Mesh::Vertex corners[] = {{place * box.min, {0, 0}},
                                    {place * Vec2{box.max.x, box.min.y}, {1, 0}},
                                    {place * box.max, {1, 1}},
                                    {place * Vec2{box.min.x, box.max.y}, {0, 1}}};
    DrawPolygon(sprite.Art(), std::sqrt(std::max(place.xAxis.SqrLength(), place.yAxis.SqrLength())), corners, tint);
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, Color tint)
{
    if (sprite)
        DrawPart(sprite.Art(), std::max(rect.Size().x / sprite.Size().x, rect.Size().y / sprite.Size().y), rect,
                 wholePicture, tint);
}

void Painter::FillRect(const Rect& rect, Color tint)
{
    DrawPart(nullptr, 1, rect, wholePicture, tint);
}

void Painter::DrawPart(const Picture* picture, float scale, const Rect& rect, const Rect& uv, Color tint)
{
    const Mesh::Vertex corners[] = {{rect.min, uv.min},
                                    {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
                                    {rect.max, uv.max},
                                    {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}};
    DrawPolygon(picture, scale, corners, tint);
}

void Painter::DrawPolygon(const Picture* picture, float scale, std::span<const Mesh::Vertex> corners, Color tint)
{
    tint = tint * color;
    tint.a *= placing.opacity;
    const float zoom = placing.zoom;
    if (tint.a <= 0 || !(scale * zoom > 0))
        return;

    const int first = static_cast<int>(mesh.vertices.size());
    int count = static_cast<int>(corners.size());
    bool inside = true;
    for (const Mesh::Vertex& corner : corners)
    {
        const Vec2 position = placing.toScreen * corner.position;
        inside &= placing.clip.Contains(position);
        mesh.vertices.push_back({position, corner.uv});
    }
    if (!inside && (count = ClipLast(mesh.vertices, count, placing.clip)) < 3)
        return;

    const Color flash = placing.flash;
    mesh.patches.push_back({picture, scale * zoom, tint, false, first, count, piece, placing.whole});
    if (flash.a > 0)
        mesh.patches.push_back(
            {picture, scale * zoom, flash.WithAlpha(flash.a * tint.a), true, first, count, piece, placing.whole});
}

bool Painter::DrawAgain(const KeptDrawing& kept, bool looksTheSame)
{
    if (!looksTheSame || kept.placing != placing)
        return false;
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), kept.vertices.begin(), kept.vertices.end());
    for (Mesh::Patch patch : kept.patches)
    {
        patch.firstVertex += first;
        patch.piece = piece;
        mesh.patches.push_back(patch);
    }
    return true;
}

void Painter::Keep(KeptDrawing& kept) const
{
    kept.placing = placing;
    kept.vertices.assign(mesh.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex), mesh.vertices.end());
    kept.patches.assign(mesh.patches.begin() + static_cast<std::ptrdiff_t>(firstPatch), mesh.patches.end());
    for (Mesh::Patch& patch : kept.patches)
        patch.firstVertex -= static_cast<int>(firstVertex);
}
