/*
 * Loads the tables of the timed events: point shops, lotto, rookie missions, leader board and side
 * maps. Simple rows become entities through `Loading::Fill`, while cells that pack several fields
 * are taken apart by a parser of their own. Where two events share a table type, one builder reads
 * both row types, which therefore need the same column names.
 */
#include "database/EventTables.h"

#include "database/Loading.h"

using namespace Loading;
using Vorn::Loot::LootData;

namespace
{
constexpr auto pointItem = [](const auto& row) { return PointEntity{LootData::Parse(row.Reward), row.Price}; };

AchievementLottoEntity ReadLottoMission(const DB_AchievementLotto& row)
{
    AchievementLottoEntity mission{CellEnum<LottoMissionType>(row.Type), {}, row.Ticket};
    for (const std::string& cell : row.Milestone)
    {
        // The mission type decides the shape of the cell: for `Online`, "2;30" becomes day 2 and
        // minute 30, while for other types "50" becomes the plain number 50.
        const CellFields fields(cell);
        if (mission.Type == LottoMissionType::Online)
            mission.Milestone.emplace_back(OnlineMisstionData{fields.Int(0), fields.Int(1)});
        else
            mission.Milestone.emplace_back(fields.Int(0));
    }
    return mission;
}
} // namespace

void PointTable::GetDatabaseNoel()
{
    Fill<DB_Noel>(List, pointItem);
}

void PointTable::GetDatabaseJerwelry()
{
    Fill<DB_Jerwelry>(List, pointItem);
}

void SpinLottoTable::GetDatabase()
{
    Fill<DB_SpinLotto>(List, [](const auto& row) { return SpinLottoEntity{LootData::Parse(row.Reward), row.Rate}; });
}

int AchievementLottoEntity::Target(int index) const
{
    // `index` counts from 0, and one past the list throws `std::out_of_range`.
    const auto& milestone = Milestone.at(index);
    const auto* online = std::get_if<OnlineMisstionData>(&milestone);
    return online ? online->Minute : std::get<int>(milestone);
}

void AchievementLottoTable::GetDatabase()
{
    Fill<DB_AchievementLotto>(Dictionary, &AchievementLottoEntity::Type, ReadLottoMission);
    // Points into `Dictionary`, so it is looked up again after each fill; null when the table has
    // no such row.
    Online = Dictionary.Find(LottoMissionType::Online);
}

void DailyLottoTable::GetDatabase()
{
    Fill<DB_DailyLotto>(Dictionary, &DailyEntity::Day, [](const auto& row) {
        return DailyEntity{row.Day, ParseRewards(row.Rewards)};
    });
}

void MerchantLottoTable::GetDatabase()
{
    Fill<DB_MerchantLotto>(List, [](const auto& row) {
        return MerchantLottoEntity{row.Limit, ParseRewards(row.Reward), row.Product};
    });
}

void RookieMissionTable::GetDatabase()
{
    Fill<DB_RookieMission>(Dictionary, &RookieMissionEntity::Type, [](const auto& row) {
        return RookieMissionEntity{CellEnum<RookieMissionType>(row.Type), row.Target, row.Point, row.Diamond};
    });
}

void RookieRewardTable::GetDatabase()
{
    Fill<DB_RookieReward>(List, [](const auto& row) {
        return RookieRewardEntity{row.Point, ParseRewards(row.Rewards)};
    });
}

void LeaderBoardTable::GetDatabase()
{
    Fill<DB_LeaderBoardReward>(List, [](const auto& row) { return LeaderBoardEntity{ParseRewards(row.Rewards)}; });
}

CompleteEventData CompleteEventData::Parse(std::string_view cell)
{
    const CellFields fields(cell);
    // "Upgrade;Egg;10" gives dish Egg and level 10, and "Unlock;Egg" leaves the level at 0.
    // "AllUpgrade;50" names no dish, so its second field is the level.
    CompleteEventData condition{fields.Enum<EventCompleteType>(0)};
    if (fields.Has(1) && condition.Type == EventCompleteType::AllUpgrade)
        condition.Level = fields.Int(1);
    else if (fields.Has(1))
        condition.Dish = fields.Enum<DishType>(1);
    if (fields.Has(2))
        condition.Level = fields.Int(2);
    return condition;
}

void UniverseTable::GetDatabase()
{
    Dictionary.Clear();
    types.Clear();
    // It pointed to a row that has just been removed.
    All = nullptr;
}

template <class Row>
void UniverseTable::Load()
{
    // `Fill` would empty `Dictionary` by itself, but `types` and `All` have to be reset too, or
    // old ids would stay in the lists.
    GetDatabase();
    Fill<Row>(Dictionary, &UniverseEntity::Id, [](const auto& row) {
        return UniverseEntity{row.Id, CompleteEventData::Parse(row.Complete), LootData::Parse(row.Normal),
                              LootData::Parse(row.Premium)};
    });
    // Runs once all rows are in, so `All` points to a row in its final place. Each match
    // overwrites the one before, which leaves the last.
    for (const auto& [id, step] : Dictionary)
    {
        types[step.Complete.Type].push_back(id);
        if (step.Complete.Type == EventCompleteType::AllUpgrade)
            All = &step;
    }
}

void UniverseTable::GetDatabaseFarm()
{
    Load<DB_Farm>();
}

void UniverseTable::GetDatabaseMoon()
{
    Load<DB_Moon>();
}
