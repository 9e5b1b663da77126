#pragma once

#include "progression/rewards/UIItem.h"

namespace Vorn::Loot
{
/// Gives the player rewards, each with the show that goes with its kind: `MainGameScene::S()->Loot->Loot(rewards)`.
/// It also has a small panel that lists rewards.
class UILoot : public Component
{
public:
    /// Everything is credited at once; a currency is shown arriving as its tokens land. Whoever shows the cards turns
    /// off `isEquip` and `isSpecial`, the popups for equipment and for special characters.
    void Loot(const LootData& reward, bool isEquip = true, bool isSpecial = true);
    /// Adds up equal rewards first, and afterwards raises `evtLootReward` for each kind.
    void Loot(const LootList& rewards, bool isEquip = true, bool isSpecial = true);

    void Show(const LootList& rewards);
    void Continue();

    void Bind(Binder& binder) override;

private:
    Ref<Node> content;
    Ref<Node> lootContent;
    RewardCells cells;
};
} // namespace Vorn::Loot
