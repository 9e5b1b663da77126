/*
 * Shows one gift on the rookie bar and hands it out when the player's points reach its milestone.
 * Set ties the cell to a row of the reward table, and UpdateUI derives the look from the saved
 * points and the saved claim. While enabled, the cell redraws after every mission claim, and a
 * click on a waiting gift saves the claim before it opens the loot.
 */
#include "events/rookie/UIRewardRookie.h"

#include "core/app/AppManager.h"
#include "core/events/Channels.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/NodeAnimator.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "shop/chests/UIChest.h"

void UIRewardRookie::Set(int milestone)
{
    index = milestone;
    txtPoint->SetText(std::to_string(DataManager::Base->RookieReward.List.at(index).Point));
    UpdateUI();
}

void UIRewardRookie::OnEnable()
{
    // Paired with the removal in OnDisable, so a disabled cell isn't called.
    Channels::S()->evtReceivedMissionRookie.AddListener({this, &UIRewardRookie::UpdateUI});
}

void UIRewardRookie::OnDisable()
{
    Channels::S()->evtReceivedMissionRookie.RemoveListener({this, &UIRewardRookie::UpdateUI});
}

bool UIRewardRookie::IsReached() const
{
    return DataManager::Save->Rookie()->Point >= DataManager::Base->RookieReward.List.at(index).Point;
}

void UIRewardRookie::UpdateUI()
{
    // A gift is in one of three states: not reached, waiting or claimed. Just reaching the exact
    // number of points is enough, so 50 points open a milestone of 50.
    const bool claimed = IsReached() && DataManager::Save->Rookie()->IsRewarded(index);
    const bool waiting = IsReached() && !claimed;
    objReward->SetActive(claimed);
    objEff->SetActive(waiting);
    txtPoint->SetActive(!claimed);
    if (anim)
        anim->Play(waiting ? "RewardRookie_Atk" : "RewardRookie_Idle", true);
    // These two nodes are optional in markup and are swapped only when both are there.
    if (objGift && objGifted)
    {
        objGift->SetActive(!claimed);
        objGifted->SetActive(claimed);
    }
}

void UIRewardRookie::OnClick()
{
    RookieSave* save = DataManager::Save->Rookie();
    // The button takes clicks in every state, so gifts that are out of reach or already claimed
    // are turned away here.
    if (!IsReached() || save->IsRewarded(index))
        return;
    save->Reward(index);
    save->Save();
    UpdateUI();
    MainGameScene::S()->Show<UILootOpen>(DataManager::Base->RookieReward.List.at(index).Rewards);
    AppManager::Analytics->OnRewardRookie(index);
}

void UIRewardRookie::Bind(Binder& binder)
{
    BIND(txtPoint);
    BIND(objReward);
    BIND(objEff);
    BIND_OPTIONAL(objGift);
    BIND_OPTIONAL(objGifted);
    BIND_OPTIONAL(anim);
    BIND_ACTION(OnClick);
}

REGISTER_COMPONENT(UIRewardRookie);
