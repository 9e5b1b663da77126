/*
 * Looks up what each row of the Special table needs, building prefab, sprite and term names from
 * its id and rarity. Two small lambdas do the lookups and add a line for each miss. Nothing stops
 * at the first miss, so one run lists every gap of every special.
 */
#include "check/ContentCheck.h"
#include "core/app/DataManager.h"
#include "core/config/Constant.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Localization.h"

CONTENT_RULE(Cast)
{
    const auto needSprite = [&](const std::string& path) {
        if (!Sprite::Find(path))
            problems.push_back("there is no sprite " + path);
    };
    const auto needTerm = [&](const std::string& term) {
        if (!Localization::S()->HasTerm(term))
            problems.push_back(fmt::format("there is no term \"{}\"", term));
    };

    for (const auto& [id, special] : DataManager::Base->Special.Dictionary)
    {
        for (const char* folder : {"Animations", "Graphics"})
            if (!NodeTemplate::Exists(fmt::format("{}/Special/{}", folder, id)))
                problems.push_back(fmt::format("special {} has no figure in {}", id, folder));
        for (const char* atlas : {"Special", "IconSpecial", "ShadowEquipmentSpecial", "SkillSpecial"})
            needSprite(fmt::format("{}/{}", atlas, id));
        // These specials need a SkillSpecial sprite for each condition key, on top of the plain
        // one asked for above.
        if (Constant::SkillUniverse.contains(id))
            for (const std::string& key : Constant::ConditionUniverse)
                needSprite(fmt::format("SkillSpecial/{}_{}", id, key));
        // Specials of one rarity ask for the same frames, so a missing frame is added repeatedly;
        // CheckContent logs it once.
        for (const char* atlas : {"CardFrame", "FrameRarity2", "FrameRarity3"})
            needSprite(fmt::format("{}/{}", atlas, special.Rarity));

        needTerm(EnumName(special.Rarity));
        for (const char* text :
             {"Name_Special", "Skill_Special", "Desc_Special", "External_Desc_Special", "ChatSpecial"})
            needTerm(fmt::format("{}/{}", text, id));
        // Stars count from 1: a list of three asks for the terms ending in -1, -2 and -3.
        for (size_t star = 1; star <= special.Star.size(); ++star)
            needTerm(fmt::format("Desc_Star/{}-{}", id, star));
    }
}
