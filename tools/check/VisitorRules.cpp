/*
 * Looks up by name the sprites, texts and reward prefabs that visitors, rewards and equipment
 * need, and adds a line to `problems` for each one that is absent. The names are built from enum
 * values, constants and the ids of the loaded equipment table. A gap doesn't end a rule, so one
 * run lists them all.
 */
#include "check/ContentCheck.h"
#include "core/app/DataManager.h"
#include "core/config/Constant.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Localization.h"

namespace
{
// The name may be an enum value, a number or a string, as fmt turns it into the sprite's name: id
// 7 is looked up as "7" in each atlas, and can add a line for each.
template <class Name>
void NeedSprites(std::vector<std::string>& problems, std::initializer_list<const char*> atlases, const Name& name)
{
    for (const char* atlas : atlases)
        if (!Sprite::Find(atlas, fmt::format("{}", name)))
            problems.push_back(fmt::format("there is no sprite {}/{}", atlas, name));
}

void NeedTerm(std::vector<std::string>& problems, const std::string& term)
{
    if (!Localization::S()->HasTerm(term))
        problems.push_back(fmt::format("there is no term \"{}\"", term));
}
} // namespace

CONTENT_RULE(Visitors)
{
    for (const TypeVip kind : EnumValues<TypeVip>())
    {
        NeedSprites(problems, {"Vip", "ButtonVip"}, kind);
        // Its icons go by money instead, and the loop over `ConditionUniverse` below checks them.
        if (kind != TypeVip::Zephyrix)
            NeedSprites(problems, {"IconVip"}, kind);
        NeedTerm(problems, fmt::format("Name_Vip/{}", kind));
        NeedTerm(problems, fmt::format("Desc_Vip/{}", kind));
    }
    for (const std::string& money : Constant::ConditionUniverse)
    {
        NeedSprites(problems, {"IconVip"}, "Zephyrix" + money);
        NeedSprites(problems, {"OfflineReward"}, money);
    }
}

CONTENT_RULE(RewardPictures)
{
    for (const LootType kind : EnumValues<LootType>())
        if (!NodeTemplate::Exists(fmt::format("Rewards/{}", kind)))
            problems.push_back(fmt::format("there is no reward cell prefabs/Rewards/{}.xml", kind));
    // `None` stands for no chest, so it needs no picture.
    for (const ChestType chest : EnumValues<ChestType>())
        if (chest != ChestType::None)
            NeedSprites(problems, {"Chest", "IconChest"}, chest);
    for (const KeyType key : EnumValues<KeyType>())
        NeedSprites(problems, {"Key", "ChestKey"}, key);
    for (const Rarity rarity : EnumValues<Rarity>())
        NeedSprites(problems, {"RandomEquipment", "MiniFrameEquipment"}, rarity);
    // This list is fixed here, so a picture for another number of tickets is checked only once it
    // is added.
    for (const int tickets : {1, 2, 3})
        NeedSprites(problems, {"Ticket"}, tickets);
    for (const int id : DataManager::Base->Equipment.Dictionary.Keys())
    {
        NeedSprites(problems, {"Equipment", "ShadowEquipment"}, id);
        NeedTerm(problems, fmt::format("Name_Equipment/{}", id));
    }
}
