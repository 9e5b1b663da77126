#pragma once

#include "core/loot/Payloads.h"
#include "engine/base/Delegate.h"
#include "engine/scene/ObjectPool.h"
#include "engine/time/Routine.h"

#include <map>

class Human;
class Worker;
struct GameConfig;
struct SkillData;

/// The skill of a special character: it cools down, waits for a tap, plays, and cools down again. Its worker makes and
/// drops it; whatever it has started ends with it.
class BaseSkill : public Object
{
public:
    /// The skill of that special; none for an id without one.
    static std::shared_ptr<BaseSkill> Create(int special, Worker* worker);
    static bool Exists(int special);

    int Id() const { return id; }
    /// Game seconds of a play, and real seconds between two.
    float ExitTime() const;
    float CooldownTime() const;
    /// Whether the worker shows the ready icon.
    bool CanPlay() const;

    virtual void Play();
    /// Ends a play in good order and starts the cooldown.
    virtual void Complete();
    /// Ends a play and undoes what it did.
    virtual void Stop();
    /// Its own line, or else one from each of `humans`.
    virtual void ShowChat(bool myself, const std::vector<Human*>& humans = {});

    /// Applies every star that the character has.
    void ApplyStar();
    /// Stops any play, takes its stars' bonuses back and lets go of the worker.
    void Remove();

    bool Playing = false;
    /// The dish that it works on, for a skill that picks one.
    int Dish = -1;
    /// The strength of the effect, in the character's own measure, and the factor on it.
    float value = 0;
    float ratioValue = 1;

protected:
    using StarAction = Delegate<void(const SkillData&)>;

    /// The index of the fifth star, which gives some characters a new trick.
    static constexpr int topStar = 4;

    explicit BaseSkill(Worker* worker, float value = 0);

    static const GameConfig& Config();
    /// The prices of the open stations' dishes, on which rewards are based.
    static double Income();
    /// Pays level money at once, with a toast.
    static void Credit(double amount);

    /// Lets the play last `ExitTime`, and with `isWaitFree` until the worker has finished its job.
    void Exit(bool isWaitFree);
    void RegisterApplyStar(int star, StarAction action) { applyStar.emplace(star, std::move(action)); }
    bool HasTopStar() const;

    /// Shows "Skill/" + name under `parent` until the play stops.
    Node* Show(std::string_view name, Node* parent);
    void ClearEffects();
    /// Takes the worker off its job to stroll a little way and strike that pose, until `ReturnToWork`.
    void StepAside(std::string pose, Callback posed);
    void ReturnToWork();

    Ref<Worker> worker;

private:
    void Cooldown();
    Routine CoolDownFor(float seconds);
    Routine Last(bool isWaitFree);
    void ApplyStar(int star);
    void RemoveStar(int star);
    /// The part of a star that reaches beyond the skill; `sign` is -1 to take it back.
    void Lend(const SkillData& bonus, float sign);
    void OnUpStarSpecial(int special);

    int id;
    float ratioExit = 1;
    float ratioCooldown = 1;
    int starsApplied = 0;
    std::map<int, StarAction> applyStar;
    RoutineHandle playHandle;
    RoutineHandle cooldownHandle;
    std::vector<PooledRef<Node>> effects;
};
