#include "check/ContentCheck.h"
#include "core/config/Constant.h"
#include "core/types/UpgradeTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Localization.h"
#include "platform/Strings.h"

CONTENT_RULE(Widgets)
{
    const auto needSprite = [&](std::string_view atlas, std::string_view name) {
        if (!Sprite::Find(atlas, name))
            problems.push_back(fmt::format("there is no sprite {}/{}", atlas, name));
    };
    const auto needTerm = [&](const std::string& term) {
        if (!Localization::S()->HasTerm(term))
            problems.push_back(fmt::format("there is no term \"{}\"", term));
    };

    for (const char* key : {"Coin", "Moon", "Farm", "Diamond", "Ticket", "Piggy", "Sock", "Noel", "Jerwelry"})
    {
        needSprite("Currency", key);
        needTerm("You don't have enough " + ToLower(key));
    }
    for (const std::string& key : Constant::ConditionUniverse)
        needSprite("IconCurrency", key);
    needSprite("IconCurrency", "Arrow");
    for (const UpgradeMachineType bonus : EnumValues<UpgradeMachineType>())
        needTerm(EnumName(bonus));
}
