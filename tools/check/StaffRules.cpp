/*
 * Loads the texts and graphics for staff, speed stats, tips and passers-by, by the names built
 * from their enum values. Only the passers-by are built and examined further.
 */
#include "check/ContentCheck.h"
#include "core/resources/ResourceManager.h"
#include "engine/text/Localization.h"
#include "progression/stats/UIStat.h"
#include "restaurant/street/OutSide.h"

// Translating and loading log what they miss, which fails the check.
CONTENT_RULE(StaffAndStreet)
{
    const ResourceManager& resources = *ResourceManager::S();
    for (const HumanType kind : {HumanType::Waiter, HumanType::Chef, HumanType::Staff})
    {
        Translate(fmt::format("Unlock Level {}", kind));
        resources.LoadGraphic(fmt::format("Human/{}", kind));
    }
    // Goes through the enum itself, so a new speed needs its text and sprite at once.
    for (const StatNormalType speed : EnumValues<StatNormalType>())
    {
        Translate(fmt::format("{} Speed", speed));
        LoadSprite("ItemInfor", speed);
    }
    for (const char* pile : {"Coin", "Noel", "Jerwelry", "Ticket"})
        resources.LoadTip(pile);
    for (const char* money : {"Coin", "Moon", "Farm"})
        resources.LoadObject(fmt::format("Prefabs/EffTip/{}", money));
    // A kind that yields no template is skipped here. One that does must carry OutSide on the top
    // node, as Get is asked of that node and not of its children.
    for (const OutSideType kind : EnumValues<OutSideType>())
        if (const NodeTemplate passer = resources.LoadOutSide(kind); passer && !passer.BuildDetached()->Get<OutSide>())
            problems.push_back(fmt::format("the passer-by {} needs an OutSide on its top node", kind));
}
