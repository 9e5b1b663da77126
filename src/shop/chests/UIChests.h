#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"
#include "core/types/RewardTypes.h"

class Image;
class Text;
class UIButtonCurrency;

/// Opens a chest for a key. It shows only while the player has one, and hides the price meanwhile.
class UIButtonKey : public Component
{
public:
    void Set(Callback onSuccess);
    void OnClick();

    void Bind(Binder& binder) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<Node> content;
    KeyType type{};
    Ref<Text> txtContent;
    Ref<Image> imgIcon;
    Ref<Node> obj;
    Callback success;
};

/// Wires the two ways of paying for a chest: its price in the table, or a key.
void OfferChest(ChestType type, UIButtonCurrency* price, UIButtonKey* key, Callback open, Callback refused = {});

/// One kind of chest in the shop.
class UIChestItem : public Component
{
public:
    virtual void Set();
    void Infor();

    void Bind(Binder& binder) override;

protected:
    void Open();

    ChestType type = ChestType::Golden;

private:
    Ref<Image> imgIcon;
    Ref<Text> txtName;
    Ref<Text> txtItem;
};

/// The chest that is free every few hours, and opens for a video in between.
class UIChestAds : public UIChestItem
{
public:
    void Set() override;
    void Free();
    void Ads();
    void NotReady();

    void Bind(Binder& binder) override;

private:
    void OnDisable() override { tick.RemoveTick(); }
    void Tick();

    Ref<Text> txtTime;
    Ref<Node> objTime;
    Ref<Node> objFree;
    Ref<Node> objAds;
    Ref<Node> objNotReady;
    TickData tick{TimerType::RealtimeUpdate, 1};
};

/// A chest for a price or a key.
class UIChestCurrency : public UIChestItem
{
public:
    void Set() override;

    void Bind(Binder& binder) override;

private:
    Ref<UIButtonCurrency> uIButtonCurrency;
    Ref<UIButtonKey> uIButtonKey;
};

/// The same, with the count to its guaranteed piece.
class UIChestCurrencyGolden : public UIChestCurrency
{
public:
    void Set() override;

    void Bind(Binder& binder) override;

private:
    Ref<Text> txtDesc;
};

/// The shop's section of chests.
class UIChests : public UIView
{
public:
    void Show(const Payload& payload) override;

    void Bind(Binder& binder) override;

private:
    std::vector<Ref<UIChestItem>> items;
};
