/*
 * Puts chest openings on screen: one view rolls a chest and reveals its cards, another plays a
 * fixed loot list through the same reveal. Both pass their rewards to Begin in the base class,
 * which plans and grants them and then calls back ClearReward, ShowReward and Rest as taps and
 * clips go by. A bought chest is entered in the chest record before its screen shows, and Reward
 * calls OpenReward for it once the cards are granted.
 */
#include "shop/chests/UIChest.h"

#include "core/app/DataliveManager.h"
#include "core/base/Utils.h"
#include "core/config/Constant.h"
#include "core/events/Channels.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/chests/ChestRoll.h"
#include "shop/collection/EquipmentPiece.h"
#include "shop/collection/UIInforEquipment.h"
#include "shop/store/UIShop.h"

REGISTER_COMPONENT(UIChestReward);
REGISTER_COMPONENT(UIChest);
REGISTER_COMPONENT(UILootOpen);

void UIChestReward::Bind(Binder& binder)
{
    BIND(imgFrame);
    BIND(imgIcon);
    BIND_OPTIONAL(txtName);
    BIND_OPTIONAL(glow);
}

void UIChestReward::Set(const Vorn::Loot::LootData& card)
{
    // Loot of any other kind matches neither branch and leaves the widget as it was.
    if (const auto* special = card.As<SpecialRwData>())
        Set(LoadSprite("Special", special->Id), Specials::RarityOf(special->Id), Specials::Name(special->Id));
    else if (const auto* equipment = card.As<EquipmentData>())
    {
        const EquipmentPiece piece(equipment->Id);
        Set(piece.Picture(), piece.entity->Rarity, piece.Name());
    }
}

void UIChestReward::Set(Sprite picture, Rarity rarity, std::string name)
{
    imgIcon->sprite = picture;
    imgFrame->sprite = LoadSprite("MiniFrameEquipment", rarity);
    if (txtName)
        txtName->SetText(std::move(name));
    // Only the hue follows the rarity; each light keeps the alpha that it had.
    for (Graphic* light : glow)
        light->color = Constant::Rarity2Color.At(rarity).WithAlpha(light->color.a);
}

void UIChest::OpenBought(ChestType type, Callback callback)
{
    DataManager::Save->Chest()->ReciveReward({type, 1});
    MainGameScene::S()->Hide<UIShop>();
    MainGameScene::S()->Show<UIChest>(Opening{type, std::move(callback)});
}

void UIChest::Bind(Binder& binder)
{
    UIChestOpening::Bind(binder);
    BIND(uIReward);
    BIND(miniPos);
    BIND(rewardPrb);
}

void UIChest::Show(const Payload& payload)
{
    UIView::Show(payload);
    MainGameScene::S()->Hide<UIInforEquipment>();
    opening = payload.Get<Opening>();
    anim->SetSkin(Constant::ChestType2Skin.At(opening.type));
    // The small cards pile up, one for each reveal, so those of the last opening go back to the
    // pool first. The exchange leaves the list empty before the first one is despawned.
    for (PooledRef<UIChestReward>& card : std::exchange(miniList, {}))
        card.Despawn();
    Reward();
    Count();
}

void UIChest::Reward()
{
    LootList cards = ChestRoll(opening.type).rewards;
    // The swap must come before Begin, so that the plan, the grant and the reveal all see the same
    // card. It needs a roll of at least one card.
    if (Tutorial::Init(Tut::SpecialCard))
        cards.back() = SpecialRwData(DataManager::Live->GameConfig.IdTutorialSpecial, 1);
    Tutorial::Next(Tut::SpecialCard, 1);

    Begin(cards);
    DataManager::Save->Chest()->OpenReward(opening.type);
    DataManager::Save->Chest()->Save();
}

void UIChest::Count() const
{
    if (opening.type == ChestType::Season)
        DataManager::Save->Rookie()->Tracking(RookieMissionType::OpenSeasonChest, 1);
    else if (opening.type == ChestType::Silver)
        AppManager::Analytics->OnOpenSilverChest();
    else if (opening.type == ChestType::Golden)
    {
        AppManager::Analytics->OnOpenGoldenChest();
        DataManager::Save->Rookie()->Tracking(RookieMissionType::OpenGoldenChest, 1);
    }
}

void UIChest::ClearReward()
{
    uIReward->SetActive(false);
}

void UIChest::ShowReward(const Vorn::Loot::LootData& reward)
{
    uIReward->Set(reward);
    uIReward->SetActive(true);
    miniList.emplace_back(ObjectPool::Spawn(rewardPrb, miniPos))->Set(reward);
}

std::string_view UIChest::Rest()
{
    // The base calls this after the last card too, so the large card goes at the end of each clip
    // while its small copy stays in the row.
    ClearReward();
    return "AAA_Idle";
}

void UIChest::Hide()
{
    // Hide on a closed screen must stop here, because the callback below has been taken out and
    // replaced with null.
    if (!IsShown())
        return;
    UIChestOpening::Hide();
    Channels::S()->evtOpenChestSuccess.Raise(opening.type);
    // The callback is taken out before it runs, so if it opens another chest, the new callback is
    // not wiped.
    std::exchange(opening.callback, nullptr)();
    Tutorial::Init(Tut::SpecialScreen);
}

void UILootOpen::Bind(Binder& binder)
{
    UIChestOpening::Bind(binder);
    BIND(fxOpen);
    BIND(lootContent);
    cells.Bind(binder);
}

void UILootOpen::Show(const Payload& payload)
{
    UIView::Show(payload);
    Begin(Utils::Extract(payload.Get<LootList>()));
}

void UILootOpen::ClearReward()
{
    // Runs from Begin as well, before any reward of this list has been shown. Rest does not clear
    // here, so a reward stays in view until the next tap.
    cells.Clear();
    fx.Despawn();
}

void UILootOpen::ShowReward(const Vorn::Loot::LootData& reward)
{
    fx = ObjectPool::Spawn(fxOpen, lootContent);
    cells.Add(reward, lootContent);
}
