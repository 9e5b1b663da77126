/*
 * Shows how full the piggy bank is and animates the piggy as gains land. Feed sends the loot off
 * and OnGain answers its arrival, while Refresh sets the resting state directly on enabling and
 * after a purchase of the bank. Both go through ShowAmount for the figures. They share status,
 * which tells whether the full state was already entered, and isCancel, which OnComplete sets
 * again once a clip has ended.
 */
#include "progression/upgrades/UIPiggyGauge.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/widgets/UIToast.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ProgressBar.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UIFixMain.h"
#include "shop/packs/UIPiggyBank.h"

void UIPiggyGauge::OnWake()
{
    Channels::S()->evtBuyPackageSuccess.AddListener({this, &UIPiggyGauge::OnBuyPackage});
    sg->Completed.AddListener({this, &UIPiggyGauge::OnComplete});
}

void UIPiggyGauge::OnDisable()
{
    // Otherwise the effect of filling up would still be on at the next opening.
    objNormalToFull->SetActive(false);
}

void UIPiggyGauge::Feed(double amount)
{
    // The amount is captured by value, because the callback runs after Feed has returned.
    MainGameScene::S()->Fix->Loot({CurrencyType::Piggy, amount}, nullptr, posPiggy,
                                  {this, [this, amount] { OnGain(amount); }});
}

bool UIPiggyGauge::ShowAmount()
{
    const double amount = DataManager::Save->User()->Shown(CurrencyType::Piggy);
    // With a maximum of 800, an amount of 600 gives 0.75. From 800 on the bank counts as full,
    // amounts above it included.
    const double share = amount / DataManager::Live->GameConfig.MaxPiggyBank;
    const bool full = share >= 1;
    txtCur->SetText(Helper::Show(amount));
    progress->SetValue(static_cast<float>(share));
    progress->bar->sprite = full ? spComplete : spProgress;
    objFull->SetActive(full);
    return full;
}

void UIPiggyGauge::Refresh()
{
    const bool full = ShowAmount();
    const PiggyStatus now = full ? PiggyStatus::Full : PiggyStatus::Normal;
    // The idle clip starts only on a change of state, so a further Refresh does not restart it.
    // None differs from both states, so the first Refresh plays one.
    if (std::exchange(status, now) != now)
        sg->Play(full ? "idle_full" : "idle_normal", true);
    isCancel = full;
}

void UIPiggyGauge::OnGain(double amount)
{
    // The next opening catches up by itself.
    if (!IsActiveAndEnabled())
        return;
    // Below the maximum a gain shows a toast. The gain that fills the bank plays the transition
    // once instead, and later ones play the refusal. While either clip runs isCancel is false, so
    // further gains start nothing.
    if (!ShowAmount())
        PoolManager::Spawn(itemPrb, posToast)->Set("+" + Helper::Show(amount));
    else if (std::exchange(status, PiggyStatus::Full) != PiggyStatus::Full)
    {
        sg->Play("normal_to_full");
        objNormalToFull->SetActive(true);
    }
    else if (std::exchange(isCancel, false))
        sg->Play("cancel");
}

void UIPiggyGauge::OnComplete(const std::string& clip)
{
    // Only the two clips that play once lead back to the idle; a finished round of an idle must
    // not start it over.
    if (clip != "normal_to_full" && clip != "cancel")
        return;
    sg->Play("idle_full", true);
    isCancel = true;
}

void UIPiggyGauge::OnBuyPackage(PackageType type)
{
    if (type == PackageType::PiggyBank)
        Refresh();
}

void UIPiggyGauge::OnPiggy()
{
    MainGameScene::S()->Show<UIPiggyBank>();
    AppManager::Analytics->OnClickPiggyBank();
    // A click on a full bank is reported by both events.
    if (progress->Value() >= 1)
        AppManager::Analytics->OnClickPiggyBankFull();
}

void UIPiggyGauge::Bind(Binder& binder)
{
    BIND(objFull);
    BIND(progress);
    BIND(txtCur);
    BIND(posPiggy);
    BIND_REQUIRED(spProgress);
    BIND_REQUIRED(spComplete);
    BIND(sg);
    BIND(objNormalToFull);
    BIND(posToast);
    BIND(itemPrb);
    BIND_ACTION(OnPiggy);
}

REGISTER_COMPONENT(UIPiggyGauge);
