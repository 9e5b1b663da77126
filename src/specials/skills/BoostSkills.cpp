/*
 * Implements skills that raise a speed for the length of a play and take it back in `Stop`.
 * `StatSkill` posts bonuses as stat events and remembers them, while `SpecialSkill12` sets a speed
 * on its own worker alone. The two stat skills also listen for arrivals during a play, so that
 * newcomers show the effect too. Effects made with `Show` need no cleanup here, as
 * `BaseSkill::Stop` clears them.
 */
#include "specials/skills/BoostSkills.h"

#include "core/config/GameConfig.h"
#include "core/events/EventBus.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/floor/CollectionPositionCook.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/registries/DictionaryWorker.h"

#include <climits>

void StatSkill::Raise(Stat stat, float bonus)
{
    // Keeps the bonus exactly as posted, because a new star can change `value` or `ratioValue`
    // during a play. If 0.5 was added and the product is 0.6 by the end, `Stop` still removes 0.5.
    PostEvent(EventID::AddStat, bonuses.emplace_back(StatData{stat, bonus}));
}

void StatSkill::Stop()
{
    // Emptying the list as it is read means that a second `Stop` removes nothing twice.
    for (const StatData& bonus : std::exchange(bonuses, {}))
        PostEvent(EventID::RemoveStat, bonus);
    BaseSkill::Stop();
}

SpecialSkill5::SpecialSkill5(Worker* worker) : StatSkill(worker, Config().MoveSpeedSabelmont) {}

void SpecialSkill5::Play()
{
    BaseSkill::Play();
    Raise(Stat::WorkerSpeed, value * ratioValue);
    worker->Anim()->SetSkin("Angry");
    ShowChat(true);
    worker->Chat()->Skill = true;
    StartRoutine(this, Chat());
    for (Worker* mate : DictionaryWorker::S()->All())
        Eff(mate);
    Exit(false);
    // `Stop` removes listeners for the same two events, so both lists have to change together.
    for (const EventID arrival : {EventID::OpenGiftBox, EventID::Helper})
        RegisterListener(arrival, {this, &SpecialSkill5::Eff});
}

Routine SpecialSkill5::Chat()
{
    co_await Seconds(1);
    std::vector<Human*> crew;
    for (Worker* mate : DictionaryWorker::S()->Get(worker->Position(), Config().RadiusChatSabelmont, INT_MAX))
        if (mate != worker)
            crew.push_back(mate);
    // The worker spoke its own line in `Play`, so it is left out of the crew that answers a second
    // later.
    ShowChat(false, crew);
}

void SpecialSkill5::Eff(Worker* mate)
{
    Show("EffSkill5", mate->Content());
}

// Uses `worker` freely, since `BaseSkill::Remove` stops a play before it lets go of the worker.
void SpecialSkill5::Stop()
{
    for (const EventID arrival : {EventID::OpenGiftBox, EventID::Helper})
        RemoveListener(arrival, {this, &SpecialSkill5::Eff});
    worker->Chat()->Skill = false;
    worker->Anim()->SetSkin("Normal");
    StatSkill::Stop();
}

SpecialSkill9::SpecialSkill9(Worker* worker) : StatSkill(worker, Config().MachineSpeedGoku) {}

void SpecialSkill9::Play()
{
    BaseSkill::Play();
    // The bonuses and the play time start in `Skill`, once the worker has reached its spot, so the
    // walk does not shorten the effect.
    StepAside("Skill_Loop", {this, &SpecialSkill9::Skill});
}

void SpecialSkill9::Skill()
{
    Raise(Stat::MachineSpeed, value * ratioValue);
    for (PositionCook* cook : CollectionPositionCook::S()->GetAllUnlock())
        Eff(cook);
    if (HasTopStar())
        Raise(Stat::TipChance, 1);
    ShowChat(true);
    Exit(false);
    RegisterListener(EventID::UnlockPositionCook, {this, &SpecialSkill9::Eff});
}

void SpecialSkill9::Eff(PositionCook* cook)
{
    Show("EffGoku", cook->PosMachine->GetNode());
}

void SpecialSkill9::Stop()
{
    // Listening ends before the effects are cleared, so a station unlocked later cannot add one
    // that nobody removes.
    RemoveListener(EventID::UnlockPositionCook, {this, &SpecialSkill9::Eff});
    StatSkill::Stop();
    // Ends what `StepAside` began in `Play`; without it the worker would keep its pose and take no
    // part in the work.
    ReturnToWork();
}

SpecialSkill12::SpecialSkill12(Worker* worker) : BaseSkill(worker, Config().RateCurrencyAthlete) {}

void SpecialSkill12::Play()
{
    BaseSkill::Play();
    ShowChat(true);
    Show("EffAthlete", worker->Content());
    SetSpeed(value * ratioValue);
    Exit(false);
}

void SpecialSkill12::Stop()
{
    BaseSkill::Stop();
    SetSpeed(0);
}

void SpecialSkill12::SetSpeed(float speed)
{
    // Assigned, not added, so a 0 ends the boost whatever `value` has become since, and no bonus
    // has to be remembered.
    worker->WorkerData()->SkillMoveSpeed = speed;
    worker->ApplySpeed();
}
