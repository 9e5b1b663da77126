/*
 * Turns a tree of expanded markup into a detached tree of nodes in three passes. The first makes
 * each node with its components and placement, the second lets the components bind, and the third
 * connects events to actions. One site per element carries the state between them: attributes
 * taken, actions declared and events waiting for listeners. The passes must stay apart, since a
 * wire may name an action that a later element declares.
 */
#include "engine/markup/SceneBuilder.h"

namespace
{
struct Anchors
{
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Corners are fractions of the parent, with y upwards: "fill-top" runs from (0, 1) to (1, 1), so
// it stretches in x only. `Place` takes the first entry as its default.
constexpr Anchors anchorPresets[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

bool ParseValue(std::string_view text, Anchors& value)
{
    const auto* found = std::ranges::find(anchorPresets, text, &Anchors::name);
    if (found == std::end(anchorPresets))
        return false;
    value = *found;
    return true;
}

// Searches breadth first, beginning with `from` itself, so the nearest level wins. For
// "panel/title" it finds a "panel" and starts again from there with "title"; when that fails, it
// goes on to the next "panel".
Node* FindBelow(Node* from, std::string_view idPath, const std::function<bool(Node*)>& accept)
{
    const size_t slash = idPath.find('/');
    std::vector<Node*> queue{from};
    // By index, since the queue grows while it is walked.
    for (size_t i = 0; i < queue.size(); ++i)
    {
        Node* node = queue[i];
        if (node->id == idPath.substr(0, slash))
        {
            if (slash == idPath.npos && accept(node))
                return node;
            if (Node* found = slash == idPath.npos ? nullptr : FindBelow(node, idPath.substr(slash + 1), accept))
                return found;
        }
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    return nullptr;
}
} // namespace

const XmlAttribute* Binder::Site::Take(std::string_view name)
{
    const XmlAttribute* attribute = element.Find(name);
    // The pointer lies within the attribute vector, so its offset is the index of the flag.
    if (attribute)
        taken[attribute - element.attributes.data()] = true;
    return attribute;
}

std::unique_ptr<Node> SceneBuilder::Build(const XmlElement& markup, int layer)
{
    std::unique_ptr<Node> top(new Node);
    top->layer = layer;
    SceneBuilder builder;
    builder.Create(markup, top.get());
    for (Site& site : builder.sites)
        BindComponents(site);
    // "Open; ;Close" adds two listeners in that order; blank pieces are skipped.
    for (const Site& site : builder.sites)
        for (const auto& [event, actions] : site.wires)
            for (std::string_view action : Split(actions->value, ';'))
                if (!Trim(action).empty())
                    event->AddListener(builder.Resolve(site, Trim(action), actions->where));
    return top;
}

Node* SceneBuilder::FindAround(Node* from, std::string_view idPath, const std::function<bool(Node*)>& accept)
{
    if (idPath == ".")
        return accept(from) ? from : nullptr;
    // Each step up searches the whole subtree again, so `accept` may be asked about the same node
    // more than once.
    for (Node* around = from; around; around = around->Parent())
        if (Node* found = FindBelow(around, idPath, accept))
            return found;
    return nullptr;
}

void SceneBuilder::Create(const XmlElement& element, Node* node)
{
    Site& site = sites.emplace_back(Site{element, node, std::vector<bool>(element.attributes.size())});
    if (element.name != "Node")
        AddComponent(site, element.name);
    if (const XmlAttribute* classes = site.Take("component"))
        for (std::string_view className : Words(classes->value))
            AddComponent(site, className);
    // Comes after the components, so that a written "layer" overrides the one a Canvas sets.
    Place(site);
    for (const XmlElement& child : element.children)
        Create(child, node->AddChild());
}

void SceneBuilder::AddComponent(Site& site, std::string_view className)
{
    const ComponentRegistry::Factory make = ComponentRegistry::Find(className);
    if (!make)
        site.element.Fail(fmt::format("unknown component \"{}\"", className));
    site.node->Attach(make());
    if (className == "Canvas")
        site.node->layer = uiLayer;
}

void SceneBuilder::Place(Site& site)
{
    // An absent attribute leaves the value as it was; one that does not parse throws.
    const auto read = [&](std::string_view name, auto& value) {
        if (const XmlAttribute* attribute = site.Take(name); attribute && !ParseValue(attribute->value, value))
            attribute->FailUnreadable();
    };
    Node& node = *site.node;
    read("id", node.id);
    read("tag", node.tag);
    read("layer", node.layer);
    read("active", node.active);
    read("pos", node.anchoredPosition);
    read("scale", node.scale);
    read("rotation", node.rotation);
    read("size", node.sizeDelta);

    Anchors anchors = anchorPresets[0];
    read("anchor", anchors);
    node.anchorMin = anchors.min;
    node.anchorMax = anchors.max;
    // The default pivot follows the anchors: (0.5, 1) for "top", the middle for "fill". It must be
    // final before the margins, which depend on it.
    node.pivot = (anchors.min + anchors.max) / 2;
    read("pivot", node.pivot);

    Insets margin;
    read("margin", margin);
    // On a stretched axis the margins replace the size and shift the position. With left 10, right
    // 30 and pivot 0.5 the size delta is -40 and the shift is Lerp(10, -30, 0.5) = -10.
    if (anchors.min.x != anchors.max.x)
    {
        node.sizeDelta.x = -margin.left - margin.right;
        node.anchoredPosition.x += Lerp(margin.left, -margin.right, node.pivot.x);
    }
    if (anchors.min.y != anchors.max.y)
    {
        node.sizeDelta.y = -margin.bottom - margin.top;
        node.anchoredPosition.y += Lerp(margin.bottom, -margin.top, node.pivot.y);
    }
    // Written past the setters, so anything kept of its place goes.
    node.Moved();
}

void SceneBuilder::BindComponents(Site& site)
{
    // By index: a component may add a companion while it binds.
    for (size_t i = 0; i < site.node->Components().size(); ++i)
    {
        Component& component = *site.node->Components()[i];
        Binder binder(site, ComponentRegistry::NameOf(typeid(component)));
        bool enabled = component.IsEnabled();
        binder.Field("enabled", enabled);
        component.SetEnabled(enabled);
        component.Bind(binder);
    }
    // An attribute is refused only after every component on the node has had its chance to take
    // it.
    for (size_t i = 0; i < site.taken.size(); ++i)
        if (const XmlAttribute& attribute = site.element.attributes[i]; !site.taken[i])
            attribute.where.Fail(fmt::format("nothing on <{}> takes \"{}\"", site.element.name, attribute.name));
}

// Splits "menu/list.Show(3)" into the owner "menu/list", the name "Show" and the argument "3". The
// bracket is cut off first, so that the dot in "Wait(0.5)" is not taken for the end of an owner.
Callback SceneBuilder::Resolve(const Site& site, std::string_view action, SourceLine where) const
{
    std::string_view name = action.substr(0, action.find('('));
    std::string_view argument = action.substr(name.size());
    if (argument.ends_with(')'))
        argument = argument.substr(1, argument.size() - 2);

    const size_t dot = name.rfind('.');
    const std::string_view ownerId = dot == name.npos ? "" : name.substr(0, dot);
    name.remove_prefix(dot == name.npos ? 0 : dot + 1);

    const Site::NamedAction* found = nullptr;
    // Leaves the match in `found`, which is what the searches below are run for. Nodes that came
    // from no element have no site and are passed over.
    const auto declares = [&](Node* node) {
        const auto owner = std::ranges::find(sites, node, &Site::node);
        if (owner == sites.end())
            return false;
        const auto match = std::ranges::find(owner->actions, name, &Site::NamedAction::name);
        found = match == owner->actions.end() ? nullptr : &*match;
        return found != nullptr;
    };
    // A named owner is looked for all around, past nodes of that id that lack the action. Without
    // one, only the node and its ancestors are asked.
    if (!ownerId.empty())
        FindAround(site.node, ownerId, declares);
    else
        for (Node* node = site.node; node && !declares(node);)
            node = node->Parent();

    if (!found)
        where.Fail(fmt::format("unknown action \"{}\"", action));
    // An empty callback means that the action does not accept this argument.
    Callback callback = found->make(argument);
    if (!callback)
        where.Fail(fmt::format("wrong argument in \"{}\"", action));
    return callback;
}
