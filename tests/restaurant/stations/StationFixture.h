/*
 * Prepares a level for the station tests and gives them short access to the database row, the live
 * station, its badge and the player's money. SetUp() overwrites the pizza row but does not start
 * the level, so a test can change figures further before it calls Start().
 */
#pragma once

#include "core/app/DataManager.h"
#include "core/app/GameManager.h"
#include "core/base/Utils.h"
#include "database/DatabaseManager.h"
#include "engine/scene/Scene.h"
#include "playerdata/DatasaveManager.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/stations/Machines.h"
#include "restaurant/stations/Signs.h"
#include "support/GameTest.h"

/// A level without staff, so that nothing is earned, whose pizza station has round figures.
class StationFixture : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        game.Frames(2);
        MachineEntity& row = Row();
        row.Unlock = row.Upgrade = 100;
        row.RateUpgrade = row.RatePrice = 1;
        row.Price = 10;
        row.Time = 5;
        // Milestones and rewards go together by index: level 2 doubles the profit, level 4 gives
        // the Machine reward and level 6 pays diamonds.
        row.Milestone = {2, 4, 6};
        row.Reward = {{UpgradeMachineData::Parse("Profit;2")},
                      {UpgradeMachineData::Parse("Machine;1.5")},
                      {UpgradeMachineData::Parse("Diamond;5")}};
    }

    void Start() { game.StartAt("Zone0_1", "TwoStations"); }
    /// The same scene again, from the records as they stand.
    void Restart()
    {
        GameManager::S()->KillAll();
        Scene::S()->Load(std::string(Scene::S()->Name()));
        game.Frames(3);
    }
    // Tied to these two keys, whatever scene is running.
    static LevelEntity& Level() { return DataManager::Base->Zone.Dictionary.At(0).Dictionary.At(1); }
    static MachineEntity& Row() { return Level().Machine.At(static_cast<int>(DishType::Pizza)); }
    static Machines* Station(DishType dish = DishType::Pizza)
    {
        return DictionaryMachine::S()->Get(static_cast<int>(dish));
    }
    // Relies on the badge being the first child of the active sign.
    static bool HasBadge(DishType dish = DishType::Pizza)
    {
        return Station(dish)->Active()->GetNode()->Child(0)->IsActive();
    }
    static int OpenSpots()
    {
        return std::ranges::count_if(Station()->Cooks(), [](PositionCook* spot) { return spot->Open; });
    }
    // Reads the currency of the current level, which need not be coins.
    static double Money() { return DataManager::Save->User()->Currency.Get(Utils::LevelCurrency()); }
    static void SetMoney(double amount) { DataManager::Save->User()->SetCurrency(Utils::LevelCurrency(), amount); }
};
