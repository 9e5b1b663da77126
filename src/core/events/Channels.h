#pragma once

#include "core/types/FloorTypes.h"
#include "core/types/RewardTypes.h"
#include "core/types/ShopTypes.h"
#include "engine/base/Event.h"
#include "platform/PerRun.h"

class Human;
class Vip;
struct ConditionMergeHumanData;
struct HelperData;
struct MachineData;

/// The channels that scene objects share: `Channels::S()->evtOpenDish.AddListener({this, &Foo::OnOpenDish})`.
/// Unlike the event bus they take no duplicates, call the newest listener first, and survive a scene switch.
struct Channels : PerRun<Channels>
{
    GameEvent<Vip*> evtAppearVip;
    GameEvent<Vip*> evtHideVip;

    GameEvent<HumanType> evtBuyHumanSuccess;
    GameEvent<HumanType> evtIncreaseSlotHuman;
    /// The stock of the staff button has grown.
    GameEvent<> evtTimeSpawnHuman;
    GameEvent<Human*> evtSelectHuman;
    GameEvent<Human*> evtDragHuman;
    GameEvent<Human*> evtDeselectHuman;
    GameEvent<Human*> evtMergeHumanSuccess;
    /// A merge was refused at the level cap.
    GameEvent<const ConditionMergeHumanData&> evtMergeHumanSuccessMax;
    GameEvent<> evtHideChat;

    /// With the dish: its station was unlocked.
    GameEvent<int> evtOpenDish;
    /// With the dish: it has one more cooking spot.
    GameEvent<int> evtOpenMachine;
    GameEvent<const MachineData&> evtUpgradeMachine;

    GameEvent<const HelperData&> evtHelper;
    GameEvent<const HelperData&> evtUnHelper;
    GameEvent<> evtEquipSpecial;
    GameEvent<> evtLevelUpEquip;

    GameEvent<LootType> evtLootReward;
    GameEvent<LootType> evtLootRewardNoel;
    GameEvent<LootType> evtLootRewardEvent;
    GameEvent<ChestType> evtOpenChestSuccess;
    GameEvent<> evtOpenChestFree;
    GameEvent<OfferType> evtBuyOfferSuccess;
    GameEvent<PackageType> evtBuyPackageSuccess;

    /// With the index of the side map's mission.
    GameEvent<int> evtCompleteUniverse;
    /// The pass was bought, or one of its rewards claimed. The Moon and the Farm share this and the next.
    GameEvent<> evtLootRewardUniverse;
    GameEvent<> evtShowEventUniverse;

    /// With the index of the merchant's item.
    GameEvent<int> evtReceivedMerchantLotto;
    GameEvent<> evtReceivedDailyLotto;
    GameEvent<> evtReceivedAchievementLotto;
    /// With the active day.
    GameEvent<int> evtReceivedMissionRookie;
};
