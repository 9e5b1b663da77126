/*
 * Compares the registered components with those that the code or some prefab really places, and
 * reports the rest. UnplacedComponents starts with all registered kinds and strikes out what it
 * finds in use. The Placement rule then holds the remainder against the list of exceptions in both
 * directions, so that list cannot go stale.
 */
#include "check/ContentCheck.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Prefab.h"
#include "platform/Errors.h"

#include <set>
#include <typeindex>

namespace
{
/// What the game can make but leaves unused, on purpose.
const std::map<std::string_view, std::string_view> unplacedOnPurpose = {
    {"CustomJoystick", "nothing on the floor is steered"},
    {"Joystick", "the base of CustomJoystick"},
    {"UITimeHuman", "nothing drives the countdown"},
    {"UIFixMenu", "the tab bar of a menu scene that the game does not have"},
    {"UITabItem", "a tab of that bar"},
    {"SpawnObject", "left to scenes, and none needs it"},
    {"ObjDummy", "tokens fly on the screen, never on the floor"},
    {"Vorn.Loot.Item", "no reward is handed on through markup"},
    {"UIStatSkill", "no screen shows the stats of a skill"},
    {"Vorn.Tutorial.Init", "the lessons start in code"},
    {"Vorn.Tutorial.NextStep", "the lessons go on in code"},
    {"Vorn.Tutorial.Complete", "the lessons end in code"},
    {"PointerEvents", "buttons and floor objects take every touch"},
    {"PolygonCollider", "boxes and circles fit every floor object"},
};
} // namespace

// The names come out in alphabetical order because they are the keys of a map. The binary search
// in the Placement rule depends on that order.
std::vector<std::string> UnplacedComponents()
{
    std::map<std::string, ComponentRegistry::Kind, std::less<>> waiting = ComponentRegistry::Kinds();
    for (const std::type_info* type : CodePlacement::All())
        waiting.erase(ComponentRegistry::NameOf(*type));

    // A class counts as placed through any class derived from it, so one sample of each class is enough.
    std::set<std::type_index> seen;
    for (const std::string& path : NodeTemplate::All())
    {
        std::unique_ptr<Node> tree;
        try
        {
            tree = NodeTemplate::Load(path).BuildDetached();
        }
        catch (const ContentError&)
        {
            // A template that cannot be built places nothing here, so a component used only there
            // is reported as unplaced.
            continue;
        }
        // Inactive nodes count too, since a component on a hidden node is still placed.
        for (const Ref<Component>& placed : tree->GetAllInChildren<Component>(Search::IncludeInactive))
        {
            const Component& component = *placed;
            // The reference makes typeid give the actual class of the component. Each kind's own
            // test then decides whether that class belongs to it, which also strikes out its base
            // classes.
            if (seen.insert(typeid(component)).second)
                std::erase_if(waiting, [&](const auto& entry) { return entry.second(component); });
        }
    }

    std::vector<std::string> names;
    for (const auto& [name, kind] : waiting)
        names.push_back(name);
    return names;
}

CONTENT_RULE(Placement)
{
    const std::vector<std::string> unplaced = UnplacedComponents();
    for (const std::string& name : unplaced)
        if (!unplacedOnPurpose.contains(name))
            problems.push_back(fmt::format("no content or code places the component {}", name));
    // An exception whose component has found a place must go, or it would hide the day that
    // component falls out of use again.
    for (const auto& [name, reason] : unplacedOnPurpose)
        if (!std::ranges::binary_search(unplaced, name))
            problems.push_back(fmt::format("{} is placed now, so it leaves the list of those unused on purpose", name));
}
