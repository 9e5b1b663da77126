#pragma once

#include "core/loot/Payloads.h"
#include "playerdata/records/HumansSave.h"

/// The cards of the special characters, and the slots in which they are equipped.
struct SpecialSave final : DataSave<SpecialSave>
{
    static constexpr int SlotCount = 3;

    using DataSave::DataSave;
    void Fix() override;

    /// Takes the cards, gains at most one star, writes and uploads.
    void ReciveReward(const SpecialRwData& reward);
    void AddRend(int slot, int id) { Rend[slot] = id; }
    /// The first empty slot, or -1.
    int FindBlank() const;
    /// The ids in the filled slots.
    std::vector<int> Equipped() const;

    /// A card for every special, owned or not.
    OrderedMap<int, std::shared_ptr<HumanSave>> Dictionary;
    /// The special in each slot; -1 for none.
    OrderedMap<int, int> Rend;

    JSON_MEMBERS(key, Dictionary, Rend);

private:
    void KeepInBounds();
};
