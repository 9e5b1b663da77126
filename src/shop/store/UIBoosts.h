#pragma once

#include "core/base/TickData.h"
#include "core/screens/UIView.h"
#include "engine/base/Color.h"

class Image;
class Text;
class UIButtonCurrency;
class UICurrency;
struct BoostEntity;

/// A row of the table `Boost`, sold for diamonds.
class UIBoostItem : public Component
{
public:
    virtual void Set(int id);
    void Bind(Binder& binder) override;

protected:
    /// Takes the diamonds.
    virtual void BuySuccess();
    const BoostEntity& Entity() const;

    Ref<UIButtonCurrency> uIButtonCurrency;
    int row = 0;

private:
    bool BuyCondition();

    Ref<Image> imgIcon;
};

/// The first row: a sum of the level's money that grows with its income. The shop's tutorial gives it away once.
class UIBoostItemCurrency : public UIBoostItem
{
public:
    void Set(int id) override;
    void BuyFree();
    void Bind(Binder& binder) override;

private:
    void BuySuccess() override;
    void Grant();
    void OfferFree();

    Ref<UICurrency> uICurrency;
    Ref<Node> btnFree;
    double currency = 0;
};

/// Multiplies the profit of every dish for a while.
class UIBoostItemProfit : public UIBoostItem
{
public:
    void Set(int id) override;
    void Bind(Binder& binder) override;

private:
    void BuySuccess() override;
    void OnDisable() override { tick.RemoveTick(); }
    void Tick();

    Ref<Text> txtXvalue;
    Ref<Text> txtTime;
    Ref<Node> objActive;
    Color clActive;
    Color clInActive;
    TickData tick{TimerType::RealtimeUpdate, 1};
};

/// The shop's boost section, whose cells show the rows in order.
class UIBoosts : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void Bind(Binder& binder) override;

private:
    std::vector<Ref<UIBoostItem>> items;
};
