/*
 * Parses table cells into typed rewards. The first field picks the type, which decides how the
 * next ones are read: usually a kind or an id, then an amount.
 */
#include "core/loot/LootData.h"

#include "platform/Cell.h"

namespace
{
template <class Record>
Record ReadTyped(const CellFields& fields)
{
    // The enum is taken from the record's own Type member, so one template serves currencies,
    // chests and keys.
    return {fields.Enum<decltype(Record::Type)>(1), fields.Number(2)};
}

EquipmentData ReadEquipment(const CellFields& fields)
{
    // A whole number names one item, while a word such as Epic stands for a random item of that
    // rarity.
    if (const std::optional<int> id = fields.TryInt(1))
        return {*id, fields.Number(2)};
    return {EquipmentData::RandomId, fields.Number(2), fields.Enum<Rarity>(1)};
}
} // namespace

namespace Vorn::Loot
{
LootData LootData::Parse(std::string_view cell)
{
    const CellFields fields(cell);
    LootData unknown;
    unknown.Type = fields.Enum<LootType>(0);
    switch (unknown.Type)
    {
    case LootType::Currency:
        return ReadTyped<CurrencyData>(fields);
    case LootType::Chest:
        return ReadTyped<ChestData>(fields);
    case LootType::Equipment:
        return ReadEquipment(fields);
    case LootType::Special:
        return SpecialRwData(fields.Int(1), fields.Number(2));
    case LootType::Key:
        return ReadTyped<KeyData>(fields);
    }
    // A type without a case keeps its Type but has no payload read.
    return unknown;
}

LootData LootData::Clone() const
{
    LootData clone = *this;
    if (Data)
        clone.Data = Data->Clone();
    return clone;
}

bool LootData::Same(const LootData& other) const
{
    // Two rewards without a payload do not count as the same, even if their types match.
    return Type == other.Type && Data && other.Data && Data->Same(*other.Data);
}
} // namespace Vorn::Loot

OwnData OwnData::Parse(std::string_view cell)
{
    if (cell.empty())
        return {};
    const CellFields fields(cell);
    OwnData own{fields.Enum<OwnType>(0), {}};
    if (own.Type == OwnType::Currency)
        own.Data = ReadTyped<CurrencyData>(fields);
    else if (own.Type == OwnType::Ads && fields.Has(1))
        own.Data = fields.Int(1);
    return own;
}
