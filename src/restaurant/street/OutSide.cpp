/*
 * Moves a passer-by from where it stands to a goal, then returns it to the pool. Boats and walkers
 * pick a random look before they hand over to the shared Set, which starts the movement.
 */
#include "restaurant/street/OutSide.h"

#include "core/app/DataManager.h"
#include "core/math/Helper.h"
#include "core/resources/PoolManager.h"
#include "database/DatabaseManager.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/GameTime.h"
#include "restaurant/actors/AnimationHuman.h"

void OutSide::Set(Vec2 goal)
{
    speed = DataManager::Base->OutSide.Dictionary.At(type).Speed;
    end = goal;
    for (Node* part : flips)
        part->SetScale({end.x > Position().x ? 1.0f : -1.0f, 1});
    tick.RegisterTick({this, &OutSide::Tick});
}

void OutSide::Tick()
{
    SetPosition(MoveTowards(Position(), end, speed * GameTime::Delta()));
    // The distance is compared squared, so 0.01 means within 0.1 of the goal.
    if (Helper::SqrMagnitude(Position(), end) > 0.01f)
        return;
    // The tick ends before the object is pooled, so that it does not go on moving while it waits
    // for reuse.
    tick.RemoveTick();
    PoolManager::Despawn(this);
}

void OutSide::Bind(Binder& binder)
{
    BIND_REQUIRED(type);
    BIND(flips);
}

void Boat::Set(Vec2 goal)
{
    anim->SetSkin(fmt::format("Skin_{}", Random::Range(1, 3)));
    OutSide::Set(goal);
}

void Boat::Bind(Binder& binder)
{
    OutSide::Bind(binder);
    BIND(anim);
}

void NewCustomer::Set(Vec2 goal)
{
    anim->Set(fmt::format("Customer/{}", Random::Range(0, 4)));
    anim->RandomSkin(7);
    anim->SetAnim("Move_F", true, true);
    OutSide::Set(goal);
}

void NewCustomer::Bind(Binder& binder)
{
    OutSide::Bind(binder);
    BIND(anim);
}

REGISTER_COMPONENT(OutSide);
REGISTER_COMPONENT(Boat);
REGISTER_COMPONENT(NewCustomer);
