#pragma once

#include "core/base/TickData.h"
#include "progression/rewards/UIItem.h"
#include "shop/packs/UIPackageItem.h"

/// A pack that shows its rewards, its price and its discount. The struck-out price and the sold-out mark are optional.
class PackCard : public UIPackageItem
{
public:
    void Show(const Payload& payload = {}) override;
    void Bind(Binder& binder) override;

protected:
    void BuySuccess() override;
    void OnDisable() override { cells.Clear(); }

    Ref<Text> txtSale;

private:
    void ShowStock();

    /// Beside a `txtPriceSale`, this is the struck-out price.
    Ref<Text> txtPrice;
    Ref<Text> txtPriceSale;
    Ref<Node> objBuy;
    Ref<Node> objBought;
    Ref<Node> lootContent;
    RewardCells cells;
};

/// On offer for the first days of a game, in the shop and as a popup.
class UIStarterPack : public PackCard
{
public:
    static bool IsOnOffer();

    void Show(const Payload& payload = {}) override;
    void Hide() override;
    void ShowPopup();
    void Bind(Binder& binder) override;

private:
    void BuySuccess() override;
    void Tick();

    Ref<Text> txtTime;
    TickData tick{TimerType::RealtimeUpdate, 1};
};

/// Takes the starter pack's place, and is in stock again every day.
class UIDailyPackage : public PackCard
{
};

/// Gives every video's reward without the video.
class UIRemoveAllAdsPackage : public PackCard
{
    void BuySuccess() override;
};

/// Takes that pack's place, with the special character of the day.
class UIClosetPackage : public PackCard
{
public:
    void Show(const Payload& payload = {}) override;
    void Bind(Binder& binder) override;

private:
    Ref<Node> posSpecial;
    Ref<Node> special;
};
