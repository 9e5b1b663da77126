#pragma once

#include "core/loot/LootData.h"
#include "database/DataTable.h"

struct PackageEntity
{
    PackageType Type{};
    /// The discount shown, in percent.
    int Sale = 0;
    int Limit = 0;
    /// The closet pack's special and the piggy bank's amount are set here while the game runs.
    LootList Rewards;
    std::string Product;
    /// Seconds on offer; -1 for no end.
    std::int64_t CountDown = -1;
};

struct PackageTable : KeyedTable<PackageType, PackageEntity>
{
    void GetDatabase() override;
};

struct OfferEntity
{
    OfferType Type{};
    int Sale = 0;
    int Limit = 0;
    LootList Rewards;
    std::string Product;
};

struct OfferTable : KeyedTable<OfferType, OfferEntity>
{
    void GetDatabase() override;
};

/// A pack of diamonds.
struct GemEntity
{
    int Quantity = 0;
    std::string Product;
};

struct GemTable : ListTable<GemEntity>
{
    void GetDatabase() override;
};

/// A profit factor for `Time` seconds, bought with diamonds. The first row pays coins at once instead.
struct BoostEntity
{
    int Value = 0;
    int Time = 0;
    double Price = 0;
};

struct BoostTable : ListTable<BoostEntity>
{
    void GetDatabase() override;
};
