#pragma once

#include "engine/scene/Scene.h"
#include "platform/BuildInfo.h"
#include "platform/DataFolder.h"
#include "platform/HttpClient.h"
#include "platform/Settings.h"
#include "playerdata/DatasaveManager.h"
#include "script/Driver.h"
#include "script/Screen.h"
#include "support/ErrorTrap.h"

#include <thread>

/// The real start-up and services round empty level scenes, on any number of installations, one after the other.
class OnlineTest : public ErrorTrap
{
protected:
    OnlineTest() { Install(); }

    /// Quits, and launches on a data folder, by default an empty one. No frame has run, so settings and services can
    /// be replaced.
    void Install(std::shared_ptr<DataFolder> folder = DataFolder::InMemory())
    {
        const std::string source = BuildInfo::SourceDir();
        game.emplace(AppSetup{.content = {source + "/content", source + "/tests/content", source + "/tests/bare"},
                              .data = std::move(folder),
                              .readSettings = false},
                     VirtualClock().Trusted());
    }

    /// Runs frames until every request, and every request that its answer leads to, has been answered.
    void Settle()
    {
        for (int quiet = 0; quiet < 8; quiet = HttpClient::S()->IsIdle() ? quiet + 1 : 0)
        {
            game->Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static UserSave* User() { return DataManager::Save->User(); }

    std::optional<Driver> game;
};
