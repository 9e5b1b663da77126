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

/// The place where toasts appear. There is no queue: those of one moment overlap.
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
    Prefab<UIToastItem> itemPrb;
    Prefab<UIToastCurrency> currencyPrb;
};
