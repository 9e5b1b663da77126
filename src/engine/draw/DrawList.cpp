#include "engine/draw/DrawList.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "platform/PerRun.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace
{
constexpr float infinity = std::numeric_limits<float>::infinity();

/// A lifted subtree. Within one order, loose floor objects come first and canvases last.
struct Layer
{
    int order;
    float feet;
    /// What lifts it; none for the floor's own.
    const Node* node = nullptr;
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
    /// What lifted each of them, by index.
    std::vector<const Node*> lifted;
    std::vector<int> renumbered;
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

/// Takes the order of the frame before to the layers of this one, which are numbered as the walk meets them. Where
/// one comes or goes, those met after it change numbers, so they are told by the node that lifts them; those that
/// came are put last.
void Renumber(const std::vector<Layer>& layers, std::vector<int>& sorted, Scratch& scratch)
{
    std::vector<const Node*>& lifted = scratch.lifted;
    const int count = static_cast<int>(layers.size());
    const int before = static_cast<int>(lifted.size());
    const auto same = [&](int old, int now) { return lifted[old] == layers[now].node; };
    if (before == count && std::ranges::equal(lifted, layers, {}, {}, &Layer::node))
        return;
    // Both go in the order of the walk, which keeps the rest as they were.
    std::vector<int>& renumbered = scratch.renumbered;
    renumbered.assign(before, -1);
    for (int old = 0, now = 0; old < before && now < count;)
        if (same(old, now))
            renumbered[old++] = now++;
        else if (old + 1 < before && same(old + 1, now))
            ++old;
        else if (now + 1 < count && same(old, now + 1))
            ++now;
        else
        {
            ++old;
            ++now;
        }
    for (int& layer : sorted)
        layer = layer < before ? renumbered[layer] : -1;
    std::erase(sorted, -1);
    std::vector<bool> placed(count);
    for (const int layer : sorted)
        placed[layer] = true;
    for (int layer = 0; layer < count; ++layer)
        if (!placed[layer])
            sorted.push_back(layer);
    lifted.clear();
    for (const Layer& layer : layers)
        lifted.push_back(layer.node);
}

/// Puts the layers in order, starting from the order of the frame before: people walk a little from one frame to
/// the next, so few layers change places, and moving those few costs less than sorting them all. Where that leaves
/// too much to move, it sorts them all.
void SortLayers(const std::vector<Layer>& layers, std::vector<int>& sorted, Scratch& scratch)
{
    const int count = static_cast<int>(layers.size());
    Renumber(layers, sorted, scratch);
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
        SortLayers(layers, sorted, *scratch);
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
        // Most nodes only hold others, and hand down what they were handed.
        if (node->Describers().empty() && node != sceneRoot)
            return VisitChildren(node, above);

        NodeLook look;
        for (Component* component : node->Describers())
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
            layers.push_back({*look.order, look.sortByFeet ? node->WorldTransform().origin.y : -infinity, node});
        }
        if (look.clips)
            state.clip = Intersection(state.clip, node->WorldRect());
        if (look.graphic)
            Add(look.graphic, node->WorldTransform(), state);

        if (node != sceneRoot)
            return VisitChildren(node, state);
        for (const Node* child : node->Children())
            if (child->IsActive())
            {
                state.whole = child;
                Visit(child, state);
            }
    }

    void VisitChildren(const Node* node, const Inherited& state)
    {
        // A crowded floor outgrows the caches. Asking for every child at once overlaps the waits for memory that
        // would otherwise come one after another. (Asking for their components too costs more than it spares.)
        for (const Node* child : node->Children())
            child->Prefetch();
        // A child with nothing to say and nothing under it shows nothing.
        for (const Node* child : node->Children())
            if (child->IsActive() && !(child->Describers().empty() && child->Children().empty()))
                Visit(child, state);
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
