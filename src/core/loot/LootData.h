#pragma once

#include "core/loot/Payloads.h"
#include "core/types/ShopTypes.h"

namespace Vorn::Loot
{
/// A reward of any kind. A copy shares the payload; a `Clone` has its own.
struct LootData
{
    LootData() = default;
    /// `LootData(CurrencyData(CurrencyType::Diamond, 50))`
    template <std::derived_from<ILootData> Record>
    LootData(const Record& payload) : Type(Record::Kind), Data(std::make_shared<Record>(payload))
    {
    }
    /// Reads a table cell such as "Currency;Diamond;50" or "Equipment;Rare;3". Throws a `RowError`.
    static LootData Parse(std::string_view cell);

    LootData Clone() const;
    bool Same(const LootData& other) const;

    /// The payload, or null when it is of another kind.
    template <class Record>
    Record* As() const
    {
        return dynamic_cast<Record*>(Data.get());
    }

    LootType Type{};
    /// Absent when `Type` is no kind of reward.
    std::shared_ptr<ILootData> Data;
};
} // namespace Vorn::Loot

using LootList = std::vector<Vorn::Loot::LootData>;

/// The price of a chest.
struct OwnData
{
    /// Reads "", "Currency;Diamond;300" or "Ads;seconds". Throws a `RowError`.
    static OwnData Parse(std::string_view cell);

    /// Null unless the chest costs a currency.
    const CurrencyData* Price() const { return std::get_if<CurrencyData>(&Data); }
    /// The wait between two free openings; 0 unless the chest is opened for ads.
    int Seconds() const { return std::holds_alternative<int>(Data) ? std::get<int>(Data) : 0; }

    OwnType Type{};
    std::variant<std::monostate, CurrencyData, int> Data;
};
