/*
 * Pins down how reward cells are read, compared, copied and priced. A cell is text split by
 * semicolons into a kind, a detail and an amount, and parsing turns it into a LootData whose
 * payload depends on the kind. Same then decides whether two rewards may be added together.
 */
#include "core/loot/LootData.h"

#include "platform/Cell.h"

#include <gtest/gtest.h>

using Vorn::Loot::LootData;

TEST(LootData, ReadsEveryKindOfCell)
{
    // Amounts may have a thousands comma or an exponent, and fields after the third are ignored.
    // Money always yields coins here, whatever its second field says; a kind may be given by
    // number; Paper comes out as Wooden; and a rarity in place of an id leaves the id at -1.
    const std::pair<const char*, LootData> cases[] = {
        {"Currency;Diamond;1,500;ignored", CurrencyData(CurrencyType::Diamond, 1500)},
        {"Money;diamond;2e3", CurrencyData(CurrencyType::Coin, 2000)},
        {"1;Golden;1", ChestData(ChestType::Golden, 1)},
        {"Chest;Paper;1", ChestData(ChestType::Wooden, 1)},
        {"Equipment;3;5", EquipmentData(3, 5)},
        {"Equipment;Epic;2", EquipmentData(-1, 2, Rarity::Epic)},
        {"Special;5;2", SpecialRwData(5, 2)},
        {"Key;Season;2", KeyData(KeyType::Season, 2)},
    };
    for (const auto& [cell, expected] : cases)
    {
        const LootData reward = LootData::Parse(cell);
        EXPECT_TRUE(reward.Same(expected)) << cell;
        EXPECT_EQ(reward.Data->Value, expected.Data->Value) << cell;
    }
    for (const char* cell : {"", "Currency;Coin", "Currency;Coin;many", "Special;Odda;1"})
        EXPECT_THROW(LootData::Parse(cell), RowError) << cell;
}

TEST(LootData, TellsApartWhatMayNotBeAdded)
{
    const char* cells[] = {"Equipment;Rare;1", "Equipment;Epic;1", "Equipment;7;1", "Special;7;1",
                           "Chest;Silver;1",   "Key;Silver;1",     "Key;Golden;1"};
    for (const char* a : cells)
    {
        // The entries are compared as pointers, so a == b holds only when an entry meets itself.
        for (const char* b : cells)
            EXPECT_EQ(LootData::Parse(a).Same(LootData::Parse(b)), a == b) << a << " and " << b;
    }
    // Once the id is fixed, neither rarity nor amount keeps two pieces apart.
    EXPECT_TRUE(EquipmentData(7, 1, Rarity::Rare).Same(EquipmentData(7, 3)));
}

TEST(LootData, ACloneLeavesTheOriginalAlone)
{
    const LootData original = CurrencyData(CurrencyType::Coin, 100);
    const LootData clone = original.Clone();
    clone.Data->Add(*original.Data);

    EXPECT_EQ(clone.As<CurrencyData>()->Value, 200);
    EXPECT_EQ(original.Data->Value, 100);
}

TEST(LootData, AnUnknownKindHasNoPayloadAndDoesNoHarm)
{
    const LootData unknown = LootData::Parse("9;Coin;1");

    EXPECT_FALSE(unknown.Clone().Data);
    // Without a payload there is nothing to compare, so such a reward does not even match itself.
    EXPECT_FALSE(unknown.Same(unknown));
}

TEST(OwnData, ReadsAPriceAWaitOrNothing)
{
    EXPECT_EQ(OwnData::Parse("Currency;Diamond;300").Price()->Value, 300);
    EXPECT_EQ(OwnData::Parse("Ads;60").Seconds(), 60);
    EXPECT_EQ(OwnData::Parse("Ads").Seconds(), 0);
    EXPECT_FALSE(OwnData::Parse("").Price());
}
