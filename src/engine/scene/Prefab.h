#pragma once

#include "engine/scene/Node.h"

struct XmlElement;

/// A template that nodes are made from, named by its resource path: "Views/UIRate" is views/UIRate.xml,
/// "Scenes/Moon" is scenes/Moon.xml, and "Prefabs/Tip/Coin" or plain "Tip/Coin" is prefabs/Tip/Coin.xml.
class NodeTemplate
{
public:
    NodeTemplate() = default;

    /// Empty when there is no such file. Broken markup throws a `ContentError`.
    static NodeTemplate Load(std::string_view path);
    static bool Exists(std::string_view path);
    /// From markup in memory; `file` is what errors call it.
    static NodeTemplate Parse(std::string_view markup, std::string_view file = "markup");
    /// The resource path of every scene, view and prefab, except the kit and other `<Template>` files.
    static std::vector<std::string> All();

    explicit operator bool() const { return element != nullptr; }
    bool operator==(const NodeTemplate&) const = default;
    /// The markup with every include expanded. It lasts as long as the run.
    const XmlElement* Markup() const { return element; }

    /// A new copy, last under `parent` (none: the top of the scene). Where it is active, it has woken on return.
    Node* Instantiate(Node* parent = nullptr) const;
    /// Builds a copy and checks its wiring, but keeps it outside the scene, where nothing wakes.
    std::unique_ptr<Node> BuildDetached(int layer = 0) const;

private:
    const XmlElement* element = nullptr;
};

[[noreturn]] void FailMissingComponent(const NodeTemplate& source, const char* where);

/// A template whose top node carries a `T`. `T` may be incomplete where the field is declared.
template <class T = Node>
class Prefab : public NodeTemplate
{
public:
    Prefab() = default;
    Prefab(NodeTemplate source) : NodeTemplate(source) {}

    /// An empty prefab gives nothing.
    T* Instantiate(Node* parent = nullptr) const { return PartOf(NodeTemplate::Instantiate(parent)); }

    /// The `T` of a copy of this prefab.
    T* PartOf(Node* copy) const
    {
        if constexpr (std::is_same_v<T, Node>)
            return copy;
        else
        {
            T* component = copy ? copy->Get<T>() : nullptr;
            if (copy && !component)
                FailMissingComponent(*this, __PRETTY_FUNCTION__);
            return component;
        }
    }
};

bool ParseValue(std::string_view path, NodeTemplate& value);
