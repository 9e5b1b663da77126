/*
 * Sorts rewards by payload kind, credits each to its save record and starts the show that belongs
 * to it. A list is merged first, goes through the single-reward path and is announced by kind at
 * the end. The panel is separate: `Show` lists rewards without granting them, and `Continue`
 * empties and closes it.
 */
#include "progression/rewards/UILoot.h"

#include "core/base/Utils.h"
#include "core/events/Channels.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "events/hub/UIIconEvent.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/hud/UIMainGame.h"
#include "progression/rewards/UIFixMain.h"
#include "shop/chests/UIUnlockChest.h"
#include "shop/collection/UIInforEquipment.h"
#include "specials/cards/UIOpenSpecial.h"

namespace
{
void GrantCurrency(const CurrencyData& currency)
{
    const bool ofEvent = currency.Type == CurrencyType::Ticket || currency.Type == CurrencyType::Point;
    // Tickets and points fly to the event icon; a null end lets the bar choose the counter for the
    // rest.
    MainGameScene::S()->Fix->Loot(currency, nullptr,
                                  ofEvent ? MainGameScene::S()->Main->IconEvent->TranIcon() : nullptr);
}

void GrantChests(const ChestData& chests)
{
    DataManager::Save->Chest()->ReciveReward(chests);
    MainGameScene::S()->Show<UIUnlockChest>(chests);
}

// Taken by value, since a random reward is replaced below by the piece drawn for it.
void GrantEquipment(EquipmentData cards, bool showPopup)
{
    CollectionSave* collection = DataManager::Save->Collection();
    if (cards.IsRandom())
    {
        // One piece is drawn now; the popup draws the others, one at a time.
        if (cards.Value > 1)
            collection->ReciveReward(cards.Rarity, cards.Value - 1);
        // Three random pieces leave two stored by rarity above and one drawn here, so from this
        // point `cards` names a real piece.
        cards = {DataManager::Base->Equipment.GetRandom(cards.Rarity), 1};
    }
    const bool added = collection->ReciveReward(cards);
    if (showPopup)
        MainGameScene::S()->Show<UIInforEquipment>(EquipmentInfo{.id = cards.Id, .isLoot = true, .isSuccess = added});
}

void GrantSpecial(const SpecialRwData& cards, bool showReveal)
{
    // Credited before the record is read, so the reveal shows the count with the new cards in it.
    DataManager::Save->Special()->ReciveReward(cards);
    if (showReveal)
    {
        const HumanSave& card = *DataManager::Save->Special()->Dictionary.At(cards.Id);
        // The top star equals the number of star costs: with four costs, a character at star 4 has
        // none left to pay.
        const bool atTop = card.Star >= std::ssize(Specials::StarCosts(cards.Id));
        OpenSpecial{.Max = atTop, .Id = cards.Id, .Count = card.Count, .Star = card.Star}.Reveal();
    }
}

void GrantKeys(const KeyData& keys)
{
    DataManager::Save->User()->IncreaseKey(keys);
    DataManager::Save->User()->Save();
}
} // namespace

namespace Vorn::Loot
{
// Raises no `evtLootReward`; that is left to the list overload, even for a list of one.
void UILoot::Loot(const LootData& reward, bool isEquip, bool isSpecial)
{
    if (const auto* currency = reward.As<CurrencyData>())
        GrantCurrency(*currency);
    else if (const auto* chests = reward.As<ChestData>())
        GrantChests(*chests);
    else if (const auto* equipment = reward.As<EquipmentData>())
        GrantEquipment(*equipment, isEquip);
    else if (const auto* special = reward.As<SpecialRwData>())
        GrantSpecial(*special, isSpecial);
    else if (const auto* keys = reward.As<KeyData>())
        GrantKeys(*keys);
}

void UILoot::Loot(const LootList& rewards, bool isEquip, bool isSpecial)
{
    std::vector<LootType> kinds;
    for (const LootData& reward : Utils::Merge(rewards))
    {
        Loot(reward, isEquip, isSpecial);
        // Merged rewards can still share a kind, and listeners should hear of it once.
        if (std::ranges::count(kinds, reward.Type) == 0)
            kinds.push_back(reward.Type);
    }
    // Raised after the whole list is granted, so a listener finds the later rewards credited as
    // well.
    for (const LootType kind : kinds)
        Channels::S()->evtLootReward.Raise(kind);
}

void UILoot::Show(const LootList& rewards)
{
    // Adds to the cells already there, so a second call before `Continue` extends the list.
    for (const LootData& reward : rewards)
        cells.Add(reward, lootContent);
    content->SetActive(true);
}

void UILoot::Continue()
{
    cells.Clear();
    content->SetActive(false);
}

void UILoot::Bind(Binder& binder)
{
    BIND(content);
    BIND(lootContent);
    cells.Bind(binder);
    BIND_ACTION(Continue);
}

REGISTER_COMPONENT(UILoot);
} // namespace Vorn::Loot
