#pragma once

#include "core/types/RewardTypes.h"
#include "engine/scene/Component.h"

class UIButtonCurrency;
struct PointEntity;

/// One row of a point shop, with its price button. It is gone once it is sold.
class PointItem : public Component
{
public:
    void Set(int row);
    /// The kind of reward that the cell can show.
    virtual LootType Kind() const = 0;
    void Bind(Binder& binder) override;

protected:
    virtual void ShowReward() {}
    virtual void Announce() = 0;
    const PointEntity& Entity() const;

    int index = 0;
    /// May be bought again and again.
    bool isForever = false;

private:
    bool BuyCondition();
    void BuySuccess();
    void ShowStock();

    Ref<UIButtonCurrency> uiButtonCurrency;
};

/// A row that can be bought once an event. Its variants are in PointCells.cpp.
class UINoelItem : public PointItem
{
    void Announce() override;
};

/// A row that markup may put on sale for ever. Its variants are in PointCells.cpp.
class UIJerwelryItem : public PointItem
{
public:
    void Bind(Binder& binder) override;

private:
    void Announce() override;
};
