/*
 * Three independent rules that compare names used in code with the content behind them. Widgets
 * asks for sprites and terms, Screens for a view per screen class that can be opened, and
 * LevelServices builds the level scenes to look for the components they must carry.
 */
#include "check/ContentCheck.h"
#include "core/audio/AudioManager.h"
#include "core/camera/ConfigCamera.h"
#include "core/config/Constant.h"
#include "core/screens/GameScene.h"
#include "core/tutorial/Binders.h"
#include "core/types/UpgradeTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Prefab.h"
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
        // The whole sentence is the term's key, with the currency in lower case: "Coin" asks for
        // "You don't have enough coin".
        needTerm("You don't have enough " + ToLower(key));
    }
    for (const std::string& key : Constant::ConditionUniverse)
        needSprite("IconCurrency", key);
    needSprite("IconCurrency", "Arrow");
    for (const UpgradeMachineType bonus : EnumValues<UpgradeMachineType>())
        needTerm(EnumName(bonus));
}

CONTENT_RULE(Screens)
{
    // A screen's class name doubles as its file name under Views.
    for (const std::string& screen : ScreenHost::OpenedClasses())
        if (!NodeTemplate::Exists("Views/" + screen))
            problems.push_back(fmt::format("the game opens {0}, but there is no views/{0}.xml", screen));
}

CONTENT_RULE(LevelServices)
{
    for (const std::string& path : NodeTemplate::All())
    {
        // Of the scenes, only Splash is exempt from needing level components.
        if (!path.starts_with("Scenes/") || path == "Scenes/Splash")
            continue;
        const std::unique_ptr<Node> level = NodeTemplate::Load(path).BuildDetached();
        // Inactive nodes are searched as well, so a component that is switched off at the start
        // still counts.
        const auto* camera = level->GetInChildren<ConfigCamera>(Search::IncludeInactive);
        if (!camera || camera->GetRatio() != 1)
            problems.push_back(path + " needs an upright ConfigCamera");
        // Either one missing gives this same line, so look for both.
        if (!level->GetInChildren<AudioManager>(Search::IncludeInactive) ||
            !level->GetInChildren<Vorn::Tutorial::TouchGate>(Search::IncludeInactive))
            problems.push_back(path + " needs an AudioManager and a TouchGate");
    }
}
