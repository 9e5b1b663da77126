/*
 * Runs the cycle that the characters' skills share. The constructor starts a cooldown, whose end
 * enables the worker's skill icon; a derived `Play` calls `Exit`, whose routine ends in
 * `Complete`, which starts the next cooldown, and `Stop`, which undoes the play. Stars either
 * change the skill's own factors or lend bonuses to the worker and the stats. `starsApplied`
 * records how many are in force, so that `Remove` can take the lent ones back.
 */
#include "specials/skills/BaseSkill.h"

#include "core/app/DataliveManager.h"
#include "core/base/Utils.h"
#include "core/events/EventBus.h"
#include "core/resources/ResourceManager.h"
#include "core/tutorial/Tutorial.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/ChatHuman.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/registries/DictionaryMachine.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/staff/HumanManager.h"

BaseSkill::BaseSkill(Worker* worker, float value) : value(value), worker(worker), id(worker->Save()->Special)
{
    // A helper's skill does not follow star upgrades that happen while it exists.
    if (!worker->Save()->Helper)
        RegisterListener(EventID::UpStarSpecial, {this, &BaseSkill::OnUpStarSpecial});
    Cooldown();
}

float BaseSkill::ExitTime() const
{
    return worker->Entity()->ExitTimeSkill * ratioExit;
}

float BaseSkill::CooldownTime() const
{
    return worker->Entity()->CooldownSkill * ratioCooldown;
}

bool BaseSkill::CanPlay() const
{
    return worker && worker->Skill()->IsActive();
}

void BaseSkill::Play()
{
    Playing = true;
    PostEvent(EventID::PlaySkill, id);
}

// Leaves the effects and bonuses of the play alone; they last until `Stop`.
void BaseSkill::Complete()
{
    Playing = false;
    Cooldown();
}

// Starts no cooldown, so `Remove` can use it as well. Overrides have to call it, or the routine
// and the effects live on.
void BaseSkill::Stop()
{
    Playing = false;
    playHandle.Stop();
    ClearEffects();
    PostEvent(EventID::StopSkill, id);
}

// The order matters: the cooldown routine, `Stop` and `RemoveStar` all use `worker`, so it is let
// go only after they are done.
void BaseSkill::Remove()
{
    cooldownHandle.Stop();
    if (Playing)
        Stop();
    // Counts down through the same indices that were applied: with 3 stars it takes back 2, 1 and
    // 0.
    while (starsApplied > 0)
        RemoveStar(--starsApplied);
    RemoveListener(EventID::UpStarSpecial, {this, &BaseSkill::OnUpStarSpecial});
    worker = nullptr;
    // Callbacks that are still on their way must find nobody.
    CutLifeline();
}

void BaseSkill::Cooldown()
{
    // Drops a wait that is still running, so that only one cooldown at a time can enable the icon.
    cooldownHandle.Stop();
    // Until the skill tutorial is complete, a fixed time from the config replaces the character's
    // own cooldown.
    const float seconds = Tutorial::IsComplete(Tut::Skill) ? CooldownTime() : Config().TimeSkillTut;
    cooldownHandle = StartRoutine(this, CoolDownFor(seconds), Segment::RealtimeUpdate);
}

Routine BaseSkill::CoolDownFor(float seconds)
{
    co_await Seconds(seconds);
    worker->Skill()->Enable();
    worker->CheckTut14();
}

void BaseSkill::Exit(bool isWaitFree)
{
    playHandle = StartRoutine(this, Last(isWaitFree));
}

Routine BaseSkill::Last(bool isWaitFree)
{
    co_await Seconds(ExitTime());
    // Checked once a frame, so a play can run past `ExitTime` for as long as the worker is busy.
    while (isWaitFree && worker->WorkerData()->Status != WorkerStatus::Wait)
        co_await Frames(1);
    Complete();
    // `Stop` comes last because it also stops `playHandle`, which is this very routine; `Complete`
    // might otherwise not be reached.
    Stop();
}

bool BaseSkill::HasTopStar() const
{
    // `Star` is a count and `topStar` an index: 5 stars pass, 4 do not.
    return worker->Special()->Star > topStar;
}

void BaseSkill::ApplyStar()
{
    // The cap keeps `at` in `ApplyStar(int)` from throwing when the character has more stars than
    // its table has entries.
    const int owned = std::min(worker->Special()->Star, static_cast<int>(worker->Entity()->Star.size()));
    // Each star is applied once, however often this is called. With 1 applied and 3 owned, it
    // applies indices 1 and 2.
    while (starsApplied < owned)
        ApplyStar(starsApplied++);
}

void BaseSkill::OnUpStarSpecial(int special)
{
    if (special == id)
        ApplyStar();
}

