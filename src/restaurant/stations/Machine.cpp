/*
 * Plays a station's idle, working and finishing animations and speeds them up while a boost lasts.
 */
#include "restaurant/stations/Machine.h"

#include "core/events/EventBus.h"
#include "core/resources/PoolManager.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/registries/DictionaryStat.h"

namespace
{
constexpr float boostedTimeScale = 1.5f;
}

void Machine::Set(PositionCook* spot)
{
    cook = spot;
}

void Machine::ShowDish()
{
    sa->SetSprite("food", dish);
}

void Machine::Unlock(bool force)
{
    // A forced unlock skips the effect but still starts the idle animation and the stat listener.
    if (!force)
        PoolManager::Spawn(effUnlock, GetNode());
    Idle();
    RegisterListener(EventID::ChangeStat, {this, &Machine::OnChangeStat});
}

void Machine::Idle()
{
    sa->Play("Idle", true);
}

void Machine::Atk()
{
    sa->Play("Atk", true);
}

void Machine::Complete()
{
    // Atk loops, so it has to be replaced here or the machine would go on working.
    Idle();
    PoolManager::Spawn(effComplete, GetNode());
}

void Machine::OnChangeStat(Stat stat)
{
    if (stat == Stat::SpeedUp)
        sa->timeScale = DictionaryStat::S()->Get(stat) > 1 ? boostedTimeScale : 1;
}

void Machine::Bind(Binder& binder)
{
    BIND(content);
    BIND(sa);
    BIND_REQUIRED(dish);
    BIND(effUnlock);
    BIND(effComplete);
}

REGISTER_COMPONENT(Machine);
