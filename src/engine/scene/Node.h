#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

/// The layer of screen elements. Markup puts a canvas and all under it there.
inline constexpr int uiLayer = 5;

/// Which nodes a search looks at.
enum class Search
{
    ActiveOnly,
    IncludeInactive
};

/// Which of a node's places a change of parent keeps.
enum class Keep
{
    LocalPosition,
    WorldPosition
};

/// The classes that code adds to nodes, which the content check counts as placed. Each `Node::Add<T>` in the program
/// notes its class when the program starts, whether or not that line ever runs.
namespace CodePlacement
{
bool Note(const std::type_info& type);
const std::vector<const std::type_info*>& All();

template <class T>
inline const bool noted = Note(typeid(T));
} // namespace CodePlacement

/// A place in the scene tree that carries components.
///
/// Every node has a rectangle (empty unless it is given a size) and hangs from anchors in its parent's rectangle,
/// so floor objects and screen elements are the same kind of thing and share world coordinates.
class Node final : public Object
{
public:
    ~Node() override;

    /// What markup and scripts call it.
    std::string id;
    int layer = 0;
    std::string tag;

    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const { return children.at(index); }
    /// Do not add or remove children while walking this.
    std::span<Node* const> Children() const { return children; }
    /// An empty, active child, placed last.
    Node* AddChild(std::string id = {});
    /// No parent means the top of the scene. The node is placed last among its new siblings.
    void SetParent(Node* newParent, Keep keep = Keep::LocalPosition);
    bool IsUnder(const Node* ancestor) const;
    /// Later siblings are drawn in front.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The nearest descendant with that id, active or not; "a/b" is the nearest b under the nearest a.
    Node* Find(std::string_view idPath) const;
    /// The ids from the top of the scene, for messages.
    std::string Path() const;

    /// The node's own switch.
    bool IsActive() const { return active; }
    /// Whether it and all its ancestors are active.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);
    /// The node and all under it go at the end of the frame.
    void Destroy();

    /// In the world.
    Vec2 Position() const;
    /// `Position()` of the node and of a child of it.
    std::pair<Vec2, Vec2> PositionWith(const Node& child) const;
    void SetPosition(Vec2 position);
    /// From the parent's pivot, in the parent's units.
    Vec2 LocalPosition() const { return anchoredPosition + AnchorPoint(); }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Transform LocalTransform() const { return Transform::From(LocalPosition(), rotation, scale); }
    /// Kept from one call to the next until the node or one above it moves, turns, scales or changes its rectangle:
    /// the floor asks for the places of its people many times a frame, and they hang deep in the tree.
    Transform WorldTransform() const { return placeKept ? world : PlaceAfresh(); }

    /// From the anchors to the pivot; `pos` in markup.
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 value) { Change(anchoredPosition, value); }
    /// A negative x mirrors.
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    /// Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }
    /// Fractions of the parent's rectangle. Where the two differ, the node stretches with its parent.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max)
    {
        Change(anchorMin, min);
        Change(anchorMax, max);
    }
    /// The fraction of its own rectangle that lies at the node's position.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Change(pivot, value); }
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Change(sizeDelta, value); }

    Vec2 Size() const { return sizeDelta + AnchorSpan(); }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// In the node's own units, round its pivot.
    Rect LocalRect() const
    {
        const Vec2 size = Size();
        return {-size * pivot, size - size * pivot};
    }
    Rect WorldRect() const { return WorldTransform() * LocalRect(); }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// Those of its components whose class tells the draw list anything, in the same order.
    std::span<Component* const> Describers() const { return describers; }
    /// Asks the memory for what a walk over the tree reads first, before the walk needs it.
    void Prefetch() const { __builtin_prefetch(&children); }
    /// Wakes at once when the node is active.
    template <class T>
    T* Add()
    {
        static_cast<void>(CodePlacement::noted<T>);
        return static_cast<T*>(Attach(Component::Make<T>()));
    }
    Component* Attach(std::unique_ptr<Component> component);
    /// Takes the component off at once. Harmless with none.
    void Remove(Component* component);

    /// The first component that is a `T`, subclasses and interfaces included.
    template <class T>
    T* Get() const
    {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// On this node and under it, depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsInChildren(search))
            if (T* match = dynamic_cast<T*>(component))
                matches.emplace_back(match);
        return matches;
    }

    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const
    {
        for (Component* component : ComponentsInChildren(search))
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }

private:
    friend class Scene;
    friend class SceneBuilder;

    Node() = default;

    /// Inline, as most nodes hang from a point rather than stretch.
    Vec2 AnchorSpan() const { return anchorMin == anchorMax || !parent ? Vec2{} : StretchedSpan(); }
    Vec2 StretchedSpan() const;
    /// Inline, as every node of the tree is placed in every frame, and most hang from their parent's pivot.
    Vec2 AnchorPoint() const
    {
        if (!parent)
            return {};
        const Vec2 fraction = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
        return fraction == Vec2{} ? Vec2{} : parent->Size() * fraction;
    }
    std::vector<Component*> ComponentsInChildren(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    void Unlink();
    /// Passes a change of activity down the tree, then runs the hooks.
    void RefreshActivity();
    void MarkActivity(std::vector<Ref<Component>>& changed);

    /// Every change of place goes through here. A node's place in the world depends on its own fields and on its
    /// parent's place, size and pivot, so what is kept goes for the node and everything under it.
    template <class T>
    void Change(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        Moved();
    }
    void Moved();
    /// Works out the place in the world, and keeps it.
    Transform PlaceAfresh() const;

    // The draw list walks every node in every frame, and the nodes lie all over the memory: what it reads of each
    // node fills one cache line, the last, and what it reads of one that draws fills the line before.
    Vec2 scale{1, 1};
    float rotation = 0;
    std::vector<std::unique_ptr<Component>> components;
    /// The last `WorldTransform()`, good while `placeKept`. A node whose place is not kept has none kept under it
    /// either, so a change stops going down where it meets one.
    alignas(64) mutable Transform world;
    Vec2 anchoredPosition;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;
    Node* parent = nullptr;
    /// Owned.
    std::vector<Node*> children;
    std::vector<Component*> describers;
    bool active = true;
    bool activeInScene = false;
    mutable bool placeKept = false;
};
