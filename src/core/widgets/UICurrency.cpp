/*
 * Shows currency amounts, and price buttons that follow the player's balance. `UICurrency`
 * remembers the key of its pictures and its last number, to avoid loading sprites twice and to
 * rewrite the number in a new language. `UIButtonCurrency` reruns its condition when its own
 * currency changes, and a click acts on the stored result.
 */
#include "core/widgets/UICurrency.h"

#include "core/base/Utils.h"
#include "core/config/Constant.h"
#include "core/events/EventBus.h"
#include "core/loot/Payloads.h"
#include "core/math/Helper.h"
#include "core/resources/ResourceManager.h"
#include "core/widgets/UIToast.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"

void UICurrency::Set(CurrencyType currency)
{
    const bool isLevelMoney = Utils::IsLevelCurrency(currency);
    imgIcon->SetActive(isLevelMoney);
    std::string key = Utils::GetCurrency(currency);
    // Compares keys rather than types. The icon's visibility is already set by now, so a repeated
    // key only skips the loading.
    if (key == shown)
        return;
    shown = std::move(key);
    imgBg->sprite = LoadSprite("Currency", shown);
    if (isLevelMoney)
        SetIcon(shown, true);
}

void UICurrency::Set(double value)
{
    txtContent->SetText(Helper::Show(value));
    amount = value;
}

void UICurrency::Set(std::string text)
{
    txtContent->SetText(std::move(text));
    // Forgets the number, or the next change of language would write it over this text.
    amount.reset();
}

void UICurrency::Set(const CurrencyData& currency)
{
    Set(currency.Type);
    Set(currency.Value);
}

void UICurrency::SetIcon(std::string_view name, bool up)
{
    imgIcon->sprite = LoadSprite("IconCurrency", name);
    // A negative height scale turns the picture upside down: "Arrow" with `up` false gets {1, -1}.
    // Names in `ConditionUniverse` stay upright either way.
    imgIcon->GetNode()->SetScale({1, up || Constant::ConditionUniverse.contains(name) ? 1.0f : -1.0f});
}

void UICurrency::Active(bool affordable)
{
    txtContent->color = affordable ? clActive : clInActive;
}

// An empty `shown` means that no currency has been set yet, so one chosen before waking is kept.
// `Point` is left as the markup pictures it.
void UICurrency::OnWake()
{
    // Markup can only picture coins; on a side map that must become the map's money.
    if (shown.empty() && type != CurrencyType::Point)
        Set(type);
    Localization::S()->languageChanged.AddListener({this, [this] {
                                                        if (amount)
                                                            Set(*amount);
                                                    }});
}

void UICurrency::Bind(Binder& binder)
{
    BIND(txtContent);
    BIND(imgBg);
    BIND(imgIcon);
    BIND(clActive);
    BIND(clInActive);
    BIND(type);
}

// Only stores the three. `active` keeps its old value, at first false, until `UpdateUI` asks
// `canPay`.
void UIButtonCurrency::Set(Callback onSuccess, Delegate<bool()> canPay, Callback onFailure)
{
    success = std::move(onSuccess);
    condition = std::move(canPay);
    failure = std::move(onFailure);
}

void UIButtonCurrency::Set(CurrencyType currency)
{
    // Kept here as well, because the balance event and the toast both need the currency.
    type = currency;
    uiCurrency->Set(currency);
}

void UIButtonCurrency::Set(const CurrencyData& price)
{
    Set(price.Type);
    Set(price.Value);
}

void UIButtonCurrency::UpdateUI()
{
    if (!condition)
        return;
    active = condition();
    Active(active);
}

void UIButtonCurrency::Active(bool affordable)
{
    imgContent->sprite = affordable ? spActive : spInActive;
    uiCurrency->Active(affordable);
}

void UIButtonCurrency::OnClick()
{
    // Uses the answer of the last `UpdateUI` and does not ask again. A condition that rests on
    // more than this currency's balance therefore needs its own calls to `UpdateUI`.
    if (active)
        return success();
    failure();
    UIToast::ShowNotEnough(type);
}

void UIButtonCurrency::OnEnable()
{
    RegisterListener(EventID::ChangeCurrency, {this, &UIButtonCurrency::OnChangeCurrency});
}

void UIButtonCurrency::OnDisable()
{
    RemoveListener(EventID::ChangeCurrency, {this, &UIButtonCurrency::OnChangeCurrency});
}

void UIButtonCurrency::OnChangeCurrency(CurrencyType changed)
{
    // A button priced in diamonds ignores a change of coins.
    if (changed == type)
        UpdateUI();
}

void UIButtonCurrency::Bind(Binder& binder)
{
    BIND(type);
    BIND(uiCurrency);
    BIND(imgContent);
    BIND_REQUIRED(spActive);
    BIND_REQUIRED(spInActive);
    binder.Action("Pay", this, &UIButtonCurrency::OnClick);
}

REGISTER_COMPONENT(UICurrency);
REGISTER_COMPONENT(UIButtonCurrency);
