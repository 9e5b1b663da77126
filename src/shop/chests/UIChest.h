#pragma once

#include "engine/scene/ObjectPool.h"
#include "progression/rewards/UIItem.h"
#include "shop/chests/UIChestOpening.h"

class Graphic;
class Image;
class Text;

/// A card out of a chest: a piece of equipment or a special character, in the frame of its rarity.
class UIChestReward : public Component
{
public:
    void Set(const Vorn::Loot::LootData& card);

    void Bind(Binder& binder) override;

private:
    void Set(Sprite picture, Rarity rarity, std::string name);

    Ref<Image> imgFrame;
    Ref<Image> imgIcon;
    /// Only the large card has these: its name, and light in the colour of its rarity.
    Ref<Text> txtName;
    std::vector<Ref<Graphic>> glow;
};

/// Rolls and opens one of the player's pending chests. Its payload is an `Opening`.
class UIChest : public UIChestOpening
{
public:
    struct Opening
    {
        ChestType type{};
        /// Runs when the screen closes.
        Callback callback;
    };

    /// Opens a chest that was just paid for in the shop, which closes meanwhile.
    static void OpenBought(ChestType type, Callback callback);

    void Show(const Payload& payload) override;
    void Hide() override;

    void Bind(Binder& binder) override;

private:
    void Reward();
    void Count() const;
    void ClearReward() override;
    void ShowReward(const Vorn::Loot::LootData& reward) override;
    std::string_view Rest() override;

    Ref<UIChestReward> uIReward;
    Ref<Node> miniPos;
    Prefab<UIChestReward> rewardPrb;
    std::vector<PooledRef<UIChestReward>> miniList;
    Opening opening;
};

/// Opens a fixed `LootList` as if it were a chest.
class UILootOpen : public UIChestOpening
{
public:
    void Show(const Payload& payload) override;

    void Bind(Binder& binder) override;

private:
    void ClearReward() override;
    void ShowReward(const Vorn::Loot::LootData& reward) override;
    std::string_view Rest() override { return "AAA_Idle_Open"; }

    Prefab<> fxOpen;
    PooledRef<Node> fx;
    Ref<Node> lootContent;
    RewardCells cells;
};
