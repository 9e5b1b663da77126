#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Routine.h"
#include "restaurant/actors/Human.h"
#include "restaurant/stations/DishData.h"

class BaseSkill;
class BtnTutSpecialSkill;
class DishHuman;
class HighlightHuman;
class LeanHuman;
class LevelHuman;
class PositionCook;
class SkillHuman;
struct SpecialEntity;
struct WaitCookingCookData;

/// `Wait` is free for a job, `None` is busy.
NAMED_ENUM(WorkerStatus, None = -1, Wait);

struct WorkerData
{
    WorkerStatus Status = WorkerStatus::None;
    /// Cleared while a skill has taken the worker over.
    bool Listener = true;
    /// Factors on the base speeds, which a special's stars raise.
    float RatioMoveSpeed = 1;
    float RatioOrderSpeed = 1;
    float RatioCookingSpeed = 1;
    /// What a skill adds to the base walking speed while it plays.
    float SkillMoveSpeed = 0;
};

/// An employee: it has a level in the roster, carries dishes, naps between jobs and can become a special character.
class Worker : public Human
{
public:
    ::WorkerData* WorkerData() { return &workerData; }
    const ::WorkerData* WorkerData() const { return &workerData; }
    HighlightHuman* Highlight() const { return highlight; }
    LevelHuman* Level() const { return level; }
    SkillHuman* Skill() const { return skill; }
    DishHuman* Hands() const { return dish; }

    bool IsSpecial() const;
    /// These three are for a special. `Special` is the record whose stars count: its card, or a helper's own entry.
    ::BaseSkill* BaseSkill() const { return playSkill.get(); }
    HumanSave* Special() const;
    const SpecialEntity* Entity() const { return entity; }

    using Human::Set;
    void Set(const InitHumanData& init = {}) override;
    void ForceDestroy() override;
    virtual void SetLevel(int value);
    void SetWorkStatus(WorkerStatus status) { workerData.Status = status; }
    /// Ready for the next job.
    virtual void Free();
    /// Drops the job and hands back all that it held. The worker stays busy until `Free`.
    virtual void Interrupt();
    /// Finishes the step in hand at once; false where that cannot be done.
    virtual bool ForceComplete() { return false; }
    /// `position` is where a perfect dish would sparkle.
    void SetDish(const SharedDish& portion, std::optional<Vec2> position = {});

    void Evolution(int id);
    void UnEvolution();
    void PlaySkill();
    /// Offers the tutorial of the first skill.
    void CheckTut14();
    /// Whether the tutorial of the first skill is pointing at this worker's button, which must stay lit.
    bool IsTeachingSkill() const { return teachingSkill; }
    /// Makes a freshly spawned worker the invited helper. `left` runs once, when it goes or is taken off the floor.
    void Helper(int id, int star, Callback left = {});

    void Bind(Binder& binder) override;

protected:
    using Human::Human;

    void InitData(const InitHumanData& init) override;
    void Run() override;
    void CalculatorSpeed() override;
    void Pose(HumanStatus status, Direction direction) override;

    /// Takes the cooked dish off the spot, which becomes free.
    void PickUp(PositionCook* cook);
    /// Frees the spot, and queues the guest's portion for somebody else.
    static void HandBackCooking(const WaitCookingCookData& job, int dishId);

    Ref<DishHuman> dish;

private:
    void SetAnim();
    void LoadSpecial();
    void ChangeFigure();
    void RemoveSkill();
    bool IsPlaying(int id) const;
    void ShowSkillTutorial();
    Routine Stay(double seconds);

    ::WorkerData workerData;
    Ref<LevelHuman> level;
    Ref<HighlightHuman> highlight;
    Ref<SkillHuman> skill;
    Ref<LeanHuman> lean;
    Prefab<BtnTutSpecialSkill> btnTutSpecial;
    /// From the canvas to the tutorial's hand.
    Vec2 tutorialHand;
    bool teachingSkill = false;
    /// What the template gives a plain worker.
    float plainOrderSpeed = 1;
    float plainCookingSpeed = 1;

    const SpecialEntity* entity = nullptr;
    std::shared_ptr<HumanSave> special;
    std::shared_ptr<::BaseSkill> playSkill;
    RoutineHandle stay;
    Callback helperLeft;
};
