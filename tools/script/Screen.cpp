/*
 * Finds nodes by selector, works out where a touch reaches them, and describes the screen as text.
 * Tap points rest on the game's own hit test over the items drawn, so a node that is fully covered
 * has none. Points count from the bottom, and FlipY turns them for people to read. FindVisible,
 * Centre and Describe refresh the layout first; FindAll, Extent and TapPoint leave that to their
 * callers.
 */
#include "script/Screen.h"

#include "engine/draw/Camera.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Text.h"
#include "engine/input/FloorTouch.h"
#include "engine/input/Input.h"
#include "engine/markup/Binder.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"

namespace
{
bool IsOrIsUnder(const Node* node, const Node* ancestor)
{
    return node == ancestor || node->IsUnder(ancestor);
}

bool IsControl(const Node* node)
{
    return node->Get<IClickHandler>() || node->Get<IPressHandler>() || node->Get<Selectable>();
}

bool Matches(const Node* node, std::string_view step)
{
    // The whole text must agree: "=Play" does not match a label that reads "Play again".
    if (step.starts_with('='))
        return node->Get<Text>() && node->Get<Text>()->GetText() == step.substr(1);
    return node->id == step || std::ranges::any_of(node->Components(), [&](const auto& component) {
               // typeid on a reference gives the component's actual class, so a step that names a
               // base class does not find the classes derived from it.
               const Component& part = *component;
               return ComponentRegistry::NameOf(typeid(part)) == step;
           });
}

void Collect(const Node* parent, std::string_view step, std::vector<Node*>& found)
{
    for (Node* child : parent->Children())
    {
        // An inactive node hides everything under it as well.
        if (!child->IsActive())
            continue;
        // When two matches of the step before lie one inside the other, the nodes under both are
        // met twice. A duplicate would shift the count that `#` goes by.
        if (Matches(child, step) && std::ranges::find(found, child) == found.end())
            found.push_back(child);
        Collect(child, step, found);
    }
}

std::string DescribeNode(const Node* node, const std::string& note)
{
    const Rect extent = Screen::Extent(node);
    const Vec2 centre = Screen::FlipY(extent.Centre());
    return fmt::format("{} {} at {:.0f} {:.0f} size {:.0f}x{:.0f}\n", node->Path(), note, centre.x, centre.y,
                       extent.Size().x, extent.Size().y);
}
} // namespace

Rect Screen::Extent(const Node* node)
{
    const Collider* collider = node->Get<Collider>();
    // A node without a size or a collider of its own borrows the collider of a node under it, as
    // its own rectangle would be empty.
    if (!collider && node->Size() == Vec2{})
        collider = node->GetInChildren<Collider>();
    return Camera::WorldToScreen() * (collider ? collider->Bounds() : node->WorldRect());
}

std::vector<Node*> Screen::FindAll(std::string_view selector)
{
    // The search starts at the root, which is also what an empty selector gives.
    std::vector<Node*> matches{Scene::S()->World()};
    while (!selector.empty())
    {
        // A text may hold slashes, so it runs to the end.
        const size_t end = selector.starts_with('=') ? selector.npos : selector.find('/');
        std::string_view step = selector.substr(0, end);
        selector.remove_prefix(end == selector.npos ? selector.size() : end + 1);

        int only = -1;
        // A `#` counts only when a number follows, so "=Room #A" stays whole.
        if (const size_t hash = step.rfind('#'); hash != step.npos && ParseValue(step.substr(hash + 1), only))
            step = step.substr(0, hash);

        std::vector<Node*> found;
        for (const Node* parent : matches)
            Collect(parent, step, found);
        // The count starts at zero and runs over the matches under all parents together. One that
        // is too high leaves nothing, and the later steps then find nothing either.
        if (only >= 0)
            found = only < std::ssize(found) ? std::vector{found[only]} : std::vector<Node*>();
        matches = std::move(found);
    }
    return matches;
}

Node* Screen::FindVisible(std::string_view selector)
{
    Layout::Refresh();
    const std::vector<DrawItem> items = DrawList::Build();
    // The nodes form the outer loop, so the first match in the hierarchy wins, whatever the
    // drawing order. Something drawn under the node is enough to make it visible.
    for (Node* node : FindAll(selector))
        for (const DrawItem& item : items)
            if (IsOrIsUnder(item.graphic->GetNode(), node))
                return node;
    return nullptr;
}

std::optional<Vec2> Screen::TapPoint(const Node* node)
{
    if (!node || !node->IsActiveInScene())
        return std::nullopt;
    return TapPoint(node, DrawList::Build());
}

std::optional<Vec2> Screen::TapPoint(const Node* node, const std::vector<DrawItem>& items)
{
    if (!node || !node->IsActiveInScene())
        return std::nullopt;
    const Rect extent = Extent(node);
    // Shares of the size, from the middle: a node 100 by 40 centred on (200, 300) is tried there
    // first, then at (200, 314). The later points help when only the middle is covered.
    for (const Vec2 offset : {Vec2{}, {0, 0.35f}, {0, -0.35f}, {-0.35f, 0}, {0.35f, 0}, {0.45f, 0.45f}})
    {
        const Vec2 point = extent.Centre() + extent.Size() * offset;
        const Node* hit = Rect{{}, referenceScreen}.Contains(point) ? Input::S()->TapTarget(point, items) : nullptr;
        // A label may be tapped through the button around it. A node that is itself a control may
        // not, since the tap would then act on the outer one.
        if (hit && IsControl(hit) && (IsOrIsUnder(hit, node) || (node->IsUnder(hit) && !IsControl(node))))
            return point;
    }
    return std::nullopt;
}

std::vector<Node*> Screen::Controls()
{
    std::vector<Node*> found;
    const auto visit = [&](const auto& self, Node* parent) -> void {
        for (Node* child : parent->Children())
            if (child->IsActive())
            {
                if (IsControl(child))
                    found.push_back(child);
                self(self, child);
            }
    };
    visit(visit, Scene::S()->World());
    return found;
}

Vec2 Screen::Centre(const Node* node)
{
    // Needed because Extent reads the last layout, which is stale after scrolling.
    Layout::Refresh();
    return Extent(node).Centre();
}

std::string Screen::TextOf(const Node* node)
{
    std::string text;
    for (const Text* label : node->GetAllInChildren<Text>())
        (text += text.empty() ? "" : " ") += label->GetText();
    return text;
}

std::string Screen::Describe()
{
    Layout::Refresh();
    std::string lines;
    for (const Component* component : Scene::S()->World()->GetAllInChildren<Component>())
    {
        const Node* node = component->GetNode();
        const auto* label = dynamic_cast<const Text*>(component);
        if (label && !label->GetText().empty() && Camera::Sees(node->Position()))
            lines += DescribeNode(node, '"' + label->GetText() + '"');
        // The walk meets a node once for each of its components, so only the first one prints the
        // control line.
        if (component == node->Components().front().get() && IsControl(node) && Camera::Sees(node->Position()))
            lines += DescribeNode(node, TapPoint(node) ? "[control]" : "[covered]");
    }
    return lines;
}

Vec2 Screen::FlipY(Vec2 point)
{
    // Its own inverse, so it serves points read from a script as well as those printed.
    return {point.x, referenceScreen.y - point.y};
}
