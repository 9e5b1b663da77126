/*
 * Checks that the specials have their skills, prefabs, texts and animation clips. The Skills rule
 * looks up names, while SkillClips goes through NeedCues, which builds each prefab and asks its
 * skeleton for clips and events.
 */
#include "check/ContentCheck.h"
#include "core/app/DataManager.h"
#include "core/config/Constant.h"
#include "database/DatabaseManager.h"
#include "engine/scene/Prefab.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Localization.h"
#include "specials/minigames/UICardFlip.h"
#include "specials/skills/BaseSkill.h"

namespace
{
/// A clip that the code plays, and any event in it that the code waits for.
struct Cue
{
    std::string clip;
    // Left empty when the code only plays the clip and waits for no event.
    std::string event = {};
};

// Builds the prefab once and tests all its cues on the first skeleton found, even on an inactive
// node. Without a skeleton, each clip is reported as missing.
void NeedCues(Problems& problems, const std::string& path, const std::vector<Cue>& cues)
{
    const std::unique_ptr<Node> node = NodeTemplate::Load(path).BuildDetached();
    const Skeleton* rig = node->GetInChildren<Skeleton>(Search::IncludeInactive);
    for (const auto& [clip, event] : cues)
    {
        if (!rig || !rig->HasClip(clip))
            problems.push_back(fmt::format("{} has no clip \"{}\"", path, clip));
        else if (!event.empty() && !rig->HasEvent(clip, event))
            problems.push_back(fmt::format("the clip \"{}\" of {} has no event \"{}\"", clip, path, event));
    }
}
} // namespace

CONTENT_RULE(Skills)
{
    for (const int id : DataManager::Base->Special.Dictionary.Keys())
        if (!BaseSkill::Exists(id))
            problems.push_back(fmt::format("tables/Special.csv: special {} has no skill", id));

    // Each effect needs a prefab for every key in ConditionUniverse, so a new key there calls for
    // two more prefabs.
    for (const char* effect : {"EffSkillBatman", "EffSkillJessica"})
        for (const std::string& key : Constant::ConditionUniverse)
            if (const std::string path = fmt::format("Skill/{}_{}", effect, key); !NodeTemplate::Exists(path))
                problems.push_back("there is no prefab " + path);

    const auto needTerm = [&](const std::string& term) {
        if (!Localization::S()->HasTerm(term))
            problems.push_back(fmt::format("there is no term \"{}\"", term));
    };
    for (const int answered : {1, 4, 5, 7, 8})
        needTerm(fmt::format("ChatSpecial/{}_0", answered));
    // Each number needs two terms: 13 asks for Choose/13 and Choose/13-Apply.
    for (const int chooser : {13, 15, 16, 17})
        for (const char* suffix : {"", "-Apply"})
            needTerm(fmt::format("Choose/{}{}", chooser, suffix));
}

/// A screen that waits for a missing clip or event could never be closed.
CONTENT_RULE(SkillClips)
{
    NeedCues(problems, "Skill/SilkSpiderman", {{"Idle", "attack"}});
    for (const char* box : {"Skill/GiftBoxLuffy", "Skill/GiftBoxSanta"})
        NeedCues(problems, box, {{"Born"}, {"Idle"}});
    for (const char* chest : {"Graphics/Chest/3", "Graphics/Chest/11"})
        NeedCues(problems, chest, {{"AAA_Born"}, {"AAA_Idle"}, {"AAA_Atk1", "text_Card"}, {"AAA_Idle_Open"}});

    std::vector<Cue> dealer{{"Idle_Start"}, {"Start_To_Close", "Off"}, {"Idle_Close"}};
    // Each card adds two clips to the three fixed ones. Card 1 needs Atk_1, with the event On, and
    // Idle_1. The count comes from CardDeal, so the check follows the game when that number
    // changes.
    for (int card = 1; card <= CardDeal::cardCount; ++card)
        dealer.insert(dealer.end(), {{fmt::format("Atk_{}", card), "On"}, {fmt::format("Idle_{}", card)}});
    NeedCues(problems, "Views/UICardFlip", dealer);
}
