#pragma once

#include "engine/markup/Binder.h"
#include "engine/markup/Xml.h"

#include <deque>

/// An element, the node made from it, and what its components have declared so far.
struct Binder::Site
{
    struct NamedAction
    {
        std::string name;
        ActionMaker make;
    };
    struct Wire
    {
        Event<>* event;
        const XmlAttribute* actions;
    };

    const XmlElement& element;
    Node* node;
    /// One flag for each of the element's attributes.
    std::vector<bool> taken;
    std::vector<NamedAction> actions;
    std::vector<Wire> wires;

    const XmlAttribute* Take(std::string_view name);
};

/// Makes nodes and components from expanded markup and wires them up.
class SceneBuilder
{
public:
    /// The tree is outside the scene, so nothing in it has woken.
    static std::unique_ptr<Node> Build(const XmlElement& markup, int layer);

    /// The node with that id that passes the test: under `from`, else as near as possible round it.
    static Node* FindAround(Node* from, std::string_view idPath, const std::function<bool(Node*)>& accept);

private:
    using Site = Binder::Site;

    void Create(const XmlElement& element, Node* node);
    static void AddComponent(Site& site, std::string_view className);
    static void Place(Site& site);
    static void BindComponents(Site& site);
    Callback Resolve(const Site& site, std::string_view action, SourceLine where) const;

    std::deque<Site> sites;
};
