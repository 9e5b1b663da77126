#pragma once

#include "core/app/DataliveManager.h"
#include "core/app/GameManager.h"
#include "database/DatabaseManager.h"
#include "platform/SaveStore.h"
#include "playerdata/DatasaveManager.h"
#include "support/GameTest.h"

/// The game on its splash, with the save loaded.
class SaveTest : public GameTest
{
protected:
    explicit SaveTest(AppSetup setup = DefaultSetup()) : GameTest(std::move(setup)) { game.Frames(2); }

    static DatasaveManager& Save() { return *DataManager::Save; }
    static DatabaseManager& Tables() { return *DataManager::Base; }
    static GameConfig& Config() { return DataManager::Live->GameConfig; }
    static Json OnFile(const std::string& key) { return Json::Parse(SaveStore::S()->ReadText(key)); }
    static void SetMode(GameMode mode) { GameManager::S()->Mode = mode; }

    void Relaunch(double hours = 0)
    {
        game.Relaunch(hours);
        game.Frames(2);
    }

    /// Relaunches with that text as the record's file.
    void RelaunchWith(const std::string& key, std::string_view json)
    {
        SaveStore::S()->Write(key, Json::Parse(json));
        Relaunch();
    }

    /// Relaunches with that rotation, and starts its first event.
    void StartEvents(const std::string& rotation)
    {
        Save().tutorial.Complete.push_back(101);
        Save().tutorial.Save();
        RelaunchWith("RemoteConfig",
                     fmt::format(R"({{"CurrentEvent":"None","Configs":{{"ab_event":"{}"}}}})", rotation));
        Save().remoteConfig.CheckEvent();
    }

    /// Lets the running event end, and starts the next.
    void NextEvent()
    {
        game.SkipTime(Save().remoteConfig.EventTime() + TimeSpan::FromSeconds(1));
        Save().remoteConfig.CheckEvent();
    }
};
