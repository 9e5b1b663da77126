#include "engine/draw/DrawList.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"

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

class Collector
{
public:
    std::vector<DrawItem> Run()
    {
        Visit(Scene::S()->World(), {{}, view});

        std::vector<Layer*> sorted;
        for (Layer& layer : layers)
            sorted.push_back(&layer);
        std::ranges::stable_sort(sorted, [](const Layer* a, const Layer* b) {
            return a->order != b->order ? a->order < b->order : a->feet > b->feet;
        });
        std::vector<int> nextSlot(layers.size());
        int slot = 0;
        for (const Layer* layer : sorted)
            nextSlot[layer - layers.data()] = std::exchange(slot, slot + layer->itemCount);

        std::vector<DrawItem> ordered(items.size());
        for (const auto& [layer, item] : items)
            ordered[nextSlot[layer]++] = item;
        return ordered;
    }

private:
    void Visit(const Node* node, Inherited state)
    {
        NodeLook look;
        for (const auto& component : node->Components())
            if (component->IsEnabled())
                component->Describe(look);

        state.toWorld = state.toWorld * node->LocalTransform();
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
    std::vector<Layer> layers{{0, infinity}};
    std::vector<std::pair<size_t, DrawItem>> items;
};
} // namespace

std::vector<DrawItem> DrawList::Build()
{
    Canvas::AlignAll();
    Layout::Refresh();
    return Collector().Run();
}
