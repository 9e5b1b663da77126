#pragma once

#include "core/types/FloorTypes.h"
#include "playerdata/records/DataSave.h"

#include <functional>

/// A worker on the floor, or the card of a special character.
struct HumanSave
{
    static constexpr int NoSpecial = -1;

    void SetLevel(int value) { Level = value; }
    void ApplySpecial(int id) { Special = id; }
    void RemoveSpecial() { Special = NoSpecial; }
    void SetHelper(int special, int star);
    /// A copy that is no helper.
    std::shared_ptr<HumanSave> Clone() const;

    bool IsOwned() const { return Level != -1; }
    void IncreaseCount(int value) { Count += value; }
    void DecreaseCount(int value) { Count -= value; }
    void UpStar() { ++Star; }

    /// The invited helper, who is no lasting member of the staff.
    bool Helper = false;
    NullableString Identity;
    int Special = NoSpecial;
    /// On a card: -1 until it is owned, then 0.
    int Level = -1;
    /// Cards held toward the next star.
    int Count = 0;
    int Star = 0;

    JSON_MEMBERS(Helper, Identity, Special, Level, Count, Star);
};

/// A mode's staff, by kind of worker.
struct HumansSave final : DataSave<HumansSave>
{
    /// Workers by identity.
    using Roster = OrderedMap<std::string, std::shared_ptr<HumanSave>>;

    using DataSave::DataSave;
    void Fix() override;
    /// Empties the restaurant for the next level. What the player has learned about merging stays.
    void Clear();
    /// Takes every worker off the roster, and leaves the counts.
    void DropWorkers();
    /// Someone on the roster, a gift box, or a free slot of a kind that the level in play hires. A floor without any
    /// could never serve.
    bool CanServe() const;
    /// Takes off the roster what a floor that places only the kinds that `places` accepts cannot put anywhere: the
    /// workers and gift boxes of the other kinds, and an identity filed under a second kind. The slots stay as they
    /// were bought. Tells whether anything went.
    bool KeepToFloor(const std::function<bool(HumanType)>& places);

    /// Adds a worker of level 0 when the identity is new.
    std::shared_ptr<HumanSave> GetHuman(HumanType type, const std::string& identity);
    void DestroyHuman(HumanType type, const std::string& identity);
    /// Whether any kind files a worker under this identity.
    bool HasIdentity(const std::string& identity) const;
    /// Unopened gift boxes count.
    int CountHuman(HumanType type) const;
    bool CheckFull(HumanType type) const { return CountHuman(type) >= Slot.Get(type); }
    /// The kinds that a gift box may bring on the level in play: it hires them, and they have a free slot.
    std::vector<HumanType> KindsToHire() const;

    void SetSlot(HumanType type, int value) { Slot[type] = value; }
    void IncreaseSlot(HumanType type, int value) { Slot[type] += value; }
    void SetLevel(HumanType type, int value) { Level[type] = value; }
    void IncreaGiftBox(HumanType type) { ++GiftBox[type]; }
    void ReduceGiftBox(HumanType type) { --GiftBox[type]; }

    /// Whether the level beats the best so far. Only a kind's very first merge is stored here.
    bool CheckMerge(HumanType type, int level) { return Merge.Add(type, level) || Merge.At(type) < level; }
    void UpdateMerge(HumanType type, int level) { Merge[type] = level; }
    void HandMerge() { ++CountHandMerge; }

    /// Deals the equipped specials over the staff of the mode about to be entered, and writes.
    void Synchronized();

    /// The best level reached by merging.
    OrderedMap<HumanType, int> Merge;
    OrderedMap<HumanType, Roster> Dictionary;
    OrderedMap<HumanType, int> Slot;
    /// The level of a worker out of a gift box.
    OrderedMap<HumanType, int> Level;
    OrderedMap<HumanType, int> GiftBox;
    /// Merge hints shown so far.
    int CountHandMerge = 0;

    JSON_MEMBERS(key, Merge, Dictionary, Slot, Level, GiftBox, CountHandMerge);

private:
    void DropHelpers();
    void KeepInBounds();
};
