/*
 * Rolls a chest's cards while the object is constructed. `InitRate` readies the weights, then
 * `TryDraw` adds one card at a time or refuses, and each special drawn shifts weight to equipment
 * for the draws that follow. Golden and season chests end with `Guarantee`, which may replace a
 * card and so must come after the last draw.
 */
#include "shop/chests/ChestRoll.h"

#include "core/app/DataliveManager.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"

#include <numeric>

using Vorn::Loot::LootData;

namespace
{
constexpr int mostRedraws = 1000;

const GameConfig& Config()
{
    return DataManager::Live->GameConfig;
}

bool IsSpecial(const LootData& card)
{
    return card.Type == LootType::Special;
}
} // namespace

ChestRoll::ChestRoll(ChestType type)
    : type(type), chestEntity(DataManager::Base->Chest.Dictionary.At(type)), chestsSave(*DataManager::Save->Chest()),
      season(type == ChestType::Season ? chestsSave.GetSeason() : SeasonData()),
      specialsKnown(Tutorial::IsComplete(Tut::Season))
{
    DataManager::Base->Special.CheckOwen();
    InitRate();
    for (int card = 0; card < chestEntity.Amount; ++card)
        for (int redraws = 0; !TryDraw(); ++redraws)
            if (redraws == mostRedraws)
            {
                // Reached after 1001 refusals, `redraws` running from 0 to 1000: a common card
                // goes in whatever its cap, so that the loop ends and the chest gets its full
                // amount.
                DrawEquipment(Rarity::Common);
                break;
            }

    if (type == ChestType::Golden)
        HelpGolden();
    else if (type == ChestType::Season)
        HelpSeason();
}

void ChestRoll::InitRate()
{
    rateEquipment = chestEntity.Equipment;
    rateSpecial = chestEntity.Special;
    // The featured special's share comes out of that of the others.
    const float sum = std::accumulate(rateSpecial.begin(), rateSpecial.end(), 0.0f);
    // With specials of 6 and 4 and a season rate of 2, they become 4.8 and 3.2, and the featured
    // slot's 2 brings the total back to 10. A sum of zero would be divided by, so it is left
    // alone.
    if (specialsKnown && season.Exists() && sum > 0)
        for (float& weight : rateSpecial)
            weight = weight * (sum - season.Rate) / sum;
}

// Equipment weights come first, then specials, each in the order of `Rarity`, then the featured
// special. With 4 equipment and 3 special weights, slot 5 is a special of rarity 1 and slot 7 the
// featured one.
bool ChestRoll::TryDraw()
{
    std::vector<float> weights = rateEquipment;
    weights.insert(weights.end(), rateSpecial.begin(), rateSpecial.end());
    if (season.Exists())
        weights.push_back(season.Rate);
    const int slot = Helper::RandomIndexRate(Helper::RateNormalized(weights));

    const int specialSlot = slot - static_cast<int>(rateEquipment.size());
    if (specialSlot < 0)
    {
        const auto rarity = static_cast<Rarity>(slot);
        const int cap = DataManager::Base->Rarity.Dictionary.At(rarity).MaxEquipment;
        // A cap of -1 is no cap. A refusal adds no card and changes no weight; the constructor
        // simply draws again.
        if (cap != -1 && countRarity[rarity] >= cap)
            return false;
        DrawEquipment(rarity);
        return true;
    }
    if (!specialsKnown)
        return false;

    int id = season.Id;
    if (specialSlot < std::ssize(rateSpecial))
    {
        id = DataManager::Base->Special.GetRandomChest(type, static_cast<Rarity>(specialSlot));
        hasSpecial = true;
        hasSpecialSs |= id == season.Id;
    }
    rewards.emplace_back(SpecialRwData(id, 1));
    hasReward = true;
    DecreaseRate();
    return true;
}

void ChestRoll::DrawEquipment(Rarity rarity)
{
    const int drawn = DataManager::Base->Equipment.GetRandom(rarity);
    // Until that tutorial is complete, every piece of equipment in a wooden chest is the
    // tutorial's, though `countRarity` still counts the rarity drawn.
    const bool firstChest = type == ChestType::Wooden && !Tutorial::IsComplete(Tut::Collection);
    rewards.emplace_back(EquipmentData(firstChest ? Config().IdTutorialChest : drawn, 1));
    ++countRarity[rarity];
}

// Moves a share of each special weight to equipment, split evenly, so the total stays the same:
// with a share of 0.5, specials of 6 and 4 give up 5, and each of 5 equipment weights gains 1. The
// featured slot's rate is not touched.
void ChestRoll::DecreaseRate()
{
    const float share = type == ChestType::Season ? Config().DecreaseRateSeason : Config().DecreaseRateSpecial;
    float taken = 0;
    for (float& weight : rateSpecial)
    {
        taken += weight * share;
        weight -= weight * share;
    }
    for (float& weight : rateEquipment)
        weight += taken / static_cast<float>(rateEquipment.size());
}

// Returns the index of the first card that passes the test, or else puts a drawn one in place of a
// random card other than `kept`, where -1 spares none. The card put in bypasses the rarity caps
// and leaves the weights alone.
template <class Test, class Draw>
int ChestRoll::Guarantee(Test test, Draw draw, int kept)
{
    if (const auto found = std::ranges::find_if(rewards, test); found != rewards.end())
        return static_cast<int>(found - rewards.begin());

    const int count = static_cast<int>(rewards.size());
    // Nothing may be replaced in an empty chest, or where the only card is the kept one; the loop
    // below would then never end.
    if (count <= (kept >= 0 ? 1 : 0))
        return kept;
    int index = kept;
    while (index == kept)
        index = Random::Range(0, count);
    rewards[index] = draw();
    return index;
}

void ChestRoll::HelpGolden()
{
    const EquipmentTable& equipment = DataManager::Base->Equipment;
    const auto isPrize = [&](const LootData& card) {
        const auto* piece = card.As<EquipmentData>();
        return piece && equipment.Dictionary.At(piece->Id).Rarity == Config().RarityGolden;
    };

    int kept = -1;
    if (chestsSave.OpenEquipmentGoldren())
        kept = Guarantee(isPrize, [&] { return EquipmentData(equipment.GetRandom(Config().RarityGolden), 1); });
    // `kept` stops the special from replacing the prize that the step before made sure of.
    if (specialsKnown && chestsSave.OpenSpecialGoldren())
        Guarantee(
            IsSpecial, [] { return SpecialRwData(DataManager::Base->Special.GetRandom(Rarity::Common), 1); }, kept);
    if (hasSpecial)
        chestsSave.ResetSpecialGoldren();
}

void ChestRoll::HelpSeason()
{
    const auto anySpecial = [&] {
        return SpecialRwData(DataManager::Base->Special.GetRandomChest(type, Config().RaritySpecialRewardSeason), 1);
    };
    // The type is tested first, since the result of `As` is used without a null check.
    const auto isFeatured = [&](const LootData& card) {
        return IsSpecial(card) && card.As<SpecialRwData>()->Id == season.Id;
    };
    const auto featured = [&] {
        hasReward = true;
        return SpecialRwData(season.Id, 1);
    };

    // If the special found or put in here is already the featured one, the next step finds it and
    // replaces nothing.
    const int kept = chestsSave.OpenRewardSeason() ? Guarantee(IsSpecial, anySpecial) : -1;
    if (specialsKnown && chestsSave.OpenSpecialSeason() && season.Exists())
        Guarantee(isFeatured, featured, kept);
    if (hasReward)
        chestsSave.ResetRewardSeason();
    if (hasSpecialSs)
        chestsSave.ResetSpecialSeason();
}
