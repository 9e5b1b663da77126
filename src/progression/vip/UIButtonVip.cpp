/*
 * Dresses a pooled HUD button for one visitor and runs two clocks on it: a ring that empties over
 * the stay, and a vibration that repeats after a first delay. Set must come first, as it stores
 * the visitor and the stay length that the countdown divides by. An emptied ring and a disabled
 * button both end in StopTicks.
 */
#include "progression/vip/UIButtonVip.h"

#include "core/app/DataliveManager.h"
#include "core/base/Utils.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "database/SceneTables.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/NodeAnimator.h"
#include "platform/Clock.h"
#include "progression/vip/Vip.h"

void UIButtonVip::Set(Vip* vip)
{
    key = vip;
    staySeconds = static_cast<double>(vip->Entity().Destroy);
    const TypeVip type = vip->Data().Type;
    const std::string money = type == TypeVip::Zephyrix ? Utils::GetCurrency(CurrencyType::Coin) : "";
    button->sprite = LoadSprite("ButtonVip", type);
    icon->sprite = LoadSprite("IconVip", fmt::format("{}{}", type, money));

    objPrice->SetActive(type == TypeVip::Miner);
    // A reused button still holds its last price, so it returns to zero before SetPrice adds the
    // first amount. That call also starts the countdown, so other kinds need it too, though their
    // price stays hidden.
    price = 0;
    SetPrice(DataManager::Live->GameConfig.CurrencyMiner);
    anim->Play("ButtonVip");
    firstVibration = StartRoutine(this, RegisterVibrate());
}

void UIButtonVip::SetPrice(double amount)
{
    price += amount;
    txtPrice->SetText(Helper::Show(price));
    StartCountdown();
}

void UIButtonVip::OnClick()
{
    if (key)
        key->Click();
}

void UIButtonVip::StartCountdown()
{
    timeDis = Clock::Trusted().AddSeconds(staySeconds);
    tick.RegisterTick({this, &UIButtonVip::Tick});
}

void UIButtonVip::Tick()
{
    const double left = std::max(0.0, Clock::Until(timeDis).TotalSeconds());
    // With 15 seconds left of a 60-second stay the ring is a quarter full.
    fill->fillAmount = static_cast<float>(left / staySeconds);
    if (left == 0)
        StopTicks();
}

Routine UIButtonVip::RegisterVibrate()
{
    const float period = DataManager::Live->GameConfig.TimeDelayVibrate;
    co_await Seconds(period);
    vibrate.SetDelay(period);
    vibrate.RegisterTick({this, &UIButtonVip::Vibrate});
}

void UIButtonVip::Vibrate()
{
    anim->Play("ButtonVip_Vibrate");
}

void UIButtonVip::OnDisable()
{
    StopTicks();
}

void UIButtonVip::StopTicks()
{
    tick.RemoveTick();
    vibrate.RemoveTick();
    // A routine still in its first wait could otherwise register the vibration after the ticks
    // were removed.
    firstVibration.Stop();
}

void UIButtonVip::Bind(Binder& binder)
{
    BIND(fill);
    BIND(icon);
    BIND(button);
    BIND(anim);
    BIND(objPrice);
    BIND(txtPrice);
    BIND_ACTION(OnClick);
}

REGISTER_COMPONENT(UIButtonVip);
