/*
 * Finds dishes near the worker, raises their profit and points a beam at them. `BeamSkill`
 * silences the chat from `Play` to `Stop` and holds the routine and the beam that its subclasses
 * use. One subclass sweeps for targets until it is stopped; the other looks for a single dish.
 */
#include "specials/skills/DishSkills.h"

#include "core/base/Utils.h"
#include "core/config/GameConfig.h"
#include "core/resources/ResourceManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/floor/CollectionPositionCook.h"
#include "restaurant/floor/CollectionPositionCounter.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/floor/PositionCounter.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/stations/Dish.h"
#include "restaurant/stations/DishData.h"
#include "restaurant/widgets/UIProgress.h"
#include "specials/skills/SkillProps.h"

void BeamSkill::Play()
{
    BaseSkill::Play();
    // Ends a routine left over from an earlier play before a subclass starts its own.
    handle.Stop();
    DictionaryHuman::S()->StopChat();
}

void BeamSkill::Stop()
{
    BaseSkill::Stop();
    DictionaryHuman::S()->ResumeChat();
    handle.Stop();
}

void BeamSkill::Aim(std::string_view beam, Node* target)
{
    lazer = Show(beam, worker->GetNode()->Parent());
    lazer->Get<Lazer>()->Set(worker->Content(), target);
}

void SpecialSkill7::Play()
{
    BeamSkill::Play();
    handle = StartRoutine(this, Sweep());
    Show("RadarSuperman", worker->Content());
    Exit(false);
}

PositionCook* SpecialSkill7::GetCook() const
{
    // Waiters get no cook here and others get no counter in `GetCounter`, so a worker uses just
    // one branch of `Sweep`.
    const bool cooks = worker->Data()->Type != HumanType::Waiter;
    return cooks ? CollectionPositionCook::S()->GetRunning(worker->Position(), Config().RadiusSuperMan) : nullptr;
}

PositionCounter* SpecialSkill7::GetCounter() const
{
    const bool waits = worker->Data()->Type == HumanType::Waiter;
    return waits ? CollectionPositionCounter::S()->GetWaitting(worker->Position(), Config().RadiusSuperMan) : nullptr;
}

Routine SpecialSkill7::Sweep()
{
    while (true)
    {
        if (PositionCook* cook = GetCook())
        {
            Aim("LazerSuperman", cook->PosMachine->GetNode());
            cook->IncreaseProfit(ratioValue);
            // Noted before the wait, because the station may have somebody else, or nobody, when
            // the burn ends.
            const PooledRef<Human> chef = cook->Human();
            const Callback hit(this, [this, cook] { EffComplete(cook->PosMachine->Point()); });
            const RoutineHandle burn = cook->Progress()->Complete(Config().TimeLazerSuperMan, hit);
            co_await burn;
            ShowChat(false, {chef.Get()});
        }
        else if (PositionCounter* counter = GetCounter())
        {
            Aim("LazerSuperman", counter->PosDish->GetNode());
            co_await Seconds(Config().TimeLazerSuperMan);
            // Checked again after the wait, for a waiter may have taken the dish; then there is no
            // bonus and no effect.
            if (counter->HasDish())
            {
                counter->ForceComplete(ratioValue);
                EffComplete(counter->PosDish->Point());
                ShowChat(false, {counter->Human()});
            }
        }
        // Also after a miss: the cook was called away, or a waiter was quicker.
        lazer.Despawn();
        // Needed even when nothing was found: without a wait the loop would never give control
        // back.
        co_await Frames(1);
    }
}

void SpecialSkill7::EffComplete(Vec2 point)
{
    ObjectPool::Spawn(ResourceManager::S()->LoadObject("Skill/EffCompleteFood"))->SetPosition(point);
}

void SpecialSkill8::Play()
{
    BeamSkill::Play();
    Show("EffJean", worker->Content());
    if (HasTopStar())
        handle = StartRoutine(this, Shoot());
    Exit(true);
}

Routine SpecialSkill8::Shoot()
{
    co_await Seconds(Config().DelayShootJean);
    // Looks once a frame until a dish is hit, and then ends, so a play yields at most one beam.
    while (!Ray())
        co_await Frames(1);
}

bool SpecialSkill8::Ray()
{
    // `value` serves as the search radius here.
    for (const Collider* collider :
         Physics::S()->OverlapCircle(worker->Position(), value, Utils::FindLayer({LayerBit::Dish})))
    {
        ::Dish* dish = collider->GetNode()->Get<::Dish>();
        // Passes over nodes without a dish or its data, and dishes that are perfect already. The
        // first one left is taken, which need not be the nearest.
        if (!dish || !dish->Data() || dish->Data()->IsPerfect)
            continue;
        dish->IncreaseProfit(ratioValue);
        dish->Perfect();
        Aim("LazerJean", dish->GetNode());
        return true;
    }
    return false;
}
