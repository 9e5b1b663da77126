#pragma once

#include "core/screens/UIView.h"
#include "core/types/ShopTypes.h"
#include "engine/time/Routine.h"

class Carousel;
class Text;

/// The card that raises the profit of every dish for good. It is sold once.
class UIAllProfit : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void OnClick();
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtPrice;
    Ref<Text> txtXvalue;
};

/// The shop's pack section: a carousel that turns by itself, and the all-profit card.
class UIPackage : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void OnSelectionChange();
    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateUI();
    void OnBuyPackageSuccess(PackageType type);
    Routine Advance();

    Ref<UIAllProfit> allProfit;
    Ref<Carousel> sc;
    /// Every card that the carousel may hold.
    std::vector<Ref<UIView>> views;
    RoutineHandle handle;
    int active = 0;
};
