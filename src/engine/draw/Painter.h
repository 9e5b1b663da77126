#pragma once

#include "engine/base/Color.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Sprite.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class Picture;

inline constexpr Rect wholePicture{{0, 0}, {1, 1}};

/// A frame as textured convex polygons in screen coordinates, back to front and already clipped.
struct Mesh
{
    struct Vertex
    {
        Vec2 position;
        /// A fraction of the picture, from its bottom-left corner.
        Vec2 uv;
    };

    struct Patch
    {
        /// None is a plain colour.
        const Picture* picture;
        /// Screen units per pixel of the picture.
        float scale;
        Color color;
        /// Only the picture's shape is used.
        bool silhouette;
        int firstVertex;
        int vertexCount;
        /// The graphic that it belongs to, counted from the frame's first.
        int piece;
        /// What it appears whole with, if anything.
        const void* whole;
    };

    Color background;
    std::vector<Vertex> vertices;
    std::vector<Patch> patches;
    /// Changes with each scene that comes in, whose every part then appears anew.
    unsigned scene = 0;
    /// The scene has only just come in, and has yet to set itself up: such a frame is not for the screen.
    bool sceneStarting = false;
};

/// Where and how a graphic is painted: the same for a graphic that stands still, from frame to frame.
struct Placing
{
    /// From the node's units.
    Transform toScreen;
    /// On the screen.
    Rect clip;
    /// Screen units per unit of the node, along its longer axis.
    float zoom = 1;
    /// The node's units per pixel of art.
    float pixelSize = 1;
    float opacity = 1;
    Color color;
    Color flash;
    /// What it appears whole with, if anything.
    const void* whole = nullptr;

    bool operator==(const Placing&) const = default;
};

/// Where a graphic put its part of the mesh the last time, to be put in again as it was while the graphic looks the
/// same and stands where it stood: most of a floor stands still from one frame to the next. The painter keeps the
/// mesh of the frame before, so the part is found there while the graphic was drawn in that frame.
struct KeptDrawing
{
    std::optional<Placing> placing;
    /// Which frame of which painter, counted over all painters.
    std::uint64_t frame = 0;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstPatch = 0;
    int patchCount = 0;
};

/// What a graphic draws with. Places are in the units of the graphic's node; its colour, flash, opacity and clip are
/// applied for it.
class Painter
{
public:
    /// Paints the scene as the main camera sees it. It needs no window.
    const Mesh& PaintScene();

    /// The node's units per pixel of art.
    float PixelSize() const { return placing.pixelSize; }
    /// The part of the node's space that can be seen.
    Rect VisibleRect() const { return placing.toScreen.Inverse() * placing.clip; }
    /// Paints with this in place of the graphic's own colour.
    void ReplaceColor(Color value) { color = value; }

    /// At its native size round its pivot. `place` takes art pixels to the node's units, so it includes `PixelSize`.
    void DrawSprite(Sprite sprite, const Transform& place, Color tint = {});
    /// The same for one who keeps the sprite's `Bounds` at hand.
    void DrawSprite(Sprite sprite, const Rect& bounds, const Transform& place, Color tint);
    /// Stretched over a rectangle.
    void DrawSprite(Sprite sprite, const Rect& rect, Color tint = {});
    void FillRect(const Rect& rect, Color tint = {});
    /// The part `uv` of a picture over a rectangle. `scale` is the node's units per pixel of the picture, and
    /// decides how finely it is rasterised.
    void DrawPart(const Picture* picture, float scale, const Rect& rect, const Rect& uv, Color tint = {});
    /// A convex polygon of up to eight corners.
    void DrawPolygon(const Picture* picture, float scale, std::span<const Mesh::Vertex> corners, Color tint = {});

    /// Puts in again what the graphic drew the frame before, if it `looksTheSame` and is placed as it was, and keeps
    /// where it put it. False when it must draw anew; it then keeps what it drew with `Keep`.
    bool DrawAgain(KeptDrawing& kept, bool looksTheSame);
    /// What the graphic has drawn so far.
    void Keep(KeptDrawing& kept) const;

private:
    struct Quad;

    void Begin(const DrawItem& item, const Transform& worldToScreen);
    /// A rectangle's corners in the node's units, with the part of the picture on it: most of what is drawn.
    void DrawQuad(const Picture* picture, float scale, const Quad& corners, const Rect& uv, Color tint);
    /// Tints it as the graphic is tinted; false when nothing would show.
    bool Shows(Color& tint, float scale) const;
    /// Clips the vertices from `first` on, unless they are `inside`, and adds the patches that paint them.
    void Finish(const Picture* picture, float scale, Color tint, int first, int count, bool inside);

    Mesh mesh;
    /// The frame before's, which what stands still is copied from.
    Mesh before;
    std::uint64_t frame = 0;
    std::uint64_t frameBefore = 0;
    std::vector<DrawItem> items;
    int piece = -1;
    /// Of the graphic being drawn, as it began.
    Placing placing;
    /// `placing.clip` in the world.
    Rect worldClip;
    /// What it draws with now.
    Color color;
    size_t firstVertex = 0;
    size_t firstPatch = 0;
};
