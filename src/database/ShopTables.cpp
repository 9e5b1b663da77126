/*
 * Fills the shop's tables by turning each content row into one entity. Packages and offers go into
 * a dictionary keyed by the entity's own `Type`, and their reward cell is parsed into a loot list.
 * Gems and boosts go into a plain list without a key.
 */
#include "database/ShopTables.h"

#include "database/Loading.h"

using namespace Loading;

void PackageTable::GetDatabase()
{
    Fill<DB_Package>(Dictionary, &PackageEntity::Type, [](const auto& row) {
        return PackageEntity{CellEnum<PackageType>(row.Type), row.Sale,    row.Limit,
                             ParseRewards(row.Reward),        row.Product, row.CountDown};
    });
}

void OfferTable::GetDatabase()
{
    Fill<DB_Offer>(Dictionary, &OfferEntity::Type, [](const auto& row) {
        return OfferEntity{CellEnum<OfferType>(row.Type), row.Sale, row.Limit, ParseRewards(row.Reward), row.Product};
    });
}

void GemTable::GetDatabase()
{
    Fill<DB_Gem>(List, [](const auto& row) { return GemEntity{row.Quantity, row.Product}; });
}

void BoostTable::GetDatabase()
{
    Fill<DB_Boost>(List, [](const auto& row) { return BoostEntity{row.Value, row.Time, row.Price}; });
}
