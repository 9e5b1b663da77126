#pragma once

#include "core/screens/UIView.h"
#include "core/types/RewardTypes.h"

class Text;
struct ChestEntity;

/// The chances of one kind of card, by rarity.
class UIInforChestItem : public Component
{
public:
    void Set(ChestType type);

    void Bind(Binder& binder) override;

private:
    virtual const std::vector<float>& Weights(const ChestEntity& entity) const = 0;

    std::vector<Ref<Text>> txtRate;
};

class UIInforChestItemEquipment : public UIInforChestItem
{
    const std::vector<float>& Weights(const ChestEntity& entity) const override;
};

class UIInforChestItemStaff : public UIInforChestItem
{
    const std::vector<float>& Weights(const ChestEntity& entity) const override;
};

/// Lists a chest's chances. Its payload is the `ChestType`.
class UIInforChest : public UIView, public IPopup
{
public:
    void Show(const Payload& payload) override;

    void Bind(Binder& binder) override;

private:
    Ref<Text> txtName;
    std::vector<Ref<UIInforChestItem>> infors;
};
