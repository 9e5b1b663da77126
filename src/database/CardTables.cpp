/*
 * Loads the card tables and draws random cards from them. Each `GetDatabase` hands a row type and
 * a builder to `Loading::Fill`, which empties the container first and, in a keyed table, throws
 * when two rows share a key. The pool of special characters depends on the player's save, so it is
 * built on demand and renewed by `CheckOwen`. The equipment pool depends on the design rows alone
 * and is built during the load.
 */
#include "database/CardTables.h"

#include "core/app/DataliveManager.h"
#include "core/app/DataManager.h"
#include "core/math/Helper.h"
#include "database/Loading.h"
#include "playerdata/DatasaveManager.h"

using namespace Loading;

SkillData SkillData::Parse(std::string_view cell)
{
    const CellFields fields(cell);
    return {fields.Enum<::Skill>(0), static_cast<float>(fields.Number(1))};
}

void SpecialTable::GetDatabase()
{
    Fill<DB_Special>(Dictionary, &SpecialEntity::Id, [](const auto& row) {
        return SpecialEntity{
            .Id = row.Id,
            .MoveSpeed = row.MoveSpeed,
            .CookingSpeed = row.WorkingSpeed,
            .OrderSpeed = row.WorkingSpeed,
            .Rarity = CellEnum<Rarity>(row.Rarity),
            .Owen = row.Owen,
            .ExitTimeSkill = row.ExitTimeSkill,
            .CooldownSkill = row.CooldownSkill,
        };
    });
    // Stars come second because each one is attached to a character already in `Dictionary`; an
    // unknown id throws. They are appended as read, so the order of the star rows decides which
    // star is which.
    DB_Star::ForEachEntity([this](const DB_Star& row) {
        Parent(Dictionary, row.Id, "special").AddStar({SkillData::Parse(row.Skill), row.Active});
    });
}

int SpecialTable::GetRandom(Rarity rarity)
{
    if (!classify.contains(rarity))
        classify[rarity] = Candidates(Dictionary.Keys(), rarity);
    return Helper::RandomValue(classify[rarity]);
}

int SpecialTable::GetRandomChest(ChestType chest, Rarity rarity)
{
    if (chest != ChestType::Season)
        return GetRandom(rarity);

    std::vector<int> ids = DataManager::Live->GameConfig.RandomSeason;
    const SeasonData featured = DataManager::Save->Chest()->GetSeason();
    // The featured character joins the pool only if it is not listed yet, as a second entry would
    // double its chance. With {3, 7} listed, featuring 9 gives {3, 7, 9} and featuring 7 changes
    // nothing.
    if (featured.Exists() && std::ranges::find(ids, featured.Id) == ids.end())
        ids.push_back(featured.Id);
    return Helper::RandomValue(Candidates(ids, rarity));
}

void SpecialTable::CheckOwen()
{
    // Only rarities drawn before have a list to renew; `GetRandom` builds the others at their
    // first draw.
    for (auto& [rarity, ids] : classify)
        ids = Candidates(Dictionary.Keys(), rarity);
}

std::vector<int> SpecialTable::Candidates(std::vector<int> ids, Rarity rarity) const
{
    // Works on its own copy of the ids. The save is asked only about characters of the right
    // rarity whose `Owen` is false.
    std::erase_if(ids, [&](int id) {
        const SpecialEntity& special = Dictionary.At(id);
        return special.Rarity != rarity ||
               !(special.Owen || DataManager::Save->Special()->Dictionary.At(id)->IsOwned());
    });
    return ids;
}

void EquipmentTable::GetDatabase()
{
    Fill<DB_Equipment>(Dictionary, &EquipmentEntity::Id, [](const auto& row) {
        return EquipmentEntity{row.Id, CellEnum<Stat>(row.Stat), row.Config, CellEnum<Rarity>(row.Rarity)};
    });
    // `Fill` empties `Dictionary` only; without this a second load would list each item twice.
    classify.Clear();
    for (const auto& [id, item] : Dictionary)
        classify[item.Rarity].push_back(id);
}

int EquipmentTable::GetRandom(Rarity rarity) const
{
    return Helper::RandomValue(classify.Get(rarity));
}

void RarityTable::GetDatabase()
{
    Fill<DB_Rarity>(Dictionary, &RarityEntity::Rarity, [](const auto& row) {
        // Designated initializers must follow the member order of `RarityEntity`, not the column
        // order.
        return RarityEntity{
            .Rarity = CellEnum<Rarity>(row.Rarity),
            .DiamondEquipment = row.DiamondEquipment,
            .MaxEquipment = row.MaxEquipment,
            .PriceEquipment = row.PriceEquipment,
            .CardEquipment = row.CardEquipment,
            .CardSpecial = row.CardSpecial,
            .DiamondSpecial = row.DiamondSpecial,
        };
    });
}

void ChestTable::GetDatabase()
{
    Fill<DB_Chest>(Dictionary, &ChestEntity::Type, [](const auto& row) {
        return ChestEntity{CellEnum<ChestType>(row.Type), row.Equipment, row.Special, row.Amount,
                           OwnData::Parse(row.Own)};
    });
}

void HelperTable::GetDatabase()
{
    Fill<DB_Helper>(List, [](const auto& row) { return HelperEntity{Helper::RateNormalized(row.Star)}; });
}
