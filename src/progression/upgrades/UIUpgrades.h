#pragma once

#include "core/screens/UIView.h"

class RecyclingList;
class UIPiggyGauge;
class UIUpgradeItem;

/// An upgrade that is still for sale.
struct UpgradeData
{
    /// Its place in the level's list.
    int Index = 0;
    /// Which of its kind's titles it goes by.
    int Title = 0;
};

/// Sells the level's one-time upgrades, each of which also feeds the piggy bank.
class UIUpgrades : public UIView, public IPopup
{
public:
    const std::vector<UpgradeData>& Data() const { return data; }
    UIPiggyGauge* Piggy() const { return piggy; }

    void Show(const Payload& payload) override;
    /// Records and applies the upgrade of that entry, and takes it off the list. The card takes the price.
    void BuySuccess(int entry);
    void Bind(Binder& binder) override;

private:
    void Init() override;
    void SetData();
    void OnSeedComplete();
    void ShowListOrNone();
    void FitToRows();

    Ref<RecyclingList> dsc;
    Ref<Node> objNone;
    Ref<UIPiggyGauge> piggy;
    Ref<Node> window;
    /// The window as the markup made it, with room for a full list.
    Vec2 fullSize;
    float fullY = 0;
    std::vector<UpgradeData> data;
};
