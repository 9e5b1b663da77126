#pragma once

#include "engine/scene/ObjectPool.h"
#include "progression/rewards/UIItem.h"

class UIItemCurrency : public Vorn::Loot::UIItem
{
public:
    void Set(const Vorn::Loot::ILootData& data) override;
};

/// Pictures up to three tickets as a fan of that many.
class UIItemCurrencyDaily : public UIItemCurrency
{
public:
    void Set(const Vorn::Loot::ILootData& data) override;
};

/// Makes tickets stand out from other currencies.
class UIItemCurrencyOfferLotto : public UIItemCurrency
{
public:
    void Set(const Vorn::Loot::ILootData& data) override;
};

class UIItemChest : public Vorn::Loot::UIItem
{
public:
    void Set(const Vorn::Loot::ILootData& data) override;
};

class UIItemKey : public Vorn::Loot::UIItem
{
public:
    void Set(const Vorn::Loot::ILootData& data) override;
};

/// Equipment that is still to be drawn: only its rarity is known.
class UIItemEquipmentRandom : public Vorn::Loot::UIItem
{
public:
    void Set(const Vorn::Loot::ILootData& data) override;
};

/// A given piece, whose details a tap opens. A random piece is drawn as such.
class UIItemEquipment : public UIItemEquipmentRandom
{
public:
    void Set(const Vorn::Loot::ILootData& data) override;
    void OnClick();
    void Bind(Binder& binder) override;

private:
    bool rarity2color = false;
    EquipmentData item;
};

/// Cards of a special character, whose details a tap opens.
class UIItemSpecial : public Vorn::Loot::UIItem
{
public:
    void Set(const Vorn::Loot::ILootData& data) override;
    void OnClick();
    void Bind(Binder& binder) override;

protected:
    virtual void ShowCharacter(int id);

private:
    bool rarity2color = false;
    SpecialRwData item;
};

/// The same, with the moving figure in place of the picture.
class UIItemSpecialAnim : public UIItemSpecial
{
public:
    void Bind(Binder& binder) override;

private:
    void ShowCharacter(int id) override;

    Ref<Node> posSpecial;
    PooledRef<Node> special;
};

/// The cells of a side map's pass write their amounts without the "x".
template <class Cell>
class PassCell : public Cell
{
public:
    PassCell() { this->amountPrefix.clear(); }
};

class UIItemCurrencyFarm : public PassCell<UIItemCurrency>
{
};

class UIItemChestFarm : public PassCell<UIItemChest>
{
};

class UIItemKeyFarm : public PassCell<UIItemKey>
{
};

class UIItemEquipmentFarm : public PassCell<UIItemEquipmentRandom>
{
};
