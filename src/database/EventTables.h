#pragma once

#include "core/loot/LootData.h"
#include "core/types/DishType.h"
#include "core/types/LiveEventTypes.h"
#include "database/DataTable.h"

/// An item of a point shop.
struct PointEntity
{
    Vorn::Loot::LootData Reward;
    double Price = 0;
};

/// Serves both point shops, each through a load of its own.
struct PointTable : ListTable<PointEntity>
{
    void GetDatabase() override { List.clear(); }
    void GetDatabaseNoel();
    void GetDatabaseJerwelry();
};

/// A cell of the lotto wheel.
struct SpinLottoEntity
{
    Vorn::Loot::LootData Reward;
    float Rate = 0;
};

struct SpinLottoTable : ListTable<SpinLottoEntity>
{
    void GetDatabase() override;
};

struct OnlineMisstionData
{
    int Day = 0;
    int Minute = 0;
};

/// A lotto mission.
struct AchievementLottoEntity
{
    /// The count to reach for that milestone; minutes for the `Online` mission.
    int Target(int index) const;

    LottoMissionType Type{};
    std::vector<std::variant<int, OnlineMisstionData>> Milestone;
    std::vector<int> Ticket;
};

struct AchievementLottoTable : KeyedTable<LottoMissionType, AchievementLottoEntity>
{
    void GetDatabase() override;

    const AchievementLottoEntity* Online = nullptr;
};

/// A day of the lotto's check-in, counted from 1.
struct DailyEntity
{
    int Day = 0;
    LootList Rewards;
};

struct DailyLottoTable : KeyedTable<int, DailyEntity>
{
    void GetDatabase() override;
};

struct MerchantLottoEntity
{
    int Limit = 0;
    LootList Rewards;
    std::string Product;
};

struct MerchantLottoTable : ListTable<MerchantLottoEntity>
{
    void GetDatabase() override;
};

/// A mission of the rookie event. The lists go by day.
struct RookieMissionEntity
{
    RookieMissionType Type{};
    /// -1 on a day without the mission. Some kinds pack two numbers as a * 10000 + b.
    std::vector<std::int64_t> Target;
    std::vector<int> Point;
    std::vector<int> Diamond;
};

struct RookieMissionTable : KeyedTable<RookieMissionType, RookieMissionEntity>
{
    void GetDatabase() override;
};

struct RookieRewardEntity
{
    int Point = 0;
    LootList Rewards;
};

struct RookieRewardTable : ListTable<RookieRewardEntity>
{
    void GetDatabase() override;
};

struct LeaderBoardEntity
{
    LootList Rewards;
};

/// The rewards of the first three places, then those of everyone else.
struct LeaderBoardTable : ListTable<LeaderBoardEntity>
{
    void GetDatabase() override;
};

/// What completes a step of a side map's pass.
struct CompleteEventData
{
    /// Reads "Unlock;Egg", "Upgrade;Egg;10" or "AllUpgrade;50".
    static CompleteEventData Parse(std::string_view cell);

    EventCompleteType Type{};
    DishType Dish{};
    int Level = 0;
};

struct UniverseEntity
{
    int Id = 0;
    CompleteEventData Complete;
    Vorn::Loot::LootData Normal;
    Vorn::Loot::LootData Premium;
};

/// The pass of a side map. Serves both maps, each through a load of its own.
class UniverseTable : public KeyedTable<int, UniverseEntity>
{
public:
    void GetDatabase() override;
    void GetDatabaseFarm();
    void GetDatabaseMoon();

    /// The ids of the steps with that kind of condition.
    std::vector<int> GetTypes(EventCompleteType type) const { return types.Get(type); }

    /// The last step that asks for every station to be raised.
    const UniverseEntity* All = nullptr;

private:
    template <class Row>
    void Load();

    OrderedMap<EventCompleteType, std::vector<int>> types;
};
