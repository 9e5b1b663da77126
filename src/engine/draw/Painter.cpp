#include "engine/draw/Painter.h"

#include "engine/draw/Artwork.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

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
/// Whether a graphic is placed as it was. Most that stand still were placed in the very same bits, and comparing the
/// bytes costs a fraction of comparing the numbers one by one; where the bytes differ, the numbers decide.
bool StandsAsBefore(const Placing& kept, const Placing& now)
{
    return std::memcmp(&kept, &now, sizeof now) == 0 || kept == now;
}
/// Frames of every painter are counted together, so that a drawing kept by one is never taken for another's.
std::uint64_t framesPainted = 0;
/// Asks the memory for the start of a graphic that is drawn a little later. Graphics lie all over the memory, and one
/// that stands still is put in again in less time than a wait for it takes; what that reads (its colour, its look,
/// where it stood) lies in its first few cache lines.
void Prefetch(const Graphic& graphic)
{
    for (int line = 0; line < 4; ++line)
        __builtin_prefetch(reinterpret_cast<const char*>(&graphic) + 64 * line);
}
} // namespace

/// The four corners of a rectangle, from its bottom-left one counter-clockwise, across and up apart, so that a map
/// works on all four at once.
struct Painter::Quad
{
    std::array<float, 4> x;
    std::array<float, 4> y;

    explicit Quad(const Rect& rect)
        : x{rect.min.x, rect.max.x, rect.max.x, rect.min.x}, y{rect.min.y, rect.min.y, rect.max.y, rect.max.y}
    {
    }

    /// Each corner mapped with the very sums of `Transform::operator*(Vec2)`, so that it comes out the same.
    Quad MappedBy(const Transform& map) const
    {
        Quad mapped = *this;
        for (std::size_t i = 0; i < 4; ++i)
        {
            mapped.x[i] = map.origin.x + (map.xAxis.x * x[i] + map.yAxis.x * y[i]);
            mapped.y[i] = map.origin.y + (map.xAxis.y * x[i] + map.yAxis.y * y[i]);
        }
        return mapped;
    }
};

