#pragma once

#include "core/types/FloorTypes.h"
#include "core/types/RewardTypes.h"
#include "database/DataTable.h"

struct VipEntity
{
    TypeVip Type{};
    /// Seconds until it comes, and that it stays.
    std::int64_t Spawn = 0;
    std::int64_t Destroy = 0;
    CurrencyType Currency{};
    /// The first level it visits.
    int Zone = 0;
    int Level = 0;
};

struct VipTable : KeyedTable<TypeVip, VipEntity>
{
    void GetDatabase() override;
};

struct ChatEntity
{
    ChatType Type{};
    /// Running sums of the chances of each line.
    std::vector<float> Ratio;
};

struct ChatTable : KeyedTable<ChatType, ChatEntity>
{
    void GetDatabase() override;
};

struct OutSideEntity
{
    OutSideType Type{};
    float Speed = 0;
};

struct OutSideTable : KeyedTable<OutSideType, OutSideEntity>
{
    void GetDatabase() override;
};
