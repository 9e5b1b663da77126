/*
 * Turns cards into owned and levelled equipment, and keeps a stock of random pieces by rarity. The
 * `EquipmentData` overload of `ReciveReward` feeds `IncreaseCount`, while the `Rarity` overload
 * fills the stock that `GetReward` draws from. Changes of ownership and level are announced by
 * events that carry the piece's id. `Fix` has to run first, since the other methods look pieces up
 * as sure to be found.
 */
#include "playerdata/records/CollectionSave.h"

#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "database/DatabaseManager.h"
#include "playerdata/cloud/CloudSaveManager.h"
#include "playerdata/DatasaveManager.h"

namespace
{
Rarity RarityOf(int id)
{
    return DataManager::Base->Equipment.Dictionary.At(id).Rarity;
}

/// The upload is read from the files, so the write has to come first.
void SaveAndBackUp(const CollectionSave& collection, Rarity changed)
{
    collection.Save();
    if (changed > Rarity::Magic)
        AppManager::Cloud->PostUserData();
}
} // namespace

// Levels count from 0, so five prices make 4 the top level, and 3 is the last that can still rise.
// The level is tested before the costs are read, which keeps the index in range.
bool EquipmentSave::CanLevelUp() const
{
    const RarityEntity& costs = DataManager::Base->Rarity.Dictionary.At(RarityOf(Id));
    return IsOwned() && Level < std::ssize(costs.PriceEquipment) - 1 && Count >= costs.CardEquipment.at(Level) &&
           Helper::Compare(DataManager::Save->User()->Currency.Get(CurrencyType::Diamond), costs.PriceEquipment[Level]);
}

void EquipmentSave::IncreaseCount(int value)
{
    if (!IsOwned())
    {
        Level = 0;
        PostEvent(EventID::EquipStat, Id);
    }
    Count += value;
}

void EquipmentSave::LevelUp(int card)
{
    Count -= card;
    // The event carries only the id, so it goes out while `Level` is still the old one.
    PostEvent(EventID::UnEquipStat, Id);
    ++Level;
    PostEvent(EventID::EquipStat, Id);
    DataManager::Save->Rookie()->Tracking(RookieMissionType::UpgradeEquipment, Level);
    SaveAndBackUp(*DataManager::Save->Collection(), RarityOf(Id));
}

void CollectionSave::Fix()
{
    const auto& pieces = DataManager::Base->Equipment.Dictionary;
    for (const int id : pieces.Keys())
        Equipment.Add(id, std::make_shared<EquipmentSave>(EquipmentSave{.Id = id}));
    // A piece that the tables lack, or a level beyond its last, has no bonus to look up.
    KeepKnown(Equipment, pieces);
    for (const int id : Equipment.Keys())
    {
        EquipmentSave& piece = *Equipment.At(id);
        const int top =
            static_cast<int>(DataManager::Base->Rarity.Dictionary.At(RarityOf(id)).PriceEquipment.size()) - 1;
        piece.Id = id;
        // With five prices a saved level of 9 becomes 4, while -1, a piece not owned, stays.
        piece.Level = std::clamp(piece.Level, -1, std::max(top, 0));
        piece.Count = std::clamp(piece.Count, 0, MostCards);
    }
    for (const Rarity rarity : Rewards.Keys())
        if (!IsMember(rarity))
            Rewards.Remove(rarity);
}

void CollectionSave::ReciveReward(Rarity rarity, double value)
{
    Rewards[rarity] += value;
    Save();
}

bool CollectionSave::ReciveReward(const EquipmentData& reward)
{
    const Rarity rarity = RarityOf(reward.Id);
    EquipmentSave& piece = *Equipment.At(reward.Id);
    if (piece.Level >= std::ssize(DataManager::Base->Rarity.Dictionary.At(rarity).PriceEquipment) - 1)
        return false;

    piece.IncreaseCount(static_cast<int>(reward.Value));
    if (const auto mission = RookieSave::MissionToOwn(rarity))
        DataManager::Save->Rookie()->Tracking(*mission, 1);
    SaveAndBackUp(*this, rarity);
    return true;
}

int CollectionSave::GetReward()
{
    for (const Rarity rarity : Rewards.Keys())
    {
        if (Rewards[rarity] <= 0)
            continue;
        // A stock of 2 yields one piece and keeps 1. Nothing is written here, so the caller saves.
        if (--Rewards[rarity] == 0)
            Rewards.Remove(rarity);
        return DataManager::Base->Equipment.GetRandom(rarity);
    }
    return -1;
}
