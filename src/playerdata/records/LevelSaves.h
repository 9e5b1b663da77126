#pragma once

#include "playerdata/records/DataSave.h"

/// One station's progress.
struct MachineSave
{
    void Open() { IsOpen = true; }
    void LevelUp() { ++Level; }

    /// Level-ups bought: one less than the level that the player sees.
    int Level = 0;
    bool IsOpen = false;

    JSON_MEMBERS(Level, IsOpen);
};

/// The stations of a mode's level, by dish id.
struct MachinesSave final : DataSave<MachinesSave>
{
    using DataSave::DataSave;

    /// Adds a closed station when the dish is new.
    std::shared_ptr<MachineSave> Get(int dish);
    void Clear() { Dictionary.Clear(); }

    OrderedMap<int, std::shared_ptr<MachineSave>> Dictionary;

    JSON_MEMBERS(key, Dictionary);
};

/// Which of the level's one-time upgrades are bought.
struct UpgradesSave final : DataSave<UpgradesSave>
{
    using DataSave::DataSave;

    /// Fits `Bought` to the level in play.
    void Init();
    void Buy(int index);
    void CheckFirst();
    void Clear();

    /// In the order of the level's upgrade list.
    std::vector<bool> Bought;
    /// The first upgrade still to buy; -1 when none is left.
    int First = -1;

    JSON_MEMBERS(key, Bought, First);
};

/// What the player has seen of the running event's side map.
struct UniverseSave final : DataSave<UniverseSave>
{
    using DataSave::DataSave;

    void Initialize() { IsInit = true; }
    void Wellcome() { IsWellcome = false; }

    std::vector<bool> Complete;
    /// It was entered once.
    bool IsInit = false;
    /// Its welcome popup is still due.
    bool IsWellcome = true;

    JSON_MEMBERS(key, Complete, IsInit, IsWellcome);
};
