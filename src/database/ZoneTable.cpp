/*
 * Builds the tree of zones from four row tables and finds levels in it. `GetDatabase` makes one
 * pass for each table, and their order matters: the zone pass creates the levels with their
 * stations, and the later passes hang orders, order limits and upgrades on them. The same upgrade
 * kind, parsed from a type cell and a description cell, serves both the level upgrades and the
 * title table.
 */
#include "database/ZoneTable.h"

#include "core/app/DataManager.h"
#include "database/Loading.h"
#include "playerdata/DatasaveManager.h"

using namespace Loading;

UpgradeMachineData UpgradeMachineData::Parse(std::string_view cell)
{
    const CellFields fields(cell);
    return {fields.Enum<UpgradeMachineType>(0), static_cast<float>(fields.Number(1))};
}

UpgradeKind UpgradeKind::Parse(std::string_view type, std::string_view desc)
{
    // `Desc` starts as the integer 0 and stays so for a type without a case below; the `desc` cell
    // is then not read at all.
    UpgradeKind kind{CellEnum<UpgradeType>(type), 0};
    if (kind.Type == UpgradeType::Profit || kind.Type == UpgradeType::CookingTime)
        kind.Desc = CellEnum<DishType>(desc);
    else if (kind.Type == UpgradeType::Human || kind.Type == UpgradeType::Recruit)
        kind.Desc = CellEnum<HumanType>(desc);
    else if (kind.Type == UpgradeType::Open)
        kind.Desc = CellEnum<OpenType>(desc);
    return kind;
}

int UpgradeKind::DescValue() const
{
    // `TitleKey` adds this number to a hundred times the type, so type 3 with value 4 gives 304.
    // Keys stay distinct only while the values lie between 0 and 99.
    return std::visit([](auto desc) { return static_cast<int>(desc); }, Desc);
}

std::string UpgradeKind::DescName() const
{
    return std::visit([](auto desc) { return fmt::format("{}", desc); }, Desc);
}

void OrderEntity::AddType(const DB_MaxOrder& row)
{
    AddUnique(Type, row.Type, {row.Type, row.Max});
}

void LevelEntity::AddMachine(const DB_Zone& row)
{
    // The reward cell is nested: each entry belongs to one milestone and may hold several rewards,
    // parted by commas. "Profit;2,Profit;3" is two rewards for the same milestone.
    const auto milestoneRewards = [](std::string_view entry) {
        return ParseEach(Split(entry, ','), UpgradeMachineData::Parse);
    };
    AddUnique(Machine, row.Id,
              {
                  .Id = row.Id,
                  .Unlock = row.Unlock,
                  .Upgrade = row.Upgrade,
                  .Time = row.Time,
                  .Price = row.Price,
                  .RateUpgrade = row.RateUpgrade,
                  .RatePrice = row.RatePrice,
                  .Milestone = row.Milestone,
                  .Reward = ParseEach(row.Reward, milestoneRewards),
                  .Merge = row.Merge,
                  .PositonY = row.PositionY,
                  .Offline = row.Offline,
              });
}

void LevelEntity::AddOrder(const DB_Order& row)
{
    // The limits by dish type start empty; the `DB_MaxOrder` pass fills them through `AddType`.
    AddUnique(Order, row.Amount, {row.Amount, row.Max, {}});
}

void LevelEntity::AddUpgrade(const DB_Upgrade& row)
{
    // Rows keep their table order. Inserting or removing one in the middle shifts the positions by
    // which saves know the upgrades after it.
    Upgrade.push_back({UpgradeKind::Parse(row.Type, row.Desc), row.Value, row.Price, row.Piggy});
}

void ZoneEntity::AddLevel(const DB_Zone& row)
{
    AddUnique(Dictionary, row.Level,
              {
                  .Level = row.Level,
                  .Base = row.Base,
                  .Renovate = row.Renovate,
                  .Buy = row.Buy,
                  .Chest = row.Chest,
                  .Tip = row.Tip,
                  .CustomerSpeed = row.CustomerSpeed,
                  .WorkerSpeed = row.WorkerSpeed,
                  .BaseOffline = row.BaseOffline,
                  .IncreOffline = row.IncreOffline,
                  .CountChat = row.CountChat,
                  .Special = row.Special,
                  .ScaleCamera = row.ScaleCamera,
                  .OutSide = ParseEach(row.OutSide, CellEnum<OutSideType>),
                  .Open = row.Open,
              });
}

void ZoneTable::GetDatabase()
{
    const auto levelOf = [this](const auto& row) -> LevelEntity& {
        return Parent(Parent(Dictionary, row.Zone, "zone").Dictionary, row.Level, "level");
    };

    Dictionary.Clear();
    DB_Zone::ForEachEntity([&](const DB_Zone& row) {
        ZoneEntity& zone = Dictionary[row.Zone];
        zone.Zone = row.Zone;
        // A row describes one station and repeats the fields of its level. The level takes them
        // from its first row only; later rows just add their station.
        if (!zone.Dictionary.Contains(row.Level))
            zone.AddLevel(row);
        levelOf(row).AddMachine(row);
    });
    DB_Order::ForEachEntity([&](const DB_Order& row) { levelOf(row).AddOrder(row); });
    DB_MaxOrder::ForEachEntity([&](const DB_MaxOrder& row) {
        // Needs the order pass to be over: a limit whose amount has no order in this level is
        // passed over.
        if (OrderEntity* order = levelOf(row).Order.Find(row.Amount))
            order->AddType(row);
    });
    DB_Upgrade::ForEachEntity([&](const DB_Upgrade& row) { levelOf(row).AddUpgrade(row); });
}

const LevelEntity* ZoneTable::Level() const
{
    const bool onSideMap = DatasaveManager::IsOnSideMap();
    // With a `Universe` of 2, a side map is zone 200, level 0, whatever zone and level the user
    // has reached.
    const int zone = onSideMap ? static_cast<int>(DataManager::Save->RemoteConfig()->Universe) * SideMapStep
                               : DataManager::Save->User()->Zone;
    const int level = onSideMap ? 0 : DataManager::Save->User()->Level;
    const LevelEntity* entity = Find(zone, level);
    // Throwing here means that callers of `Level` never get null, unlike those of `Find`.
    if (!entity)
        throw ContentError(fmt::format("{}: zone {} has no level {}", DB_Zone::Path, zone, level));
    return entity;
}

const LevelEntity* ZoneTable::Find(int zone, int level) const
{
    const ZoneEntity* entity = Dictionary.Find(zone);
    return entity ? entity->Dictionary.Find(level) : nullptr;
}

void TitleUpgradeTable::GetDatabase()
{
    Fill<DB_TitleUpgrade>(Dictionary, &UpgradeKind::TitleKey, [](const auto& row) {
        return TitleUpgradeEntity{UpgradeKind::Parse(row.Type, row.Desc), row.Max};
    });
}
