/*
 * Keeps the scene tree: its links, the activity that flows down it, the places of nodes in the
 * world and the components they carry. Activity is settled for a whole subtree before hooks run.
 * Places are worked out when asked for, kept, and dropped downwards on a change. Destroyed nodes
 * and removed components are handed to the scene and not freed on the spot.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"
#include "platform/Errors.h"

Node::~Node()
{
    CutLifeline();
    while (!children.empty())
    {
        // The child is freed at the end of each round, when it has already left the list.
        const std::unique_ptr<Node> child(children.back());
        children.pop_back();
    }
}

Node* Node::AddChild(std::string childId)
{
    Node* child = children.emplace_back(new Node);
    child->id = std::move(childId);
    child->layer = layer;
    child->parent = this;
    child->activeInScene = activeInScene;
    return child;
}

void Node::SetParent(Node* newParent, Keep keep)
{
    if (!newParent)
        newParent = Scene::S()->Root();
    if (newParent == this || newParent->IsUnder(this))
        Fatal(Path() + " cannot become its own descendant");

    // Read while the old parent still decides it.
    const Vec2 position = Position();
    Unlink();
    parent = newParent;
    parent->children.push_back(this);
    // The node's own fields may stay the same under the new parent, and then no setter would drop
    // the kept place.
    Moved();
    if (keep == Keep::WorldPosition)
        SetPosition(position);
    RefreshActivity();
}

void Node::Unlink()
{
    if (parent)
        std::erase(parent->children, this);
    parent = nullptr;
}

bool Node::IsUnder(const Node* ancestor) const
{
    return parent && (parent == ancestor || parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const
{
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    std::vector<Node*>& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts the siblings without this node: in A, B, C, moving A to 2 gives B, C, A.
    // `SetAsLastSibling` passes 3 there, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling()
{
    if (parent)
        SetSiblingIndex(parent->ChildCount());
}

Node* Node::Find(std::string_view idPath) const
{
    const size_t slash = idPath.find('/');
    const std::string_view first = idPath.substr(0, slash);
    // The queue grows as it is walked, level by level, so nearer nodes come first. For "a/b", an a
    // with no b under it does not end the search: the next a is tried.
    std::vector<Node*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i)
    {
        Node* node = queue[i];
        if (node->id == first)
            if (Node* found = slash == idPath.npos ? node : node->Find(idPath.substr(slash + 1)))
                return found;
        queue.insert(queue.end(), node->children.begin(), node->children.end());
    }
    return nullptr;
}

std::string Node::Path() const
{
    const std::string above = parent ? parent->Path() : "";
    return above.empty() || id.empty() ? above + id : above + '/' + id;
}

void Node::SetActive(bool value)
{
    active = value;
    RefreshActivity();
}

void Node::RefreshActivity()
{
    // The whole subtree is marked before any hook runs, because hooks rearrange the tree.
    std::vector<Ref<Component>> changed;
    MarkActivity(changed);
    for (const Ref<Component>& component : changed)
        if (component)
            component->Refresh();
}

void Node::MarkActivity(std::vector<Ref<Component>>& changed)
{
    // A node without a parent comes out inactive here.
    const bool now = active && parent && parent->activeInScene;
    // With the flag unchanged, nothing below can change either, so the walk stops.
    if (std::exchange(activeInScene, now) == now)
        return;
    for (const auto& component : components)
        changed.emplace_back(component.get());
    for (Node* child : children)
        child->MarkActivity(changed);
}

void Node::Destroy()
{
    Scene::S()->doomed.emplace_back(this);
}

Vec2 Node::Position() const
{
    // The same sum as the parent's place applied to the local position, and kept for whoever asks again: walkers
    // and the places they walk to are asked for their positions several times a frame.
    return WorldTransform().origin;
}

std::pair<Vec2, Vec2> Node::PositionWith(const Node& child) const
{
    const Transform place = WorldTransform();
    // Holds only for a direct child, since its local position is applied to this node's place.
    return {place.origin, place * child.LocalPosition()};
}

void Node::SetPosition(Vec2 position)
{
    // Under an unturned, unscaled parent at (2, 0), the world point (5, 1) becomes the local
    // position (3, 1).
    SetLocalPosition(parent ? parent->WorldTransform().Inverse() * position : position);
}

Transform Node::PlaceAfresh() const
{
    // Asking the parent makes it keep its place too, so a kept place has kept ones all the way up,
    // as `Moved` relies on.
    world = parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
    placeKept = true;
    return world;
}

void Node::Moved()
{
    if (!std::exchange(placeKept, false))
        return;
    for (Node* child : children)
        child->Moved();
}

Vec2 Node::StretchedSpan() const
{
    // Needs a parent, which `AnchorSpan` checks. Anchors at 0.25 and 0.75 in a parent 10 wide span
    // 5.
    return parent->Size() * (anchorMax - anchorMin);
}

namespace
{
auto& Noted()
{
    // Made on first use, because `Note` runs during the start-up of other source files, whose
    // order is not fixed.
    static std::vector<const std::type_info*> types;
    return types;
}
} // namespace

bool CodePlacement::Note(const std::type_info& type)
{
    Noted().push_back(&type);
    return true;
}

const std::vector<const std::type_info*>& CodePlacement::All()
{
    return Noted();
}

Component* Node::Attach(std::unique_ptr<Component> component)
{
    Component* added = components.emplace_back(std::move(component)).get();
    if (added->describes)
        describers.push_back(added);
    added->node = this;
    // Comes last, since it may run `OnWake` and `OnEnable`, which need the node set and may
    // already look the component up or remove it.
    added->Refresh();
    return added;
}

void Node::Remove(Component* component)
{
    if (!component || component->node != this || component->retired)
        return;
    // Runs the closing hooks while the component is still attached. A second `Remove` from inside
    // them returns at the check above.
    component->Retire();
    component->CutLifeline();
    std::erase(describers, component);
    // Looked up only now, as the hooks may have added or removed other components.
    const auto slot = std::ranges::find(components, component, &std::unique_ptr<Component>::get);
    // The scene takes ownership, so a component that removes itself is not freed while its own
    // code runs.
    Scene::S()->removed.push_back(std::move(*slot));
    components.erase(slot);
}

std::vector<Component*> Node::ComponentsInChildren(Search search) const
{
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void Node::CollectComponents(Search search, std::vector<Component*>& found) const
{
    for (const auto& component : components)
        found.push_back(component.get());
    // Only the switches of the children are tested: the node where the search starts counts even
    // when it is inactive.
    for (const Node* child : children)
        if (child->active || search == Search::IncludeInactive)
            child->CollectComponents(search, found);
}