// Bonuses add up on factors that start at 1. Two cooldown stars of 0.1 leave `ratioCooldown` at
// 0.8, so a `CooldownSkill` of 60 takes 48 seconds.
void BaseSkill::ApplyStar(int star)
{
    const SkillData& bonus = worker->Entity()->Star.at(star).Skill;
    if (bonus.Skill == Skill::RatioCooldownSkill)
        ratioCooldown -= bonus.Value;
    else if (bonus.Skill == Skill::RatioExitSkill)
        ratioExit += bonus.Value;
    else if (bonus.Skill == Skill::ValueSkill)
        value += bonus.Value;
    else if (bonus.Skill == Skill::RatioValueSkill)
        ratioValue += bonus.Value;
    else
        Lend(bonus, 1);

    // Runs after the ordinary bonus, so an action already sees the new factors. It has to be
    // registered before its star is applied, as there is no second call.
    if (const auto action = applyStar.find(star); action != applyStar.end())
        action->second(bonus);
}

void BaseSkill::RemoveStar(int star)
{
    // Only the lent part goes back. The skill's own factors stay as they are, since the skill ends
    // with `Remove`.
    Lend(worker->Entity()->Star.at(star).Skill, -1);
}

// For a stat, `sign` only picks the event, and the value is posted unchanged. For a speed it
// multiplies the bonus: 0.2 is added with 1 and subtracted again with -1.
void BaseSkill::Lend(const SkillData& bonus, float sign)
{
    const auto post = [&](Stat stat) {
        PostEvent(sign > 0 ? EventID::AddStat : EventID::RemoveStat, StatData{stat, bonus.Value});
    };
    const auto quicken = [&](float move, float work) {
        WorkerData* data = worker->WorkerData();
        data->RatioMoveSpeed += sign * move;
        data->RatioOrderSpeed += sign * work;
        data->RatioCookingSpeed += sign * work;
        worker->ApplySpeed();
    };
    switch (bonus.Skill)
    {
    case Skill::MoveSpeed:
        return quicken(bonus.Value, 0);
    case Skill::WorkSpeed:
        return quicken(0, bonus.Value);
    case Skill::MoveWorkSpeed:
        return quicken(bonus.Value, bonus.Value);
    case Skill::TipValue:
        return post(Stat::TipValue);
    case Skill::TipChance:
        return post(Stat::TipChance);
    case Skill::MachineUpgrade:
        return post(Stat::MachineUpgrade);
    default:
        // FoodProfit counts for every character that is owned, so the stat manager applies it.
        return;
    }
}

void BaseSkill::ShowChat(bool myself, const std::vector<Human*>& humans)
{
    if (myself)
        return worker->Chat()->ShowChatSkill(id, true);
    // Null and inactive humans are passed over, so callers need not filter their lists.
    for (Human* human : humans)
        if (human && human->IsActiveAndEnabled())
            human->Chat()->ShowChatSkill(id, human == worker);
}

const GameConfig& BaseSkill::Config()
{
    return DataManager::Live->GameConfig;
}

double BaseSkill::Income()
{
    return DictionaryMachine::S()->AllCurrency();
}

void BaseSkill::Credit(double amount)
{
    const CurrencyData pay(Utils::LevelCurrency(), amount);
    MainGameScene::S()->Toast->ShowCurrency(pay);
    DataManager::Save->User()->IncreaseCurrency(pay);
    DataManager::Save->User()->Save();
}

Node* BaseSkill::Show(std::string_view name, Node* parent)
{
    return effects.emplace_back(
        ObjectPool::Spawn(ResourceManager::S()->LoadObject(fmt::format("Skill/{}", name)), parent));
}

void BaseSkill::ClearEffects()
{
    for (PooledRef<Node>& effect : std::exchange(effects, {}))
        effect.Despawn();
}

// Returns before the worker has arrived. `posed` runs at the end of the walk, so whatever should
// begin with the pose belongs there. The worker's `Listener` stays off until `ReturnToWork`, which
// the skill has to call when it stops.
void BaseSkill::StepAside(std::string pose, Callback posed)
{
    worker->Interrupt();
    worker->WorkerData()->Listener = false;
    worker->Move()->WakeUp();
    const Vec2 spot = MainGameManager::S()->Human->GetRandomWalk(worker->Position(), worker->Data()->Type);
    worker->Move()->Move(spot, {this, [this, pose = std::move(pose), posed = std::move(posed)] {
                                    worker->Move()->Idle(worker->Position() + Vec2{worker->Content()->Scale().x, -1});
                                    worker->Anim()->SetAnim(pose, true, false);
                                    posed();
                                }});
}

void BaseSkill::ReturnToWork()
{
    worker->Move()->Idle();
    worker->Anim()->LoadCache();
    worker->WorkerData()->Listener = true;
    // The worker is freed last, once its pose and `Listener` are restored.
    worker->Free();
}
