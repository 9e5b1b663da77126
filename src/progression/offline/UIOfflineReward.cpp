/*
 * Works out what the time away has earned, and shows it in a popup that pays on closing. Due makes
 * the offer or returns nothing; Show takes that offer as its payload and keeps the amount. Closing
 * by any route ends in Hide, the one place that pays, and the ad only changes the multiplier
 * before going there.
 */
#include "progression/offline/UIOfflineReward.h"

#include "core/app/DataliveManager.h"
#include "core/audio/AudioManager.h"
#include "core/base/Utils.h"
#include "core/config/Constant.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UICurrency.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AdsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/RewardedAd.h"
#include "progression/rewards/UILoot.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"
#include "shop/collection/UIInforEquipment.h"

#include <cmath>

std::optional<OfflineEarnings> OfflineEarnings::Due()
{
    DatasaveManager* save = DataManager::Save;
    // No offer before the Renovate tutorial is complete, nor on a side map while its IsWellcome
    // flag is set.
    if (!Tutorial::IsComplete(Tut::Renovate) || (DatasaveManager::IsOnSideMap() && save->Universe()->IsWellcome))
        return {};

    const GameConfig& config = DataManager::Live->GameConfig;
    const float capMinutes = config.SumTimeOfflineRw * DictionaryStat::S()->Get(Stat::OfflineTime);
    // The stat stretches the configured minutes and the result is cut to whole ones: 45 times 1.5
    // is 67.5, which gives a cap of 67 minutes.
    const TimeSpan cap = TimeSpan::FromMinutes(std::trunc(capMinutes));
    const TimeSpan time = std::min(save->Time()->TimeOut(), cap);

    const LevelEntity* level = DataManager::Base->Zone.Level();
    const DictionaryMachine* machines = DictionaryMachine::S();
    // Only the last term grows with time, by whole minutes. With a base of 100, an offline price
    // of 50, upgrades worth 20 and a rate of 0.5, 10.9 minutes give 100 + 50 + 20 * 0.5 * 10 =
    // 250.
    const double amount = level->BaseOffline + machines->OfflinePrice() +
                          machines->AllCurrencyUpgrade() * level->IncreOffline * std::trunc(time.TotalMinutes());
    // WaitingTime is in minutes and is compared with the capped time, so a cap below it would rule
    // out every offer.
    if (amount > 0 && time.TotalMinutes() >= config.WaitingTime)
        return OfflineEarnings{std::min(amount, Constant::Max), time, cap};
    return {};
}

void UIOfflineReward::Init()
{
    UIView::Init();
    type = Utils::LevelCurrency();
    txtTitle->SetTerm(type == CurrencyType::Universe ? "Offline Earnings" : "HI BOSS");
    Icon->sprite = LoadSprite("OfflineReward", Utils::GetCurrency(CurrencyType::Coin));
}

void UIOfflineReward::Show(const Payload& payload)
{
    UIView::Show(payload);
    const auto earnings = payload.Get<OfflineEarnings>();
    currency = earnings.Amount;
    // Clears the doubling that an earlier showing may have left.
    mul = 1;
    uiCurrency->Set(CurrencyData(type, currency));
    txtTime->SetText(
        Translate("You are away for:", Trim(Helper::Show(earnings.Time)), Trim(Helper::Show(earnings.Cap))));
    // Due has limited the time to the cap, so the bar ends at full: 90 minutes of 120 fill 0.75.
    barTime->fillAmount = static_cast<float>(earnings.Time.TotalSeconds() / earnings.Cap.TotalSeconds());

    // The ad is polled only while this node is showing; CheckAdReady hides it and ends the tick
    // once an ad is ready.
    btnLoading->SetActive(DataManager::Save->General()->Reward);
    if (btnLoading->IsActive())
        tick.RegisterTick({this, &UIOfflineReward::CheckAdReady});
}

void UIOfflineReward::CheckAdReady()
{
    if (!AppManager::Ads->IsRewardedAdReady())
        return;
    btnLoading->SetActive(false);
    tick.RemoveTick();
}

void UIOfflineReward::Double()
{
    WatchAd("R_OfflineReward", {this, [this] {
                                    // Must be set before Hide, which pays currency times mul: 500
                                    // becomes 1000.
                                    mul = 2;
                                    Hide();
                                }});
}

void UIOfflineReward::Increase()
{
    constexpr int nightLight = 7;
    // Opens over the offer without closing it, so nothing is paid yet.
    MainGameScene::S()->Show<UIInforEquipment>(
        EquipmentInfo{.id = nightLight, .sort = EquipmentInfo::overOfflineReward});
}

void UIOfflineReward::Hide()
{
    // An ad may end after the popup was closed, and so has paid.
    if (!IsShown())
        return;
    // Closing comes before paying, so that a late call from an ad stops at the check above.
    UIView::Hide();
    tick.RemoveTick();

    DatasaveManager* save = DataManager::Save;
    // The new time is stamped and saved ahead of the payout, so the same absence is not counted
    // again.
    save->Time()->SetLastTimeOut();
    save->Time()->Save();
    save->SettleOfflineEarnings();
    MainGameScene::S()->Loot->Loot(CurrencyData(type, currency * mul));
    AudioManager::Play("Expense_Coin");
    MainGameScene::S()->ShowStartPopup();
}

void UIOfflineReward::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(uiCurrency);
    BIND(txtTime);
    BIND(txtTitle);
    BIND(btnLoading);
    BIND(Icon);
    BIND(barTime);
    BIND_ACTION(Double);
    BIND_ACTION(Increase);
}

REGISTER_COMPONENT(UIOfflineReward);