const Mesh& Painter::PaintScene()
{
    std::swap(mesh, before);
    frameBefore = std::exchange(frame, ++framesPainted);
    mesh.vertices.clear();
    mesh.patches.clear();
    piece = -1;
    mesh.background = Camera::Main() ? Camera::Main()->background : Color{0, 0, 0, 1};
    mesh.scene = Scene::S()->Loads();
    mesh.sceneStarting = Scene::S()->IsStarting();
    const Transform worldToScreen = Camera::WorldToScreen();
    DrawList::Build(items);
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (i + 2 < count)
            Prefetch(*items[i + 2].graphic);
        const DrawItem& item = items[i];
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

// Inlined into each of its few callers, as it is most of the painting and their corners and parts of the picture
// are often known there.
[[gnu::always_inline]] inline void Painter::DrawQuad(const Picture* picture, float scale, const Quad& corners,
                                                     const Rect& uv, Color tint)
{
    if (!Shows(tint, scale))
        return;
    const Quad onScreen = corners.MappedBy(placing.toScreen);
    const Rect& clip = placing.clip;
    // The test of `Rect::Contains` for all four corners at once, without a branch for each.
    std::array<std::int32_t, 4> in{};
    for (std::size_t i = 0; i < 4; ++i)
        in[i] = -(std::int32_t{onScreen.x[i] >= clip.min.x} & std::int32_t{onScreen.x[i] <= clip.max.x} &
                  std::int32_t{onScreen.y[i] >= clip.min.y} & std::int32_t{onScreen.y[i] <= clip.max.y});
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(in);
    const bool inside = (halves[0] & halves[1]) == ~std::uint64_t{0};
    const int first = static_cast<int>(mesh.vertices.size());
    const Quad uvs(uv);
    const Mesh::Vertex quad[] = {{{onScreen.x[0], onScreen.y[0]}, {uvs.x[0], uvs.y[0]}},
                                 {{onScreen.x[1], onScreen.y[1]}, {uvs.x[1], uvs.y[1]}},
                                 {{onScreen.x[2], onScreen.y[2]}, {uvs.x[2], uvs.y[2]}},
                                 {{onScreen.x[3], onScreen.y[3]}, {uvs.x[3], uvs.y[3]}}};
    mesh.vertices.insert(mesh.vertices.end(), std::begin(quad), std::end(quad));
    Finish(picture, scale, tint, first, 4, inside);
}

[[gnu::always_inline]] inline bool Painter::Shows(Color& tint, float scale) const
{
    tint = tint * color;
    tint.a *= placing.opacity;
    return !(tint.a <= 0) && scale * placing.zoom > 0;
}

[[gnu::always_inline]] inline void Painter::Finish(const Picture* picture, float scale, Color tint, int first,
                                                   int count, bool inside)
{
    if (!inside && (count = ClipLast(mesh.vertices, count, placing.clip)) < 3)
        return;
    const float zoom = placing.zoom;
    const Color flash = placing.flash;
    mesh.patches.push_back({picture, scale * zoom, tint, false, first, count, piece, placing.whole});
    if (flash.a > 0)
        mesh.patches.push_back(
            {picture, scale * zoom, flash.WithAlpha(flash.a * tint.a), true, first, count, piece, placing.whole});
}

void Painter::DrawSprite(Sprite sprite, const Transform& place, Color tint)
{
    if (sprite)
        DrawSprite(sprite, sprite.Bounds(), place, tint);
}

void Painter::DrawSprite(Sprite sprite, const Rect& bounds, const Transform& place, Color tint)
{
    if (sprite)
        DrawQuad(sprite.Art(), std::sqrt(std::max(place.xAxis.SqrLength(), place.yAxis.SqrLength())),
                 Quad(bounds).MappedBy(place), wholePicture, tint);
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
    DrawQuad(picture, scale, Quad(rect), uv, tint);
}

void Painter::DrawPolygon(const Picture* picture, float scale, std::span<const Mesh::Vertex> corners, Color tint)
{
    if (!Shows(tint, scale))
        return;
    const int first = static_cast<int>(mesh.vertices.size());
    bool inside = true;
    for (const Mesh::Vertex& corner : corners)
    {
        const Vec2 position = placing.toScreen * corner.position;
        inside &= placing.clip.Contains(position);
        mesh.vertices.push_back({position, corner.uv});
    }
    Finish(picture, scale, tint, first, static_cast<int>(corners.size()), inside);
}

bool Painter::DrawAgain(KeptDrawing& kept, bool looksTheSame)
{
    if (!looksTheSame || kept.frame != frameBefore || !kept.placing || !StandsAsBefore(*kept.placing, placing))
        return false;
    const int first = static_cast<int>(mesh.vertices.size());
    const int shift = first - kept.firstVertex;
    const auto vertices = before.vertices.begin() + kept.firstVertex;
    mesh.vertices.insert(mesh.vertices.end(), vertices, vertices + kept.vertexCount);
    const auto patches = before.patches.begin() + kept.firstPatch;
    const auto added = mesh.patches.insert(mesh.patches.end(), patches, patches + kept.patchCount);
    for (auto patch = added; patch != mesh.patches.end(); ++patch)
    {
        patch->firstVertex += shift;
        patch->piece = piece;
    }
    kept.frame = frame;
    kept.firstVertex = first;
    kept.firstPatch = static_cast<int>(mesh.patches.size()) - kept.patchCount;
    return true;
}

void Painter::Keep(KeptDrawing& kept) const
{
    kept.placing = placing;
    kept.frame = frame;
    kept.firstVertex = static_cast<int>(firstVertex);
    kept.vertexCount = static_cast<int>(mesh.vertices.size() - firstVertex);
    kept.firstPatch = static_cast<int>(firstPatch);
    kept.patchCount = static_cast<int>(mesh.patches.size() - firstPatch);
}
