#pragma once

#include "core/types/RewardTypes.h"
#include "engine/scene/Node.h"

class Image;
class Text;

/// A counter that follows the player's balance of one currency.
class UIFixItem : public Component
{
public:
    CurrencyType Type() const { return type; }
    /// Where tokens land.
    Node* TranIcon() const;

    void UpdateCurrency(CurrencyType changed);
    void Set(double amount);
    void Bind(Binder& binder) override;

protected:
    void OnWake() override;
    void OnStart() override;

    CurrencyType type = CurrencyType::Coin;
    Ref<Text> txtAmount;
    Ref<Image> imgBg;
};

/// The counter of the level's money.
class UIFixItemCoin : public UIFixItem
{
public:
    void Bind(Binder& binder) override;

private:
    void OnWake() override;
    void OnStart() override;

    Ref<Image> imgIcon;
};

/// The diamond counter, which leads to the shop once the player knows it.
class UIFixItemDiamond : public UIFixItem
{
public:
    void OnClick();
    void Bind(Binder& binder) override;

private:
    void OnWake() override;

    Ref<Node> objAdd;
};
