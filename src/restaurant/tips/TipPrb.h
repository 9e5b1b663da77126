#pragma once

#include "core/types/RewardTypes.h"
#include "engine/base/Delegate.h"
#include "engine/scene/ObjectPool.h"

class Price;
class Skeleton;
class Text;

/// A pile of tips that waits for a tap.
class TipPrb : public Component
{
public:
    /// `paid` runs after the tap; a reward that flies starts from `posStart`.
    void Set(double amount, Callback paid, Node* posStart);
    virtual void Click();

    void Bind(Binder& binder) override;

protected:
    virtual void Pay() = 0;

    Prefab<> effEatCoin;
    Ref<Node> posTip;
    double price = 0;

private:
    void EffCoin();

    Ref<Text> txtPriceTip;
    PooledRef<Node> effCoin;
    Callback callback;
};

/// A pile of the level's money, which is paid on the spot.
class GoldPrb : public TipPrb
{
public:
    void Set(double amount, Callback paid);
    void Click() override;

    void Bind(Binder& binder) override;

protected:
    void Pay() override;

private:
    Ref<Skeleton> sa;
    Prefab<Price> dummy;
};

/// A pile of points or tickets, which fly to the event's icon.
class TipEventPrb : public TipPrb
{
public:
    void Bind(Binder& binder) override;

protected:
    void Pay() override;

private:
    CurrencyType type = CurrencyType::Point;
};
