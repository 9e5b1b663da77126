/*
 * Schedules visitors, at most one of each kind at a time. The game's start, tutorial steps and
 * opened dishes all go through Spawn, which starts an Arrive routine that waits, takes the visitor
 * from the pool and calls its Set. A departing visitor reports to Destroy, which frees its kind
 * and, except for the miner, schedules the next visit.
 */
#include "progression/vip/VipManager.h"

#include "core/app/DataliveManager.h"
#include "core/config/Constant.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/resources/PoolManager.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"
#include "progression/vip/Visitors.h"
#include "restaurant/registries/DictionaryStat.h"

void SpawnVipData::Bind(Binder& binder)
{
    BIND_REQUIRED(Type);
    BIND(Prefab);
}

void VipManager::OnWake()
{
    RegisterListener(EventID::StartGameSuccess, {this, &VipManager::OnStartGame});
}

void VipManager::OnStartGame()
{
    for (const SpawnVipData* spot : spawns)
        if (IsRegular(spot->Type))
            Spawn(spot->Type);
    Tutorial::RegisterNext(Tut::Shop, 3, {this, &VipManager::SpawnEventVisitor});
    Tutorial::RegisterNext(Tut::Tip, 1, {this, [this] { Spawn(TypeVip::Zephyrix); }});
    Channels::S()->evtOpenDish.AddListener({this, &VipManager::OnOpenDish});
}

bool VipManager::IsRegular(TypeVip type) const
{
    const VipEntity& entity = DataManager::Base->Vip.Dictionary.At(type);
    const UserSave* user = DataManager::Save->User();
    // Pairs compare the zone first, then the level: a player at zone 1, level 1 passes a gate of
    // zone 0, level 5, while one at zone 0, level 4 does not.
    if (std::pair(user->Zone, user->Level) < std::pair(entity.Zone, entity.Level))
        return false;
    // A kind tied to an event is decided by that event alone and never reaches the tutorial test
    // below.
    for (const auto& [event, visitor] : Constant::Event2Vip)
        if (visitor == type)
            return DataManager::Save->RemoteConfig()->IsRunning(event);
    return type == TypeVip::Zephyrix && Tutorial::IsComplete(Tut::Tip);
}

void VipManager::SpawnEventVisitor()
{
    const Vorn::Remote::EventType event = DataManager::Save->RemoteConfig()->Event().Type;
    if (Constant::Event2Vip.Contains(event))
        Spawn(Constant::Event2Vip.At(event));
}

void VipManager::OnOpenDish()
{
    if (!Tutorial::IsComplete(Tut::Collection))
        return;
    Spawn(TypeVip::Miner);
    // He is still absent during his wait, so dishes opened then add nothing, and his own Set
    // starts the price. Once he is here, each further dish raises it and renews his stay.
    if (!miner)
        return;
    miner->SetPrice(DataManager::Live->GameConfig.CurrencyMiner);
    miner->ResetAutoDestroy();
}

void VipManager::Spawn(TypeVip type)
{
    // The entry outlives its routine, so it also marks a visitor who has arrived. Only Destroy
    // removes it.
    if (!dicHandle.contains(type))
        dicHandle[type] = StartRoutine(this, Arrive(type));
}

void VipManager::Destroy(TypeVip type)
{
    dicHandle[type].Stop();
    dicHandle.erase(type);
    if (type != TypeVip::Miner)
        Spawn(type);
}

Routine VipManager::Arrive(TypeVip type)
{
    const float haste = type == TypeVip::Zephyrix ? DictionaryStat::S()->Get(Stat::OfferGoldReward) : 1;
    // The stat shortens the patron's wait: a value of 1.5 turns 60 seconds into 40. It is read
    // once, before the wait begins.
    co_await Seconds(static_cast<double>(DataManager::Base->Vip.Dictionary.At(type).Spawn) / haste);
    // The search result is dereferenced at once, so a kind may only be spawned if it has a spot of
    // its own.
    const SpawnVipData* spot = *std::ranges::find(spawns, type, [](const SpawnVipData* each) { return each->Type; });
    Vip* visitor = PoolManager::Spawn(spot->Prefab, spot->GetNode());
    if (type == TypeVip::Miner)
        miner = dynamic_cast<Miner*>(visitor);
    visitor->Set();
}

void VipManager::Bind(Binder& binder)
{
    BIND(spawns);
    if (spawns.size() != EnumValues<TypeVip>().size())
        binder.Fail("needs one of its spawns for each kind of visitor");
}

REGISTER_COMPONENT(SpawnVipData);
REGISTER_COMPONENT(VipManager);
