/*
 * Shows one mission of the pass with its free and premium rewards and hands them out. The row gets
 * its mission id from the screen's sorted list, then reads the goal and rewards from the table and
 * the claims from the farm save. Both claim buttons mark their own reward as taken and then share
 * Grant, which saves, gives the loot, redraws the row and announces the claim.
 */
#include "events/universe/UIBattlePassItem.h"

#include "core/app/AppManager.h"
#include "core/events/Channels.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "engine/text/Localization.h"
#include "events/universe/UIEventUniverse.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/rewards/UILoot.h"

namespace
{
std::string GoalText(const CompleteEventData& goal)
{
    const std::string term = fmt::format("Desc_Reward_Universe/{}", goal.Type);
    // This goal has no dish to name, so its text takes just the level. The others put the
    // translated dish first.
    if (goal.Type == EventCompleteType::AllUpgrade)
        return Translate(term, goal.Level);
    return Translate(term, Translate(fmt::format("Dish/{}", goal.Dish)), goal.Level);
}
} // namespace

const UniverseEntity& UIBattlePassItem::Entity() const
{
    return DataManager::Base->UniverseTable()->Dictionary.At(data);
}

MissionFarmSave& UIBattlePassItem::Mission() const
{
    // The state must exist for this id, which UIEventUniverse::Steps sees to by calling Init on
    // the save before it lists the ids.
    return *DataManager::Save->Farm()->DicMission.At(data);
}

void UIBattlePassItem::onUpdateItem(int position)
{
    index = position;
    // The index is a place in the sorted list and the id is what finds the table row and the saved
    // state, so the two mustn't be mixed up.
    data = GetNode()->GetInParents<UIEventUniverse>()->Data().at(index);
    // The row may still hold the rewards of the mission it showed before.
    cells.Clear();
    cells.Add(Entity().Normal, lootNormal);
    cells.Add(Entity().Premium, lootPremium);
    txtDesc->SetText(GoalText(Entity().Complete));
    ShowState();
}

void UIBattlePassItem::ShowState()
{
    const MissionFarmSave& mission = Mission();
    const bool bought = DataManager::Save->Farm()->BoughtPremium;
    lockMission->SetActive(!mission.IsReached());
    objSuccessNormal->SetActive(mission.Normal);
    objSuccessPremium->SetActive(mission.Premium);
    objLockPremium->SetActive(!bought);
    objNotiNormal->SetActive(mission.IsReached() && !mission.Normal);
    // A dot means a reward can be taken now. The premium one also needs the pass: a reached
    // mission without it shows the free dot and the premium lock.
    objNotiPremium->SetActive(mission.IsReached() && !mission.Premium && bought);
}

void UIBattlePassItem::ClampNormal()
{
    // The mark comes before Grant, which writes the save and redraws from it. The other way round,
    // the claim would miss that save and the dot would stay lit.
    Mission().ClampRewardNormal();
    Grant(Entity().Normal, "normal");
}

void UIBattlePassItem::ClampPremium()
{
    Mission().ClampRewardPremium();
    Grant(Entity().Premium, "premium");
}

void UIBattlePassItem::Grant(const Vorn::Loot::LootData& reward, const std::string& track)
{
    DataManager::Save->Farm()->Save();
    MainGameScene::S()->Loot->Loot(reward);
    ShowState();
    Channels::S()->evtLootRewardUniverse.Raise();
    // Reports the mission's id, which doesn't depend on how the list is sorted.
    AppManager::Analytics->OnCollectRewardFarm(data, track);
}

void UIBattlePassItem::Toast()
{
    UIToast::ShowTerm("Unlock the Premium!");
}

void UIBattlePassItem::Bind(Binder& binder)
{
    BIND(txtDesc);
    BIND(objSuccessNormal);
    BIND(objSuccessPremium);
    BIND(lockMission);
    BIND(objLockPremium);
    BIND(objNotiNormal);
    BIND(objNotiPremium);
    BIND(lootNormal);
    BIND(lootPremium);
    cells.Bind(binder);
    BIND_ACTION(ClampNormal);
    BIND_ACTION(ClampPremium);
    BIND_ACTION(Toast);
}

REGISTER_COMPONENT(UIBattlePassItem);
