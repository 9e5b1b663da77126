#pragma once

#include "core/types/RewardTypes.h"
#include "platform/Json.h"

#include <memory>

namespace Vorn::Loot
{
/// An amount of one kind of reward.
struct ILootData
{
    virtual ~ILootData() = default;

    virtual std::shared_ptr<ILootData> Clone() const = 0;
    /// Whether the two name the same thing, and so may be added.
    virtual bool Same(const ILootData& other) const = 0;
    void Add(const ILootData& other) { Value += other.Value; }

    double Value = 0;
};

/// Makes a payload of a record that has a `Kind` and an `Identity()`.
template <class Record>
struct Payload : ILootData
{
    Payload() = default;
    explicit Payload(double value) { Value = value; }

    std::shared_ptr<ILootData> Clone() const override { return std::make_shared<Record>(Self()); }
    bool Same(const ILootData& other) const override
    {
        const auto* record = dynamic_cast<const Record*>(&other);
        return record && record->Identity() == Self().Identity();
    }

private:
    const Record& Self() const { return static_cast<const Record&>(*this); }
};
} // namespace Vorn::Loot

/// An amount of a currency: a reward, a price or a tip.
struct CurrencyData : Vorn::Loot::Payload<CurrencyData>
{
    static constexpr LootType Kind = LootType::Currency;

    CurrencyData() = default;
    CurrencyData(CurrencyType type, double value) : Payload(value), Type(type) {}
    CurrencyType Identity() const { return Type; }

    CurrencyType Type{};

    JSON_MEMBERS(Type, Value);
};

/// A number of chests.
struct ChestData : Vorn::Loot::Payload<ChestData>
{
    static constexpr LootType Kind = LootType::Chest;

    ChestData() = default;
    ChestData(ChestType type, double value) : Payload(value), Type(type) {}
    ChestType Identity() const { return Type; }

    ChestType Type{};

    JSON_MEMBERS(Type, Value);
};

/// A number of chest keys.
struct KeyData : Vorn::Loot::Payload<KeyData>
{
    static constexpr LootType Kind = LootType::Key;

    KeyData() = default;
    KeyData(KeyType type, double value) : Payload(value), Type(type) {}
    KeyType Identity() const { return Type; }

    KeyType Type{};

    JSON_MEMBERS(Type, Value);
};

/// Cards of a special character.
struct SpecialRwData : Vorn::Loot::Payload<SpecialRwData>
{
    static constexpr LootType Kind = LootType::Special;

    SpecialRwData() = default;
    SpecialRwData(int id, double value) : Payload(value), Id(id) {}
    int Identity() const { return Id; }

    int Id{};

    JSON_MEMBERS(Id, Value);
};

/// Cards of one piece of equipment, or of random pieces of a rarity.
struct EquipmentData : Vorn::Loot::Payload<EquipmentData>
{
    static constexpr LootType Kind = LootType::Equipment;
    static constexpr int RandomId = -1;

    EquipmentData() = default;
    EquipmentData(int id, double value, ::Rarity rarity = {}) : Payload(value), Id(id), Rarity(rarity) {}
    bool IsRandom() const { return Id == RandomId; }
    std::pair<int, ::Rarity> Identity() const { return {Id, IsRandom() ? Rarity : ::Rarity{}}; }

    int Id{};
    ::Rarity Rarity{};

    JSON_MEMBERS(Id, Value, Rarity);
};
