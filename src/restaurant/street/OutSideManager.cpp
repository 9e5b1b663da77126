/*
 * Sends passers-by across the street at intervals. When the game has started, the manager hands
 * the level's allowed kinds to each stream below it. A stream strikes out its other kinds and, if
 * some are left, sets a timer that spawns a random one at a random point.
 */
#include "restaurant/street/OutSideManager.h"

#include "core/app/DataManager.h"
#include "core/events/EventBus.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "core/resources/ResourceManager.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "restaurant/street/OutSide.h"

void OutSideData::Start(const std::vector<OutSideType>& allowed)
{
    // A stream of kinds A and B, on a level that allows B and C, keeps only B.
    std::erase_if(Types, [&](OutSideType kind) { return std::ranges::find(allowed, kind) == allowed.end(); });
    if (Types.empty())
        return;
    tick.SetDelay(Delay);
    tick.RegisterTick({this, &OutSideData::SpawnOne});
}

void OutSideData::SpawnOne()
{
    const Prefab<OutSide> kind = ResourceManager::S()->LoadOutSide(Helper::RandomValue(Types));
    Node* point = Helper::RandomValue(Spawns);
    // The goal mirrors the start across x = 0: from (-8, 2) the walk leads to (8, 2).
    PoolManager::Spawn(kind, point)->Set({-point->Position().x, point->Position().y});
}

void OutSideData::Bind(Binder& binder)
{
    BIND_REQUIRED(Delay);
    BIND_REQUIRED(Types);
    Spawns.assign(GetNode()->Children().begin(), GetNode()->Children().end());
    if (Delay <= 0 || Spawns.empty())
        binder.Fail("needs a Delay above 0, and a child for each point to start from");
}

void OutSideManager::OnWake()
{
    RegisterListener(EventID::StartGameSuccess, {this, &OutSideManager::OnStartGame});
}

void OutSideManager::OnStartGame()
{
    for (OutSideData* stream : GetNode()->GetAllInChildren<OutSideData>())
        stream->Start(DataManager::Base->Zone.Level()->OutSide);
}

REGISTER_COMPONENT(OutSideData);
REGISTER_COMPONENT(OutSideManager);
