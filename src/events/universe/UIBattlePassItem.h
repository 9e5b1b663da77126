/*
 * Declares the list row for one mission of the pass. It keeps just the mission's id and place, and
 * looks up the table row and the saved state afresh through Entity and Mission.
 */
#pragma once

#include "engine/ui/RecyclingList.h"
#include "progression/rewards/UIItem.h"

struct MissionFarmSave;
struct UniverseEntity;

/// One mission of the pass, between its free reward and its premium one.
class UIBattlePassItem : public Component, public IListItem
{
public:
    void onUpdateItem(int position) override;
    int getIndex() const override { return index; }
    void Bind(Binder& binder) override;

private:
    const UniverseEntity& Entity() const;
    // A reference into the farm save, so a change made through it lasts once that save is written.
    MissionFarmSave& Mission() const;
    void ShowState();
    void ClampNormal();
    void ClampPremium();
    // Expects the reward to be marked as taken already; track names the reward's side for the
    // analytics.
    void Grant(const Vorn::Loot::LootData& reward, const std::string& track);
    void Toast();

    Ref<Text> txtDesc;
    Ref<Node> objSuccessNormal;
    Ref<Node> objSuccessPremium;
    Ref<Node> lockMission;
    Ref<Node> objLockPremium;
    Ref<Node> objNotiNormal;
    Ref<Node> objNotiPremium;
    Ref<Node> lootNormal;
    Ref<Node> lootPremium;
    RewardCells cells;
    /// The mission's id.
    int data = 0;
    // Place in the screen's sorted list, or -1 before the first fill.
    int index = -1;
};
