#pragma once

#include "core/types/RewardTypes.h"
#include "engine/base/Delegate.h"
#include "engine/draw/Image.h"

#include <optional>

class Text;
struct CurrencyData;

/// A number or a text beside the picture of a currency.
class UICurrency : public Component
{
public:
    void Set(CurrencyType currency);
    void Set(double amount);
    void Set(std::string text);
    /// Both the picture and the amount.
    void Set(const CurrencyData& currency);
    /// The small icon. One that is no currency's, such as "Arrow", points down unless `up`.
    void SetIcon(std::string_view name, bool up);
    /// Colours the text as affordable or not.
    void Active(bool affordable);

    /// Where a token would land.
    Node* Picture() const { return imgBg->GetNode(); }
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;

private:
    Ref<Text> txtContent;
    Ref<Image> imgBg;
    Ref<Image> imgIcon;
    Color clActive;
    Color clInActive;
    /// What it shows until it is told otherwise.
    CurrencyType type = CurrencyType::Coin;
    /// The key of the currency whose pictures are shown.
    std::string shown;
    /// The amount shown, written again when the player changes the language; none for a text.
    std::optional<double> amount;
};

/// A buy button that shows a price and knows whether the player can pay it.
class UIButtonCurrency : public Component
{
public:
    /// Call `UpdateUI` after this and the price; from then on it follows the player's balance by itself.
    void Set(Callback onSuccess, Delegate<bool()> canPay, Callback onFailure = {});
    void Set(CurrencyType currency);
    void Set(const CurrencyData& price);
    void Set(double amount) { uiCurrency->Set(amount); }
    void Set(std::string text) { uiCurrency->Set(std::move(text)); }

    void UpdateUI();
    /// Only the look.
    void Active(bool affordable);
    void OnClick();

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeCurrency(CurrencyType changed);

    CurrencyType type = CurrencyType::Diamond;
    Ref<UICurrency> uiCurrency;
    Ref<Image> imgContent;
    Sprite spActive;
    Sprite spInActive;
    Callback success;
    Callback failure;
    Delegate<bool()> condition;
    bool active = false;
};
