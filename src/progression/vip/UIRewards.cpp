/*
 * Shows a visitor's reward and pays it once. Show copies the visitor's data into the offer,
 * ButtonTake goes through a rewarded ad or straight to payment, and TakeSuccess closes the popup,
 * sends the visitor off and hands the copied currency to the loot. Thanks to the copy, payment
 * still works when the visitor has left during the ad.
 */
#include "progression/vip/UIRewards.h"

#include "core/app/GameManager.h"
#include "core/audio/AudioManager.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UICurrency.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/RewardedAd.h"
#include "progression/rewards/UILoot.h"
#include "progression/vip/Visitors.h"

void UIRewards::Init()
{
    UIView::Init();
    remote = DataManager::Save->RemoteConfig()->Configs.Get(RemoteConfigKey::Zephyrix);
}

void UIRewards::Show(const Payload& payload)
{
    UIView::Show(payload);
    vip = payload.Get<Vip*>();
    offer = vip->Data();
    avatar->sprite = LoadSprite("Vip", offer->Type);
    currency->Set(offer->Currency);
    titleTxt->SetTerm(fmt::format("Name_Vip/{}", offer->Type));
    contentTxt->SetTerm(fmt::format("Desc_Vip/{}", offer->Type));

    // At step 2 of either tutorial the ad node is hidden, and ButtonTake reads that node's state
    // to decide whether the reward is free.
    const bool teaching = Tutorial::Check(Tut::Zephyrix, 2) || Tutorial::Check(Tut::Miner, 2);
    objAds->SetActive(!teaching);
    if (teaching)
        Tutorial::PointOnScreen(objTake, LockType::Transparent);
    AppManager::Analytics->OnPopupVip(offer->Type);
}

void UIRewards::Hide()
{
    UIView::Hide();
    // A lingering patron leaves now only if her stay has run out; other visitors leave as soon as
    // the popup closes.
    if (Zephyrix* patron = Lingering())
        patron->Close();
    else if (vip)
        vip->ForeDestroy();
}

Zephyrix* UIRewards::Lingering() const
{
    return remote == "b" ? dynamic_cast<Zephyrix*>(vip.Get()) : nullptr;
}

void UIRewards::ButtonTake()
{
    if (!offer)
        return;
    if (objAds->IsActive())
        return WatchAd(fmt::format("R_VipReward_{}_{}", GameManager::S()->Mode, offer->Type),
                       {this, &UIRewards::TakeSuccess});
    TakeSuccess();
    Tutorial::Next(Tut::Zephyrix, 2);
    Tutorial::Next(Tut::Miner, 2);
}

void UIRewards::TakeSuccess()
{
    // Emptying the offer before anything else makes a second tap or ad callback pay nothing.
    const std::optional<VipData> taken = std::exchange(offer, std::nullopt);
    if (!taken)
        return;
    Hide();
    // Hide can leave a lingering patron in place with time to spare, but once paid she goes too.
    // The reference is empty if Hide has already removed the visitor.
    if (vip)
        vip->ForeDestroy();
    AppManager::Analytics->OnRewardVip(taken->Type);
    MainGameScene::S()->Loot->Loot(taken->Currency);
    AudioManager::Play("Expense_Coin");
}

void UIRewards::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(titleTxt);
    BIND(contentTxt);
    BIND(avatar);
    BIND(currency);
    BIND(objAds);
    BIND(objTake);
    BIND_ACTION(ButtonTake);
}

REGISTER_COMPONENT(UIRewards);
