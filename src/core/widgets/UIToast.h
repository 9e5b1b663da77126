#pragma once

#include "core/types/RewardTypes.h"
#include "engine/scene/Prefab.h"

class Image;
class Text;
struct CurrencyData;

/// A line of text that floats up and away.
class UIToastItem : public Component
{
public:
    void Set(std::string text);
    const std::string& Content() const;
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtContent;
};

/// A toast for an amount of the level's money.
class UIToastCurrency : public UIToastItem
{
public:
    void Set(const CurrencyData& currency);
    void Bind(Binder& binder) override;

private:
    Ref<Image> imgBg;
    Ref<Image> imgIcon;
};

/// The place where toasts appear. There is no queue: each shows at once, at the foot of those still shown, which
/// move up to make room. The same text again starts over instead of showing twice.
class UIToast : public Component
{
public:
    /// The short ways, through the level's `Toast`: `UIToast::ShowTerm("Max level")`.
    static void ShowTerm(std::string_view term);
    static void ShowNotEnough(CurrencyType currency);

    /// The final text.
    void Show(std::string content);
    void ShowCurrency(const CurrencyData& currency);

    void Bind(Binder& binder) override;

private:
    /// At the foot, with room made above it.
    void Place(UIToastItem* item);
    /// Where a new toast of that height starts.
    float Foot(float height) const;

    Prefab<UIToastItem> itemPrb;
    Prefab<UIToastCurrency> currencyPrb;
    /// Between two toasts shown at once, and between a toast and a popup.
    float gap = 0;
    /// How far a toast floats up: its clip's doing.
    float rise = 0;
};
