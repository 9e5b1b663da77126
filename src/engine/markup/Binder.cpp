/*
 * Resolves the fields and actions that a component names in its `Bind` against one markup element
 * and the node made for it. Each field is looked up as an attribute first, through Take;
 * references then fall back to a search of the node tree. Events and actions are only collected on
 * the shared site here, not joined to each other. The registry half maps dotted class names to
 * factories and type tests, and fills up while static objects are initialised.
 */
#include "engine/markup/Binder.h"

#include "engine/markup/SceneBuilder.h"

#include <cxxabi.h>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace
{
// The map is a local static because registrations run from static initialisers in several source
// files, whose order is not fixed; the first call constructs it.
auto& Factories()
{
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

auto& AllKinds()
{
    static std::map<std::string, ComponentRegistry::Kind, std::less<>> kinds;
    return kinds;
}

std::string DottedName(const std::type_info& type)
{
    // The demangled text is allocated with malloc, so it has to be released with std::free.
    // "(anonymous namespace)::Shop" becomes "Shop", and "A::B::C" becomes "A.B.C".
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable.get();
    constexpr std::string_view unnamed = "(anonymous namespace)::";
    if (name.starts_with(unnamed))
        name.erase(0, unnamed.size());
    for (size_t at; (at = name.find("::")) != name.npos;)
        name.replace(at, 2, ".");
    return name;
}

void CollectById(const Node* parent, std::string_view id, std::vector<Node*>& found)
{
    for (Node* child : parent->Children())
    {
        if (child->id == id)
            found.push_back(child);
        // Descends into matches too, so a node with the same id inside another one is also found,
        // parents before children.
        CollectById(child, id, found);
    }
}
} // namespace

bool ComponentRegistry::Add(const std::type_info& type, Factory factory, Kind kind)
{
    AllKinds().emplace(NameOf(type), kind);
    // The first registration of a name stays; a second one changes nothing and returns false.
    return Factories().emplace(NameOf(type), factory).second;
}

const std::map<std::string, ComponentRegistry::Kind, std::less<>>& ComponentRegistry::Kinds()
{
    return AllKinds();
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view className)
{
    const auto found = Factories().find(className);
    return found == Factories().end() ? nullptr : found->second;
}

const std::string& ComponentRegistry::NameOf(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::string> names;
    // References to the map's values survive rehashing, so a name handed out earlier stays valid
    // while others are added.
    std::string& name = names[type];
    if (name.empty())
        name = DottedName(type);
    return name;
}

bool Binder::Has(std::string_view name) const
{
    return site.element.Find(name) || site.element.Find(fmt::format("{}.{}", className, name));
}

void Binder::Fail(std::string_view message) const
{
    site.element.Fail(fmt::format("{}: {}", className, message));
}

std::vector<std::string_view> Binder::ListItems(std::string_view text)
{
    // A single ";" switches the whole text over, so items may then hold blanks: "1 2; 3 4" gives
    // "1 2" and "3 4".
    const char separator = text.find(';') == text.npos ? ' ' : ';';
    std::vector<std::string_view> items;
    for (std::string_view item : Split(text, separator))
        if (!Trim(item).empty())
            items.push_back(Trim(item));
    return items;
}

const XmlAttribute* Binder::Take(std::string_view name)
{
    for (const XmlAttribute& attribute : site.element.attributes)
    {
        const std::string_view written = attribute.name;
        // The qualified form wins over the plain one, so components on one node can get different
        // values for a shared field name. The size test comes first and keeps the index in range:
        // class "A.B" and field "x" match only the five characters "A.B.x".
        if (written.size() == className.size() + 1 + name.size() && written.starts_with(className) &&
            written[className.size()] == '.' && written.ends_with(name))
            return site.Take(written);
    }
    return site.Take(name);
}

void Binder::ReadValue(std::string_view name, bool required, const std::function<bool(std::string_view)>& parse)
{
    const XmlAttribute* attribute = Take(name);
    if (!attribute && required)
        Fail(fmt::format("\"{}\" is not given", name));
    if (attribute && !parse(attribute->value))
        attribute->FailUnreadable();
}

void* Binder::FindTarget(std::string_view name, bool required, Picker pick)
{
    Node* own = site.node;
    if (const XmlAttribute* attribute = Take(name))
    {
        // An empty attribute on an optional field means none, and skips the search by name below.
        if (attribute->value.empty() && !required)
            return nullptr;
        Node* named = SceneBuilder::FindAround(own, attribute->value, pick);
        if (!named)
            attribute->where.Fail(fmt::format("{}: no \"{}\" fits the field {}", className, attribute->value, name));
        return pick(named);
    }

    // Breadth first, so the nearest match wins. The loop uses an index because the insertion can
    // reallocate the queue.
    std::vector<Node*> queue(own->Children().begin(), own->Children().end());
    for (size_t i = 0; i < queue.size(); ++i)
    {
        Node* node = queue[i];
        if (node->id == name && pick(node))
            return pick(node);
        queue.insert(queue.end(), node->Children().begin(), node->Children().end());
    }
    // The own node is accepted by type alone, whatever its id. Pick<Node> accepts any node, so
    // without the exception the own node would always win and the ancestors would never be tried.
    if (pick != &Pick<Node> && pick(own))
        return pick(own);
    for (Node* above = own; above; above = above->Parent())
        if (above->id == name && pick(above))
            return pick(above);

    if (required)
        Fail(fmt::format("nothing fits the field {}", name));
    return nullptr;
}

std::vector<void*> Binder::FindTargets(std::string_view name, bool required, Picker pick)
{
    std::vector<void*> targets;
    const auto addAll = [&](std::string_view id) {
        std::vector<Node*> nodes;
        CollectById(site.node, id, nodes);
        std::erase_if(nodes, std::not_fn(pick));
        // Stores what pick returns and not the node, because Field casts each void* straight back
        // to T*.
        std::ranges::transform(nodes, std::back_inserter(targets), pick);
        return !nodes.empty();
    };

    if (const XmlAttribute* attribute = Take(name))
    {
        for (std::string_view id : Words(attribute->value))
        {
            // One id can add several descendants; the search outwards adds a single node, and only
            // when there are none below.
            if (addAll(id))
                continue;
            Node* named = SceneBuilder::FindAround(site.node, id, pick);
            if (!named)
                attribute->where.Fail(fmt::format("{}: no \"{}\" fits the list {}", className, id, name));
            targets.push_back(pick(named));
        }
    }
    else if (!addAll(name) && required)
        Fail(fmt::format("nothing fits the list {}", name));
    return targets;
}

void Binder::Field(std::string_view name, Event<>& event, Need need)
{
    if (const XmlAttribute* attribute = Take(name))
        site.wires.push_back({&event, attribute});
    else if (need == Need::Required)
        Fail(fmt::format("\"{}\" is not given", name));
}

void Binder::AddAction(std::string_view name, ActionMaker make)
{
    site.actions.push_back({std::string(name), std::move(make)});
}
