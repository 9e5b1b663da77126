/*
 * Draws one payload per cell, choosing the picture by the payload's type, rarity or id and writing
 * its value as the amount. Variants run the plain drawing first and then replace parts of it, or
 * override a single step of it. Cells come from a pool and may be set again for another reward, so
 * whatever a variant changes must be set anew on each `Set`. Equipment and special cells also keep
 * a copy of the payload for a later tap.
 */
#include "progression/rewards/UIItems.h"

#include "core/app/DataManager.h"
#include "core/base/Utils.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/collection/UIInforEquipment.h"
#include "specials/cards/UIIntroduceSpecial.h"

using Vorn::Loot::ILootData;

namespace
{
constexpr double mostTicketsPictured = 3;

template <class Record>
const Record& As(const ILootData& data)
{
    // The cast is to a reference, so a payload of the wrong kind throws `std::bad_cast` instead of
    // giving null.
    return dynamic_cast<const Record&>(data);
}

bool IsTicket(const ILootData& data)
{
    return As<CurrencyData>(data).Type == CurrencyType::Ticket;
}
} // namespace

void UIItemCurrency::Set(const ILootData& data)
{
    imgIcon->sprite = LoadSprite("Currency", Utils::GetCurrency(As<CurrencyData>(data).Type));
    ShowAmount(data.Value);
}

void UIItemCurrencyDaily::Set(const ILootData& data)
{
    UIItemCurrency::Set(data);
    // Only the picture is limited: 7 tickets show picture 3 and still read 7, while 0 takes
    // picture 1. The cast drops fractions, so 2.5 takes picture 2.
    if (IsTicket(data))
        imgIcon->sprite = LoadSprite("Ticket", static_cast<int>(std::clamp(data.Value, 1.0, mostTicketsPictured)));
}

void UIItemCurrencyOfferLotto::Set(const ILootData& data)
{
    UIItemCurrency::Set(data);
    if (IsTicket(data))
        imgIcon->sprite = LoadSprite("Ticket", 1);
    // Both cases set a scale, because a reused cell would otherwise keep the size of its previous
    // reward.
    const float scale = IsTicket(data) ? 1.25f : 0.8f;
    imgIcon->GetNode()->SetScale({scale, scale});
}

void UIItemChest::Set(const ILootData& data)
{
    imgIcon->sprite = LoadSprite("IconChest", As<ChestData>(data).Type);
    ShowAmount(data.Value);
}

void UIItemKey::Set(const ILootData& data)
{
    imgIcon->sprite = LoadSprite("ChestKey", As<KeyData>(data).Type);
    ShowAmount(data.Value);
}

void UIItemEquipmentRandom::Set(const ILootData& data)
{
    imgIcon->sprite = LoadSprite("RandomEquipment", As<EquipmentData>(data).Rarity);
    ShowAmount(data.Value);
}

void UIItemEquipment::Set(const ILootData& data)
{
    // A copy, so that the rarity can be filled in below and `OnClick` can read the piece after the
    // payload is gone.
    item = As<EquipmentData>(data);
    if (item.IsRandom())
        UIItemEquipmentRandom::Set(item);
    else
    {
        // A given piece takes its rarity from the database, whatever the payload says; a random
        // one keeps the payload's, having no piece to look up.
        item.Rarity = DataManager::Base->Equipment.Dictionary.At(item.Id).Rarity;
        imgIcon->sprite = LoadSprite("Equipment", item.Id);
        ShowAmount(item.Value);
    }
    ShowRarity(item.Rarity, rarity2color);
}

void UIItemEquipment::OnClick()
{
    // A piece still to be drawn has no details to open.
    if (item.IsRandom())
        return;
    MainGameScene::S()->Show<UIInforEquipment>(
        EquipmentInfo{.id = item.Id, .isSuccess = true, .sort = EquipmentInfo::preview});
}

void UIItemEquipment::Bind(Binder& binder)
{
    UIItem::Bind(binder);
    BIND(rarity2color);
    BIND_ACTION(OnClick);
}

void UIItemSpecial::Set(const ILootData& data)
{
    item = As<SpecialRwData>(data);
    // Virtual, so the animated cell swaps in its figure while the rest of the drawing stays
    // shared.
    ShowCharacter(item.Id);
    ShowRarity(DataManager::Base->Special.Dictionary.At(item.Id).Rarity, rarity2color);
    ShowAmount(item.Value);
}

void UIItemSpecial::ShowCharacter(int id)
{
    imgIcon->sprite = LoadSprite("Special", id);
}

void UIItemSpecial::OnClick()
{
    // Read at the tap rather than in `Set`, so the popup shows the star the player has by then.
    const int star = DataManager::Save->Special()->Dictionary.At(item.Id)->Star;
    MainGameScene::S()->Show<UIIntroduceSpecial>(IntroduceSpecial{.id = item.Id, .star = star, .isShowOnly = true});
}

void UIItemSpecial::Bind(Binder& binder)
{
    UIItem::Bind(binder);
    BIND(rarity2color);
    BIND_ACTION(OnClick);
}

void UIItemSpecialAnim::ShowCharacter(int id)
{
    // A reused cell still holds the figure of its last character, which must go before the next
    // one takes its place.
    special.Despawn();
    special = PoolManager::Spawn(ResourceManager::S()->LoadGraphic(fmt::format("Special/{}", id)), posSpecial);
}

void UIItemSpecialAnim::Bind(Binder& binder)
{
    UIItemSpecial::Bind(binder);
    BIND(posSpecial);
}

REGISTER_COMPONENT(UIItemCurrency);
REGISTER_COMPONENT(UIItemCurrencyDaily);
REGISTER_COMPONENT(UIItemCurrencyOfferLotto);
// The farm cells inherit their drawing unchanged and differ in the empty amount prefix; they are
// registered separately so that templates can name them.
REGISTER_COMPONENT(UIItemCurrencyFarm);
REGISTER_COMPONENT(UIItemChest);
REGISTER_COMPONENT(UIItemChestFarm);
REGISTER_COMPONENT(UIItemKey);
REGISTER_COMPONENT(UIItemKeyFarm);
REGISTER_COMPONENT(UIItemEquipment);
REGISTER_COMPONENT(UIItemEquipmentRandom);
REGISTER_COMPONENT(UIItemEquipmentFarm);
REGISTER_COMPONENT(UIItemSpecial);
REGISTER_COMPONENT(UIItemSpecialAnim);
