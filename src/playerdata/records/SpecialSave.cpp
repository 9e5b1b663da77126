/*
 * Keeps the cards and slots in step with the tables and turns rewards into cards and stars. Fix
 * gives each special a card and each slot an entry, then KeepInBounds drops or corrects what the
 * tables do not know. ReciveReward changes a card, saves, and only then tells listeners and
 * uploads.
 */
#include "playerdata/records/SpecialSave.h"

#include "core/app/DataManager.h"
#include "core/events/EventBus.h"
#include "database/DatabaseManager.h"
#include "playerdata/cloud/CloudSaveManager.h"

void SpecialSave::Fix()
{
    for (const int id : DataManager::Base->Special.Dictionary.Keys())
        Dictionary.Add(
            id, std::make_shared<HumanSave>(HumanSave{.Identity = fmt::format("Special_{}", id), .Special = id}));
    for (int slot = 0; slot < SlotCount; ++slot)
        Rend.Add(slot, HumanSave::NoSpecial);
    KeepInBounds();
}

// A card or a slot that names a special the tables lack, or a star beyond the last, has no looks or bonus to find.
void SpecialSave::KeepInBounds()
{
    const auto& specials = DataManager::Base->Special.Dictionary;
    KeepKnown(Dictionary, specials);
    for (const int id : Dictionary.Keys())
    {
        HumanSave& card = *Dictionary.At(id);
        card.Special = id;
        // ReciveReward lifts a card that is not owned to level 0, and a special goes no higher.
        card.Level = std::clamp(card.Level, -1, 0);
        card.Count = std::clamp(card.Count, 0, MostCards);
        // The upper end is the number of entries, not the last index: with 5 entries a star may be
        // 0 to 5.
        card.Star = std::clamp(card.Star, 0, static_cast<int>(specials.At(id).Star.size()));
    }
    for (const int slot : Rend.Keys())
        if (slot < 0 || slot >= SlotCount)
            Rend.Remove(slot);
    for (auto& [slot, id] : Rend)
        if (!specials.Contains(id))
            id = HumanSave::NoSpecial;
}

void SpecialSave::ReciveReward(const SpecialRwData& reward)
{
    const int id = reward.Id;
    HumanSave& card = *Dictionary.At(id);
    if (!card.IsOwned())
        card.SetLevel(0);
    card.IncreaseCount(static_cast<int>(reward.Value));

    const Rarity rarity = DataManager::Base->Special.Dictionary.At(id).Rarity;
    const std::vector<int>& costs = DataManager::Base->Rarity.Dictionary.At(rarity).CardSpecial;
    // A star past the end of the costs has no price, so cards then just pile up. With costs {2,
    // 4}, star 1 and 5 cards, 4 are paid, 1 is left and the star becomes 2.
    if (static_cast<std::size_t>(card.Star) < costs.size() && card.Count >= costs[card.Star])
    {
        // Paid before the star rises, because the star is the index of the price.
        card.DecreaseCount(costs[card.Star]);
        card.UpStar();
        PostEvent(EventID::UpStarSpecial, id);
    }
    Save();
    PostEvent(EventID::ReciveSpecial, id);
    AppManager::Cloud->PostUserData();
}

int SpecialSave::FindBlank() const
{
    for (const auto& [slot, id] : Rend)
        if (id == HumanSave::NoSpecial)
            return slot;
    return -1;
}

std::vector<int> SpecialSave::Equipped() const
{
    std::vector<int> ids = Rend.Values();
    std::erase(ids, HumanSave::NoSpecial);
    return ids;
}
