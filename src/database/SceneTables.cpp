/*
 * Loads the tables of visitors, chat lines and outside movers, each keyed by its type, so a type
 * with two rows stops the load.
 */
#include "database/SceneTables.h"

#include "core/math/Helper.h"
#include "database/Loading.h"

using namespace Loading;

void VipTable::GetDatabase()
{
    Fill<DB_Vip>(Dictionary, &VipEntity::Type, [](const auto& row) {
        // Filled by position: the values must keep the member order of `VipEntity`.
        return VipEntity{CellEnum<TypeVip>(row.Type),          row.Spawn, row.Destroy,
                         CellEnum<CurrencyType>(row.Currency), row.Zone,  row.Level};
    });
}

void ChatTable::GetDatabase()
{
    Fill<DB_Chat>(Dictionary, &ChatEntity::Type, [](const auto& row) {
        // Turns separate chances into running sums: 0.5, 0.3, 0.2 become 0.5, 0.8, 1.
        return ChatEntity{CellEnum<ChatType>(row.Type), Helper::RateNormalized(row.Ratio)};
    });
}

void OutSideTable::GetDatabase()
{
    Fill<DB_OutSide>(Dictionary, &OutSideEntity::Type, [](const auto& row) {
        return OutSideEntity{CellEnum<OutSideType>(row.Type), row.Speed};
    });
}
