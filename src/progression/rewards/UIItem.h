#pragma once

#include "core/loot/LootData.h"
#include "engine/scene/Prefab.h"

class Image;
class Text;

namespace Vorn::Loot
{
/// A pooled cell that draws one reward. Its variants are in UIItems.h, their templates under prefabs/Rewards.
class UIItem : public Component
{
public:
    /// The payload must be of the cell's kind.
    virtual void Set(const ILootData& data) = 0;
    void Bind(Binder& binder) override;

protected:
    void ShowAmount(double amount);
    void ShowRarity(Rarity rarity, bool tintAmount);

    Ref<Image> imgIcon;
    Ref<Image> imgFrame;
    Ref<Text> txtAmount;
    std::string amountPrefix = "x";
};

/// Which cell shows a kind of reward. In markup: `Chest:Rewards/Chest`.
struct ItemData
{
    LootType Type{};
    Prefab<UIItem> Item;
};

bool ParseValue(std::string_view text, ItemData& value);
} // namespace Vorn::Loot

/// The reward cells of one screen. Hold it by value and call `Bind`, which reads the optional `lstLootItem`: a kind
/// that is not listed there takes its plain cell, "Rewards/" + the kind's name.
class RewardCells
{
public:
    /// Null for what is no kind of reward.
    Vorn::Loot::UIItem* Add(const Vorn::Loot::LootData& reward, Node* parent);
    /// Replaces all cells.
    void Show(const LootList& rewards, Node* parent);
    /// Hands every cell back to the pool.
    void Clear();
    const std::vector<Ref<Vorn::Loot::UIItem>>& Items() const { return items; }

    void Bind(Binder& binder);

private:
    std::vector<Vorn::Loot::ItemData> lstLootItem;
    std::vector<Ref<Vorn::Loot::UIItem>> items;
};
