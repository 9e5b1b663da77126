#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"
#include "core/types/ShopTypes.h"
#include "progression/rewards/UIItem.h"

/// A box of the table `Offer`. While a side map is open, it sells that event's own box.
class UIBoxItem : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void OnClick();
    void Bind(Binder& binder) override;

protected:
    void OnDisable() override;

private:
    void UpdateUI();
    void ShowStock();
    void Tick();

    /// "Small" or "Big".
    std::string key = "Small";
    Ref<Image> imgIcon;
    Ref<Text> txtTitle;
    Ref<Text> txtPrice;
    Ref<Text> txtSale;
    Ref<Node> objBuy;
    Ref<Node> objBought;
    Ref<Node> objTime;
    Ref<Text> txtTime;
    Ref<Node> lootContent;
    RewardCells cells;
    OfferType type{};
    TickData tick{TimerType::RealtimeUpdate, 1};
};

/// The shop's boxes, side by side.
class UIOffer : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void Bind(Binder& binder) override;

private:
    std::vector<Ref<UIBoxItem>> boxes;
};
