#pragma once

#include "core/screens/UIView.h"
#include "progression/rewards/UIItem.h"

struct MerchantLottoEntity;

/// A row of the merchant, which can be taken a limited number of times.
class UIItemMerchantLotto : public Component
{
public:
    virtual void Set(int row);
    void Bind(Binder& binder) override;

protected:
    virtual void SetTurn();
    void BuySuccess();
    const MerchantLottoEntity& Entity() const;
    int Left() const;

private:
    void SoldOut();

    Ref<Node> objSoldOut;
    Ref<Node> objBuy;
    int index = -1;
};

/// The tickets that are free once a day.
class UIItemMerchantLottoFree : public UIItemMerchantLotto
{
public:
    void Set(int row) override;
    void Bind(Binder& binder) override;

private:
    Ref<Text> txtTicket;
};

/// A pack from the price list.
class UIItemMerchantLottoNormal : public UIItemMerchantLotto
{
public:
    void Set(int row) override;
    void Bind(Binder& binder) override;

private:
    void SetTurn() override;
    void Buy();

    Ref<Text> txtTurn;
    Ref<Text> txtPrice;
    Ref<Node> lootContent;
    RewardCells cells;
};

/// The lotto's tab of ticket packs.
class UIMerchantLotto : public UIView
{
public:
    void Show(const Payload& payload = {}) override;
    void Bind(Binder& binder) override;

private:
    void Init() override;

    Ref<UIItemMerchantLotto> itemFree;
    Prefab<UIItemMerchantLotto> itemPrb;
    Ref<Node> container;
    std::vector<Ref<UIItemMerchantLotto>> items;
};
