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

/// What a node hands down to its children.
struct Inherited
{
    Transform toWorld;
    Rect clip;
    float opacity = 1;
    float pixelSize = 1 / floorPixelsPerUnit;
    bool onScreen = false;
    const Node* whole = nullptr;
    size_t layer = 0;
};

/// What a walk over the tree leaves behind, kept for the next frame's, which needs as much again.
struct Scratch : PerRun<Scratch>
{
    std::vector<Layer> layers;
    std::vector<const Layer*> sorted;
    std::vector<int> nextSlot;
    std::vector<std::pair<size_t, DrawItem>> items;
};

class Collector
{
public:
    void Run(std::vector<DrawItem>& ordered)
    {
        layers.clear();
        layers.push_back({0, infinity});
        items.clear();
        Visit(Scene::S()->World(), {{}, view});

        std::vector<const Layer*>& sorted = scratch->sorted;
        sorted.clear();
        for (const Layer& layer : layers)
            sorted.push_back(&layer);
        // Layers that tie keep the order in which they were met.
        std::ranges::sort(sorted, [](const Layer* a, const Layer* b) {
            if (a->order != b->order)
                return a->order < b->order;
            return a->feet != b->feet ? a->feet > b->feet : a < b;
        });
        std::vector<int>& nextSlot = scratch->nextSlot;
        nextSlot.resize(layers.size());
        int slot = 0;
        for (const Layer* layer : sorted)
            nextSlot[layer - layers.data()] = std::exchange(slot, slot + layer->itemCount);

        ordered.resize(items.size());
        for (const auto& [layer, item] : items)
            ordered[nextSlot[layer]++] = item;
    }

private:
    void Visit(const Node* node, Inherited state)
    {
        NodeLook look;
        for (const auto& component : node->Components())
            if (component->IsEnabled())
                component->Describe(look);

        // The node keeps its place from frame to frame, and most of the floor stands still.
        state.toWorld = node->WorldTransform();
        state.opacity *= look.opacity;
        state.onScreen |= look.startsScreen;
        if (look.appearsWhole)
            state.whole = node;
        if (look.startsCanvas)
            state.pixelSize = 1;
        if (look.order && (state.layer == 0 || *look.order > layers[state.layer].order))
        {
            state.layer = layers.size();
            state.clip = view;
            layers.push_back({*look.order, look.sortByFeet ? state.toWorld.origin.y : -infinity});
        }
        if (look.clips)
            state.clip = Intersection(state.clip, state.toWorld * node->LocalRect());
        if (look.graphic)
            Add(look.graphic, state);

        // A crowded floor outgrows the caches. Asking for every child, and then for their components, at once
        // overlaps the waits for memory that would otherwise come one after another.
        for (const Node* child : node->Children())
            child->Prefetch();
        for (const Node* child : node->Children())
            for (const auto& component : child->Components())
                __builtin_prefetch(component.get());
        const bool topOfScene = node == sceneRoot;
        for (const Node* child : node->Children())
            if (child->IsActive())
            {
                if (topOfScene)
                    state.whole = child;
                Visit(child, state);
            }
    }

    void Add(Graphic* graphic, const Inherited& state)
    {
        const Rect local = graphic->Bounds(state.pixelSize);
        const Rect bounds = state.toWorld * local;
        if (state.clip.Size().x <= 0 || state.clip.Size().y <= 0 ||
            (local.min != local.max && !bounds.Overlaps(state.clip)))
            return;
        Layer& layer = layers[state.layer];
        ++layer.itemCount;
        items.emplace_back(state.layer, DrawItem{graphic, state.toWorld, bounds, state.clip, state.opacity,
                                                 state.pixelSize, layer.order, state.onScreen, state.whole});
    }

    Rect view = Camera::MainView();
    const Node* sceneRoot = Scene::S()->Root();
    Scratch* scratch = Scratch::S();
    std::vector<Layer>& layers = scratch->layers;
    std::vector<std::pair<size_t, DrawItem>>& items = scratch->items;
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
