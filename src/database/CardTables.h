#pragma once

#include "core/loot/LootData.h"
#include "core/types/Stat.h"
#include "database/DataTable.h"

/// The bonus of one star.
struct SkillData
{
    /// Reads a cell such as "RatioExitSkill;0.5".
    static SkillData Parse(std::string_view cell);

    ::Skill Skill{};
    float Value = 0;
};

struct StarEntity
{
    SkillData Skill;
    /// The description shows the value as a percentage.
    bool Active = false;
};

/// A special character.
struct SpecialEntity
{
    void AddStar(StarEntity star) { Star.push_back(star); }

    int Id = 0;
    float MoveSpeed = 1;
    float CookingSpeed = 1;
    float OrderSpeed = 1;
    ::Rarity Rarity{};
    /// Chests may give it to a player who does not own it yet.
    bool Owen = false;
    float ExitTimeSkill = 0;
    float CooldownSkill = 0;
    /// Entry 0 is the first star.
    std::vector<StarEntity> Star{};
};

/// The special characters. Its pickers give id 0 when nobody qualifies.
class SpecialTable : public KeyedTable<int, SpecialEntity>
{
public:
    void GetDatabase() override;

    int GetRandom(Rarity rarity);
    int GetRandomChest(ChestType chest, Rarity rarity);
    /// Lets the pickers draw the characters that the player has come to own since they last looked.
    void CheckOwen();

private:
    std::vector<int> Candidates(std::vector<int> ids, Rarity rarity) const;

    std::map<Rarity, std::vector<int>> classify;
};

struct EquipmentEntity
{
    int Id = 0;
    ::Stat Stat{};
    /// The bonus at each level.
    std::vector<float> Config;
    ::Rarity Rarity{};
};

class EquipmentTable : public KeyedTable<int, EquipmentEntity>
{
public:
    void GetDatabase() override;

    /// Id 0 when the rarity has no items.
    int GetRandom(Rarity rarity) const;

private:
    OrderedMap<Rarity, std::vector<int>> classify;
};

/// What the cards of one rarity cost and are worth. The lists go by the current level or star.
struct RarityEntity
{
    ::Rarity Rarity{};
    /// Paid for a card that is no longer needed, as `DiamondSpecial` is.
    int DiamondEquipment = 0;
    /// The most cards in one chest; -1 for no limit.
    int MaxEquipment = -1;
    /// Its last index is the top level.
    std::vector<double> PriceEquipment;
    std::vector<int> CardEquipment;
    std::vector<int> CardSpecial;
    int DiamondSpecial = 0;
};

struct RarityTable : KeyedTable<Rarity, RarityEntity>
{
    void GetDatabase() override;
};

struct ChestEntity
{
    ChestType Type{};
    /// Chances by `Rarity`; with `Special` they add up to 1.
    std::vector<float> Equipment;
    std::vector<float> Special;
    /// Cards per opening.
    int Amount = 0;
    OwnData Own;
};

struct ChestTable : KeyedTable<ChestType, ChestEntity>
{
    void GetDatabase() override;
};

/// One offer of the helper popup.
struct HelperEntity
{
    /// Running sums of the chances of each star count.
    std::vector<float> Star;
};

struct HelperTable : ListTable<HelperEntity>
{
    void GetDatabase() override;
};
