#include "engine/draw/DrawList.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "platform/PerRun.h"

#include <limits>

namespace
{
constexpr float infinity = std::numeric_limits<float>::infinity();

/// A lifted subtree. Within one order, loose floor objects come first and canvases last.
struct Layer
{
    int order;
    float feet;
    int itemCount = 0;
};

/// What a node hands down to its children. Its place is not among it: each node has its own kept.
struct Inherited
{
    Rect clip;
    float opacity = 1;
    float pixelSize = 1 / floorPixelsPerUnit;
    const Node* whole = nullptr;
    int layer = 0;
    bool onScreen = false;
};

/// What a walk over the tree leaves behind, kept for the next frame's, which needs as much again.
struct Scratch : PerRun<Scratch>
{
    std::vector<Layer> layers;
    /// The layers by index, back to front, as the last frame found them.
    std::vector<int> sorted;
    std::vector<int> nextSlot;
    std::vector<std::pair<int, DrawItem>> items;
};

/// Whether layer `a` goes behind layer `b`. Layers that tie keep the order in which they were met, so no two are
/// alike and there is one right order.
bool Behind(const std::vector<Layer>& layers, int a, int b)
{
    const Layer& first = layers[a];
    const Layer& second = layers[b];
    if (first.order != second.order)
        return first.order < second.order;
    return first.feet != second.feet ? first.feet > second.feet : a < b;
}

/// Puts the layers in order, starting from the order of the frame before: people walk a little from one frame to
/// the next, so few layers change places, and moving those few costs less than sorting them all. Layers that come or
/// go start from where the last ones stood; where that leaves too much to move, it sorts them all.
void SortLayers(const std::vector<Layer>& layers, std::vector<int>& sorted)
{
    const int count = static_cast<int>(layers.size());
    if (static_cast<int>(sorted.size()) != count)
    {
        std::erase_if(sorted, [&](int layer) { return layer >= count; });
        for (int layer = static_cast<int>(sorted.size()); layer < count; ++layer)
            sorted.push_back(layer);
    }
    int budget = 4 * count;
    for (int i = 1; i < count && budget >= 0; ++i)
    {
        const int layer = sorted[i];
        int at = i;
        for (; at > 0 && Behind(layers, layer, sorted[at - 1]); --at, --budget)
            sorted[at] = sorted[at - 1];
        sorted[at] = layer;
    }
    if (budget < 0)
        std::ranges::sort(sorted, [&](int a, int b) { return Behind(layers, a, b); });
}

class Collector
{
public:
    void Run(std::vector<DrawItem>& ordered)
    {
        layers.clear();
        layers.push_back({0, infinity});
        items.clear();
        Visit(Scene::S()->World(), {view});

        std::vector<int>& sorted = scratch->sorted;
        SortLayers(layers, sorted);
        std::vector<int>& nextSlot = scratch->nextSlot;
        nextSlot.resize(layers.size());
        int slot = 0;
        for (const int layer : sorted)
            nextSlot[layer] = std::exchange(slot, slot + layers[layer].itemCount);

        ordered.resize(items.size());
        for (const auto& [layer, item] : items)
            ordered[nextSlot[layer]++] = item;
    }

private:
    void Visit(const Node* node, const Inherited& above)
    {
        NodeLook look;
        for (const auto& component : node->Components())
            if (component->IsEnabled())
                component->Describe(look);

        // The node keeps its place from frame to frame, and most of the floor stands still. What lies under it asks
        // for the place itself, so it is wanted here only for what the node draws or sorts or clips by.
        Inherited state = above;
        state.opacity *= look.opacity;
        state.onScreen |= look.startsScreen;
        if (look.appearsWhole)
            state.whole = node;
        if (look.startsCanvas)
            state.pixelSize = 1;
        if (look.order && (state.layer == 0 || *look.order > layers[state.layer].order))
        {
            state.layer = static_cast<int>(layers.size());
            state.clip = view;
            layers.push_back({*look.order, look.sortByFeet ? node->WorldTransform().origin.y : -infinity});
        }
        if (look.clips)
            state.clip = Intersection(state.clip, node->WorldRect());
        if (look.graphic)
            Add(look.graphic, node->WorldTransform(), state);

        // A crowded floor outgrows the caches. Asking for every child at once overlaps the waits for memory that
        // would otherwise come one after another. (Asking for their components too costs more than it spares.)
        for (const Node* child : node->Children())
            child->Prefetch();
        const bool topOfScene = node == sceneRoot;
        for (const Node* child : node->Children())
            if (child->IsActive())
            {
                if (topOfScene)
                    state.whole = child;
                Visit(child, state);
            }
    }

    void Add(Graphic* graphic, const Transform& toWorld, const Inherited& state)
    {
        const Rect local = graphic->Bounds(state.pixelSize);
        const Rect bounds = toWorld * local;
        if (state.clip.Size().x <= 0 || state.clip.Size().y <= 0 ||
            (local.min != local.max && !bounds.Overlaps(state.clip)))
            return;
        graphic->listedBounds = local;
        Layer& layer = layers[state.layer];
        ++layer.itemCount;
        items.emplace_back(state.layer, DrawItem{graphic, toWorld, bounds, state.clip, state.opacity, state.pixelSize,
                                                 layer.order, state.onScreen, state.whole});
    }

    Rect view = Camera::MainView();
    const Node* sceneRoot = Scene::S()->Root();
    Scratch* scratch = Scratch::S();
    std::vector<Layer>& layers = scratch->layers;
    std::vector<std::pair<int, DrawItem>>& items = scratch->items;
};
} // namespace

std::vector<DrawItem> DrawList::Build()
{
    std::vector<DrawItem> items;
    Build(items);
    return items;
}

void DrawList::Build(std::vector<DrawItem>& into)
{
    Canvas::AlignAll();
    Layout::Refresh();
    Collector().Run(into);
}
