/*
 * Runs a booster from a tap to its end: `Click` leads to `Booster`, directly or through an ad,
 * which adds time to the save and starts a countdown that takes the stat away when the time is up.
 * `value` is the factor that would apply now, and `stat` the one that has been announced.
 * `AddStat` and `RemoveStat` keep the two events paired, so `SetValue` must run before the first
 * `AddStat`.
 */
#include "progression/boosters/UIMultiplier.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UIToast.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/rewards/RewardedAd.h"
#include "restaurant/registries/DictionaryStat.h"

namespace
{
bool IsPermanent()
{
    return !DataManager::Save->General()->Reward;
}

bool HasTimeLeft()
{
    return DataManager::Save->Multiplier()->TimeBoost().TotalSeconds() > 0;
}
} // namespace

void UIMultiplier::OnWake()
{
    // The variant that was not chosen registers no listeners, so the start of the game passes it
    // by.
    if (DataManager::Save->RemoteConfig()->Configs.Get(RemoteConfigKey::Multiplier) != variant.remoteValue)
        return;
    Tutorial::RegisterInit(Tut::Booster, {this, [this] {
                                              content->SetActive(true);
                                              Tutorial::PointOnScreen(content);
                                          }});
    RegisterListener(EventID::ChangeStat, {this, &UIMultiplier::OnChangeStat});
    RegisterListener(EventID::StartGameSuccess, {this, &UIMultiplier::OnStartGame});
    Localization::S()->languageChanged.AddListener({this, &UIMultiplier::SetValue});
}

void UIMultiplier::OnStartGame()
{
    SetValue();
    txtTime->SetText(Translate("Boost/Minutes", DataManager::Live->GameConfig.TimeBooster));
    // The tutorial may have begun on this very event.
    content->SetActive(Tutorial::IsComplete(Tut::Booster) || Tutorial::Current() == Tut::Booster);
    // Time left from an earlier session resumes here without another ad.
    if (IsPermanent())
        AddStat();
    else if (HasTimeLeft())
        StartCountdown();
    RefreshLook();
    Channels::S()->evtBuyPackageSuccess.AddListener({this, &UIMultiplier::OnBuyPackage});
}

void UIMultiplier::Click()
{
    // Even a permanent booster ends the tutorial, whose lock leaves nothing else to tap.
    const bool free = Tutorial::Check(Tut::Booster, 1);
    Tutorial::Next(Tut::Booster, 1);
    if (IsPermanent())
        return UIToast::ShowTerm("Skill has been activated");

    PostEvent(EventID::HideLeanUI);
    // The tutorial's tap is free; any other gets its minutes only through the ad's callback.
    if (free)
        Booster();
    else
        WatchAd("R_Booster", {this, &UIMultiplier::Booster});
    if (DatasaveManager::IsOnSideMap())
        AppManager::Analytics->OnClickSpeedUpUniverse();
}

void UIMultiplier::Booster()
{
    MultiplierSave* clock = DataManager::Save->Multiplier();
    // The setting is in minutes and the clock takes seconds: 5 becomes 300.
    clock->AddBoostTime(DataManager::Live->GameConfig.TimeBooster * 60);
    clock->Save();
    if (!IsPermanent())
        StartCountdown();
}

void UIMultiplier::StartCountdown()
{
    AddStat();
    tick.RegisterTick({this, &UIMultiplier::CountDown});
    RefreshLook();
}

void UIMultiplier::CountDown()
{
    MultiplierSave* clock = DataManager::Save->Multiplier();
    // The text stops at one second, so the last tick does not show zero or less.
    txtTimeProgress->SetText(std::string(Trim(Helper::Show(std::max(clock->TimeBoost(), TimeSpan::FromSeconds(1))))));
    if (HasTimeLeft())
        return;
    // The tick must go before `RefreshLook`, which takes a valid tick to mean that the booster is
    // running.
    tick.RemoveTick();
    RemoveStat();
    clock->ResetBoost();
    clock->Save();
    RefreshLook();
}

void UIMultiplier::OnChangeStat(Stat changed)
{
    if (changed != Stat::BoostMultiplier)
        return;
    SetValue();
    // Nothing is applied, so the new `value` simply waits for the next activation.
    if (stat == 0)
        return;
    // Going from 2 to 3, this withdraws the 2 kept in `stat`, and then `AddStat` announces the 3.
    RemoveStat();
    AddStat();
}

void UIMultiplier::OnBuyPackage(PackageType pack)
{
    if (pack != PackageType::RemoveAllAds)
        return;
    // Without this the countdown would still end the boost when its minutes ran out. `AddStat`
    // changes nothing if the factor is already applied.
    tick.RemoveTick();
    AddStat();
    RefreshLook();
}

void UIMultiplier::RefreshLook()
{
    objTime->SetActive(!IsPermanent());
    objInf->SetActive(IsPermanent());
    objRunning->SetActive(tick.IsValid());
}

void UIMultiplier::SetValue()
{
    // A stat of 1.5 and a configured booster of 2 give a factor of 3.
    value = DictionaryStat::S()->Get(Stat::BoostMultiplier) *
            static_cast<float>(DataManager::Live->GameConfig.ValueBooster);
    txtValue->SetText(Translate(variant.term, value));
}

void UIMultiplier::AddStat()
{
    // One factor at a time: a second activation lengthens the time but does not multiply again.
    if (stat != 0)
        return;
    stat = value;
    PostEvent(EventID::AddStat, StatData{variant.boosted, stat});
}

void UIMultiplier::RemoveStat()
{
    // `stat` is already 0 when the listeners hear of it, and a second call posts nothing.
    if (stat != 0)
        PostEvent(EventID::RemoveStat, StatData{variant.boosted, std::exchange(stat, 0)});
}

void UIMultiplier::Bind(Binder& binder)
{
    BIND(content);
    BIND(objTime);
    BIND(objInf);
    BIND(objRunning);
    BIND(txtTime);
    BIND(txtTimeProgress);
    BIND(txtValue);
    BIND_ACTION(Click);
}

REGISTER_COMPONENT(UIBoost);
REGISTER_COMPONENT(UISpeedUp);
