#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"
#include "core/types/ShopTypes.h"
#include "progression/rewards/UIItem.h"

/// The box on sale on a side map until its event ends. The payload is its `OfferType`.
class UIOfferUniverse : public UIView, public IPopup
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;
    void Bind(Binder& binder) override;

private:
    void Tick();
    void OnClick();

    Ref<Text> txtTime;
    Ref<Text> txtSale;
    Ref<Text> txtPriceSale;
    Ref<Image> imgIcon;
    Ref<Node> lootContent;
    RewardCells cells;
    TickData tick{TimerType::RealtimeUpdate, 1};
    OfferType type{};
};

/// Greets the player on a side map, once in each event.
class UIWelcomeUniverse : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void Hide() override;
    void Bind(Binder& binder) override;

private:
    void Init() override;

    Ref<Text> txtTitle;
    Ref<Image> imgIcon;
};
