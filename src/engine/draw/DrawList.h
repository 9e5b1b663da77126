#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <vector>

class Graphic;
class Node;

/// What the components of one node say about how it and all under it are drawn.
struct NodeLook
{
    Graphic* graphic = nullptr;
    std::optional<int> order;
    bool sortByFeet = false;
    bool startsCanvas = false;
    bool startsScreen = false;
    bool clips = false;
    float opacity = 1;
    /// Each time the subtree comes into view, it waits until every picture in it is ready, rather than coming in
    /// piece by piece. So does each top node of a scene.
    bool appearsWhole = false;
};

/// One visible graphic. Rectangles are in world coordinates.
struct DrawItem
{
    Graphic* graphic;
    Transform toWorld;
    Rect bounds;
    /// The camera's view, narrowed by every `Clip` above it.
    Rect clip;
    float opacity;
    float pixelSize;
    int order;
    /// Under a screen canvas.
    bool onScreen;
    /// The nearest node above that appears whole, if any.
    const Node* whole;

    bool Contains(Vec2 worldPoint) const { return bounds.Contains(worldPoint) && clip.Contains(worldPoint); }
};

/// The one draw order of floor and screens.
///
/// Nodes are drawn in hierarchy order, at order 0. A `SortingGroup` or an overriding `Canvas` lifts its subtree to its
/// own order, and out of any clip, unless it is inside one whose order is as high already.
namespace DrawList
{
/// The graphics in the main camera's view, back to front, transparent ones included. Use it before the scene changes.
std::vector<DrawItem> Build();
/// The same into a list that may be kept from frame to frame, which then keeps its storage.
void Build(std::vector<DrawItem>& into);
} // namespace DrawList
