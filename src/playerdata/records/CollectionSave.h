#pragma once

#include "core/loot/Payloads.h"
#include "playerdata/records/DataSave.h"

/// One piece of equipment in the collection.
struct EquipmentSave
{
    bool IsOwned() const { return Level != -1; }
    /// It is owned and below its top level, and the player has the cards and the diamonds.
    bool CanLevelUp() const;
    /// The first card makes it owned and applies its bonus.
    void IncreaseCount(int value);
    /// Spends that many cards, swaps the bonus and writes the collection. A rare piece is uploaded, too.
    void LevelUp(int card);

    int Id = 0;
    /// Cards held toward the next level.
    int Count = 0;
    int Level = -1;

    JSON_MEMBERS(Id, Count, Level);
};

/// The player's equipment, and the random pieces still to be drawn.
struct CollectionSave final : DataSave<CollectionSave>
{
    using DataSave::DataSave;
    void Fix() override;

    /// Stores pieces to draw later, and writes.
    void ReciveReward(Rarity rarity, double value);
    /// Takes the cards and writes; false when the piece is at its top level.
    bool ReciveReward(const EquipmentData& reward);
    /// Draws one stored piece and gives its id, or -1.
    int GetReward();

    /// An entry for every piece, owned or not.
    OrderedMap<int, std::shared_ptr<EquipmentSave>> Equipment;
    OrderedMap<Rarity, double> Rewards;

    JSON_MEMBERS(key, Equipment, Rewards);
};
