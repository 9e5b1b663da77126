/*
 * Builds the appliance of each dish and checks that its skeleton has the clips and skins it needs.
 * ClipsOf picks the clip names by the component on the top node, and the rule compares them with
 * the rig.
 */
#include "check/ContentCheck.h"
#include "core/resources/ResourceManager.h"
#include "core/types/DishType.h"
#include "engine/skeleton/Skeleton.h"
#include "restaurant/stations/MachineVariants.h"

namespace
{
/// The spots of a station take the skins "0" to "2" in turn.
constexpr int spotSkins = 3;

std::vector<std::string> ClipsOf(const Node* visual)
{
    if (visual->Get<Animal>())
        return {"Idle", "Move", "Idle_Special"};
    if (visual->Get<Rod>())
        return {"Idle", "Idle_to_Atk", "Atk"};
    if (!visual->Get<MachineFish>())
        return {"Idle", "Atk"};

    // Here the skin number is part of the clip name, so three skins need six clips, from 0_Idle
    // and 0_Atk to 2_Idle and 2_Atk.
    std::vector<std::string> clips;
    for (int skin = 0; skin < spotSkins; ++skin)
        clips.insert(clips.end(), {fmt::format("{}_Idle", skin), fmt::format("{}_Atk", skin)});
    return clips;
}
} // namespace

CONTENT_RULE(Appliances)
{
    for (const DishType dish : EnumValues<DishType>())
    {
        const NodeTemplate source = ResourceManager::S()->LoadMachine(static_cast<int>(dish));
        // A dish without an appliance to load is passed over, not reported.
        if (!source)
            continue;
        const std::unique_ptr<Node> visual = source.BuildDetached();
        const Skeleton* rig = visual->GetInChildren<Skeleton>(Search::IncludeInactive);
        for (const std::string& clip : ClipsOf(visual.get()))
            if (!rig->HasClip(clip))
                problems.push_back(fmt::format("the appliance for {} has no clip \"{}\"", dish, clip));
        // The test for MachineOrange sits in the loop condition, so for other appliances the loop
        // ends before its first turn.
        for (int skin = 0; skin < spotSkins && visual->Get<MachineOrange>(); ++skin)
            if (!rig->HasSkin(std::to_string(skin)))
                problems.push_back(fmt::format("the appliance for {} has no skin \"{}\"", dish, skin));
    }
}
