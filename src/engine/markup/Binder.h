#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Prefab.h"
#include "platform/Enum.h"
#include "platform/Strings.h"

#include <map>

/// Wires one component to its markup. A component lists its fields and actions in `Bind`, and registers its class:
///
///     void UIRate::Bind(Binder& binder)
///     {
///         UIView::Bind(binder);
///         BIND(txtDes);
///         BIND_OPTIONAL(objStars);
///         BIND_ACTION(Rate);
///     }
///     REGISTER_COMPONENT(UIRate);
///
/// What a field takes depends on its type:
/// - `Ref<T>`: the nearest descendant whose id is the field's name, else a `T` on the component's own node, else the
///   ancestor with that id. `field="other"` names another id, looked for below and then outwards; "." is the own
///   node. Required.
/// - `std::vector<Ref<T>>`: every descendant with the field's name as its id, or the ids that the attribute lists.
/// - `Prefab<T>`: a resource path. Required.
/// - `Event<>`: actions, such as `onClick="Rate"`, `"Select(2)"`, `"shop.Open; Hide"`. A bare action belongs to the
///   nearest component, on the node or above it, that declares it.
/// - anything with a `ParseValue`, or a vector of that: the attribute's value; without one the field keeps its own.
class Binder
{
public:
    enum class Need
    {
        Default,
        Required,
        Optional
    };

    template <class T>
    void Field(std::string_view name, T& value, Need need = Need::Default)
    {
        const bool required = need == Need::Required || (need == Need::Default && std::is_base_of_v<NodeTemplate, T>);
        ReadValue(name, required, [&](std::string_view text) { return ParseValue(text, value); });
    }

    template <class T>
    void Field(std::string_view name, std::vector<T>& values, Need need = Need::Default)
    {
        ReadValue(name, need == Need::Required, [&](std::string_view text) {
            values.clear();
            for (std::string_view item : ListItems(text))
                if (!ParseValue(item, values.emplace_back()))
                    return false;
            return true;
        });
    }

    template <class T>
    void Field(std::string_view name, Ref<T>& ref, Need need = Need::Default)
    {
        ref = static_cast<T*>(FindTarget(name, need != Need::Optional, &Pick<T>));
    }

    template <class T>
    void Field(std::string_view name, std::vector<Ref<T>>& refs, Need need = Need::Default)
    {
        refs.clear();
        for (void* target : FindTargets(name, need != Need::Optional, &Pick<T>))
            refs.emplace_back(static_cast<T*>(target));
    }

    void Field(std::string_view name, Event<>& event, Need need = Need::Default);

    template <class Owner, class Result, class Base>
    void Action(std::string_view name, Owner* owner, Result (Base::*method)())
    {
        AddAction(name,
                  [=](std::string_view argument) { return argument.empty() ? Callback(owner, method) : nullptr; });
    }

    /// An action with an argument that the markup gives: `Select(2)`.
    template <class Owner, class Result, class Base, class Argument>
    void Action(std::string_view name, Owner* owner, Result (Base::*method)(Argument))
    {
        AddAction(name, [=](std::string_view argument) -> Callback {
            std::remove_cvref_t<Argument> value{};
            if (!ParseValue(argument, value))
                return nullptr;
            return {owner, [=] { (owner->*method)(value); }};
        });
    }

    /// Whether the markup gives the attribute.
    bool Has(std::string_view name) const;
    /// Rejects the markup, naming its file and line.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class SceneBuilder;

    using Picker = void* (*)(Node*);
    using ActionMaker = std::function<Callback(std::string_view)>;
    struct Site;

    template <class T>
    static void* Pick(Node* node)
    {
        if constexpr (std::is_same_v<T, Node>)
            return node;
        else
            return node->Get<T>();
    }

    Binder(Site& site, std::string_view className) : site(site), className(className) {}

    /// Items are parted by ";" when there is one, else by blanks.
    static std::vector<std::string_view> ListItems(std::string_view text);
    const struct XmlAttribute* Take(std::string_view name);
    void ReadValue(std::string_view name, bool required, const std::function<bool(std::string_view)>& parse);
    void* FindTarget(std::string_view name, bool required, Picker pick);
    std::vector<void*> FindTargets(std::string_view name, bool required, Picker pick);
    void AddAction(std::string_view name, ActionMaker make);

    Site& site;
    std::string_view className;
};

#define BIND(field) binder.Field(#field, field)
#define BIND_REQUIRED(field) binder.Field(#field, field, Binder::Need::Required)
#define BIND_OPTIONAL(field) binder.Field(#field, field, Binder::Need::Optional)
#define BIND_ACTION(method) binder.Action(#method, this, &std::remove_pointer_t<decltype(this)>::method)

/// The component classes that markup can name. A class in a namespace is written with dots: `A.B.C`.
namespace ComponentRegistry
{
using Factory = std::unique_ptr<Component> (*)();
/// Whether a component is of the class, or of one derived from it.
using Kind = bool (*)(const Component&);

bool Add(const std::type_info& type, Factory factory, Kind kind);
Factory Find(std::string_view className);
/// Every class that markup can name, by name.
const std::map<std::string, Kind, std::less<>>& Kinds();
/// The dotted name of any class, registered or not.
const std::string& NameOf(const std::type_info& type);

template <class T>
std::unique_ptr<Component> Make()
{
    return Component::Make<T>();
}

template <class T>
bool IsA(const Component& component)
{
    return dynamic_cast<const T*>(&component) != nullptr;
}
} // namespace ComponentRegistry

#define REGISTER_COMPONENT_AT(Class, line)                                                                             \
    [[maybe_unused]] static const bool registered##line =                                                              \
        ComponentRegistry::Add(typeid(Class), &ComponentRegistry::Make<Class>, &ComponentRegistry::IsA<Class>)
#define REGISTER_COMPONENT_ON(Class, line) REGISTER_COMPONENT_AT(Class, line)
/// Lets markup name the class. Write it once, in the class's source file.
#define REGISTER_COMPONENT(Class) REGISTER_COMPONENT_ON(Class, __LINE__)
