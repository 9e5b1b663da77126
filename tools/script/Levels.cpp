#include "script/Levels.h"

#include "core/app/DataManager.h"
#include "database/DatabaseManager.h"
#include "engine/scene/Scene.h"
#include "playerdata/DatasaveManager.h"
#include "progression/level/MainGameManager.h"
#include "progression/level/UpgradeManager.h"
#include "restaurant/staff/GiftBox.h"
#include "restaurant/stations/Machines.h"
#include "script/Driver.h"

std::vector<LevelScene> LevelScenes()
{
    std::vector<LevelScene> scenes;
    for (const auto& [number, zone] : DataManager::Base->Zone.Dictionary)
        for (const auto& [index, level] : zone.Dictionary)
            if (level.Open)
                scenes.push_back({number < ZoneTable::SideMapStep
                                      ? fmt::format("Zone{}_{}", number, index)
                                      : std::string(EnumName(static_cast<Universe>(number / ZoneTable::SideMapStep))),
                                  &level});
    return scenes;
}

void CompleteLevel(Driver& game)
{
    UpgradeManager* upgrades = MainGameManager::S()->Upgrade;
    const Node* floor = upgrades->GetNode();
    for (Machines* station : floor->GetAllInChildren<Machines>())
    {
        if (!station->IsOpen())
            station->Unlock(false);
        // Replayed, so that no milestone pays out or calls for the popup.
        for (MachineSave* save = station->Save(); !station->IsMaxLevel(); save->LevelUp())
            station->Upgrade(true);
    }
    DataManager::Save->Machines()->Save();

    UpgradesSave* save = DataManager::Save->Upgrades();
    for (int i = 0; i < std::ssize(save->Bought); ++i)
        if (!save->Bought[i])
        {
            save->Buy(i);
            upgrades->Upgrade(i, false);
        }
    save->Save();

    game.Wait(1);
    for (GiftBox* box : floor->GetAllInChildren<GiftBox>())
        box->Open();
    game.Wait(1);
}
