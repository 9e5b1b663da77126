/*
 * Recycles nodes built from templates, so that a spawn builds a new one only when no spare is
 * left. A mark component on the node holds its template, its first transform, whether it is out
 * and how often it has gone back. Despawning parks the node on an inactive shelf inside the scene
 * and lists it as a spare of its template's markup, which is where the next spawn looks. The shelf
 * dies with its scene while the lists stay, so the lists can hold empty references.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

#include <unordered_map>

namespace
{
/// Marks a node that the pool knows.
struct Pooled : Component
{
    /// None for a node that was placed in the scene.
    const XmlElement* source = nullptr;
    Vec2 position;
    Vec2 scale;
    float rotation = 0;
    bool out = true;
    int generation = 0;
};

struct Pools : PerRun<Pools>
{
    std::unordered_map<const XmlElement*, std::vector<Ref<Pooled>>> spare;
    Ref<Node> shelf;

    Node* Shelf()
    {
        if (!shelf)
        {
            shelf = Scene::S()->Root()->AddChild("Pool");
            shelf->SetActive(false);
        }
        return shelf;
    }

    Pooled* TakeSpare(const XmlElement* source)
    {
        std::vector<Ref<Pooled>>& copies = spare[source];
        Pooled* copy = nullptr;
        // Empty references at the back are dropped on the way: from A, empty, empty this returns A
        // and leaves nothing.
        for (; !copy && !copies.empty(); copies.pop_back())
            copy = copies.back();
        return copy;
    }
};

/// The mark is the last component unless others were added at run time.
Pooled* MarkOf(const Node* node)
{
    const auto components = node->Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component)
        if (Component& candidate = **component; typeid(candidate) == typeid(Pooled))
            return static_cast<Pooled*>(&candidate);
    return nullptr;
}

Pooled* MakeCopy(const NodeTemplate& source, int layer)
{
    Node* node = source.BuildDetached(layer).release();
    Pooled* copy = node->Add<Pooled>();
    copy->source = source.Markup();
    copy->position = node->AnchoredPosition();
    copy->scale = node->Scale();
    copy->rotation = node->Rotation();
    return copy;
}

Routine DespawnLater(PooledRef<Node> copy, float delay)
{
    co_await Seconds(delay);
    copy.Despawn();
}

std::vector<Ref<Pooled>> CopiesOut()
{
    auto copies = Scene::S()->World()->GetAllInChildren<Pooled>(Search::IncludeInactive);
    std::erase_if(copies, [](const Pooled* copy) { return !copy->out; });
    return copies;
}
} // namespace

Node* ObjectPool::Spawn(const NodeTemplate& source, Node* parent)
{
    if (!source)
        return nullptr;
    Pooled* copy = Pools::S()->TakeSpare(source.Markup());
    if (!copy)
        copy = MakeCopy(source, parent ? parent->layer : 0);

    // The transform is set while the node is still shelved or detached. Only `SetParent` brings it
    // into the live tree, so its hooks find it in place.
    Node* node = copy->GetNode();
    copy->out = true;
    node->SetAnchoredPosition(copy->position);
    node->SetScale(copy->scale);
    node->SetRotation(copy->rotation);
    node->SetActive(true);
    node->SetParent(parent);
    return node;
}

void ObjectPool::Despawn(Node* node, float delay)
{
    if (!node)
        return;
    if (delay > 0)
    {
        // The routine's `PooledRef` takes the generation now. If the copy goes back earlier and is
        // spawned again, its generation has moved from 0 to 1, say, and the late despawn does
        // nothing.
        StartEngineRoutine(node, DespawnLater(node, delay));
        return;
    }

    Pooled* copy = MarkOf(node);
    if (!copy)
        copy = node->Add<Pooled>();
    // Clearing `out` and raising the generation before deactivation means that a hook which
    // despawns the node again returns here.
    if (!std::exchange(copy->out, false))
        return;
    ++copy->generation;
    node->SetActive(false);
    // `Shelf` may have to create a node, which is forbidden during unloading.
    if (Scene::S()->IsUnloading())
        return;
    node->SetParent(Pools::S()->Shelf());
    if (copy->source)
        Pools::S()->spare[copy->source].emplace_back(copy);
}

void ObjectPool::DespawnAll()
{
    for (const Ref<Pooled>& copy : CopiesOut())
        Despawn(copy->GetNode());
}

int ObjectPool::SpawnedCount()
{
    return static_cast<int>(CopiesOut().size());
}

int ObjectPool::Generation(const Node* node)
{
    const Pooled* copy = node ? MarkOf(node) : nullptr;
    return copy ? copy->generation : 0;
}
