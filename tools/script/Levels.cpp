/*
 * Lists the open levels of the zone table with their scene names; the entries point into that
 * table, so they last no longer than it does.
 */
#include "script/Levels.h"

#include "core/app/DataManager.h"
#include "core/types/GameMode.h"
#include "database/DatabaseManager.h"

std::vector<LevelScene> LevelScenes()
{
    std::vector<LevelScene> scenes;
    // Numbers from `SideMapStep` up are side maps, and the whole quotient picks the universe.
    for (const auto& [number, zone] : DataManager::Base->Zone.Dictionary)
        for (const auto& [index, level] : zone.Dictionary)
            if (level.Open)
                scenes.push_back({number < ZoneTable::SideMapStep
                                      ? fmt::format("Zone{}_{}", number, index)
                                      : std::string(EnumName(static_cast<Universe>(number / ZoneTable::SideMapStep))),
                                  &level});
    return scenes;
}
