#pragma once

#include "core/types/DishType.h"
#include "core/types/FloorTypes.h"
#include "core/types/UpgradeTypes.h"
#include "database/DataTable.h"

#include <variant>

struct DB_MaxOrder;
struct DB_Order;
struct DB_Upgrade;
struct DB_Zone;

/// One reward of a station's milestone.
struct UpgradeMachineData
{
    /// Reads a cell such as "Profit;2".
    static UpgradeMachineData Parse(std::string_view cell);

    UpgradeMachineType Type{};
    float Value = 0;
};

/// One station of a level.
struct MachineEntity
{
    int Id = 0;
    double Unlock = 0;
    /// The cost of the first level-up.
    double Upgrade = 0;
    float Time = 0;
    double Price = 0;
    float RateUpgrade = 1;
    float RatePrice = 1;
    /// Rising station levels; the last is the top level.
    std::vector<int> Milestone;
    /// One list for each milestone.
    std::vector<std::vector<UpgradeMachineData>> Reward;
    /// The worker level up to which this station allows merging.
    int Merge = 0;
    float PositonY = 0;
    double Offline = 0;
};

/// The most portions of one dish in an order, by its station's last open cooking spot.
struct TypeOrderEntity
{
    int Type = 0;
    std::vector<int> Max;
};

/// What guests order while `Amount` dishes are on the menu.
struct OrderEntity
{
    void AddType(const DB_MaxOrder& row);

    int Amount = 0;
    /// The most different dishes in one order.
    int Max = 0;
    OrderedMap<int, TypeOrderEntity> Type;
};

/// What a restaurant upgrade does, and to what.
struct UpgradeKind
{
    static UpgradeKind Parse(std::string_view type, std::string_view desc);

    int DescValue() const;
    std::string DescName() const;
    /// Its key in `TitleUpgradeTable`.
    int TitleKey() const { return static_cast<int>(Type) * 100 + DescValue(); }

    UpgradeType Type{};
    /// A dish for `Profit` and `CookingTime`, people for `Human` and `Recruit`, a place for `Open`, else 0.
    std::variant<int, DishType, HumanType, OpenType> Desc;
};

/// A one-time restaurant upgrade.
struct UpgradeEntity : UpgradeKind
{
    int Value = 0;
    double Price = 0;
    double Piggy = 0;
};

/// One restaurant, or a side map.
struct LevelEntity
{
    void AddMachine(const DB_Zone& row);
    void AddOrder(const DB_Order& row);
    void AddUpgrade(const DB_Upgrade& row);

    int Level = 0;
    /// The starting money.
    int Base = 0;
    double Renovate = 0;
    /// The chances of a gift box's worker, by `HumanType`.
    std::vector<float> Buy;
    /// Wooden chests for finishing the level.
    int Chest = 0;
    float Tip = 0;
    float CustomerSpeed = 1;
    float WorkerSpeed = 1;
    double BaseOffline = 0;
    double IncreOffline = 0;
    /// The most chat bubbles at once.
    int CountChat = 0;
    /// The chance that a special takes over a waiter rather than a chef.
    float Special = 0;
    float ScaleCamera = 0;
    std::vector<OutSideType> OutSide;
    bool Open = false;

    /// By dish id; the first is the one the level starts with.
    OrderedMap<int, MachineEntity> Machine{};
    /// By the number of dishes on the menu.
    OrderedMap<int, OrderEntity> Order{};
    /// Saves know an upgrade by its position here.
    std::vector<UpgradeEntity> Upgrade{};
};

struct ZoneEntity
{
    void AddLevel(const DB_Zone& row);

    int Zone = 0;
    OrderedMap<int, LevelEntity> Dictionary;
};

/// The tree of zones, their levels, and each level's stations, orders and upgrades.
struct ZoneTable : KeyedTable<int, ZoneEntity>
{
    /// A side map is level 0 of the zone that is this many times its `Universe` number.
    static constexpr int SideMapStep = 100;

    void GetDatabase() override;

    /// The level being played.
    const LevelEntity* Level() const;
    /// Null when there is no such level.
    const LevelEntity* Find(int zone, int level) const;
};

struct TitleUpgradeEntity : UpgradeKind
{
    /// How many titles there are to choose from.
    int Max = 0;
};

struct TitleUpgradeTable : KeyedTable<int, TitleUpgradeEntity>
{
    void GetDatabase() override;
};
