/*
 * Holds the routine that workers share: it ties an actor to its saved record, derives its speeds,
 * switches it between ordinary and special figures, and offers steps for picking up and handing
 * back dishes. `Set` registers the worker, levels and frees it, then gives a special its skill.
 * `SetLevel` fills the base speeds, from which `CalculatorSpeed` makes the current ones with
 * ratios, caps and the booster. A helper is a worker that gets a special for a limited time and
 * then destroys itself.
 */
#include "restaurant/actors/Worker.h"

#include "core/app/DataliveManager.h"
#include "core/camera/ConfigCamera.h"
#include "core/tutorial/Binders.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Canvas.h"
#include "engine/markup/SceneBuilder.h"
#include "platform/Clock.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/AnimationHuman.h"
#include "restaurant/actors/DishHuman.h"
#include "restaurant/actors/Jobs.h"
#include "restaurant/actors/MoveHuman.h"
#include "restaurant/actors/WorkerParts.h"
#include "restaurant/floor/CollectionPositionCook.h"
#include "restaurant/floor/PositionCook.h"
#include "restaurant/floor/PositionManager.h"
#include "restaurant/registries/DictionaryHuman.h"
#include "restaurant/registries/DictionaryStat.h"
#include "restaurant/registries/DictionaryWorker.h"
#include "specials/popups/UIPlaySkill.h"
#include "specials/skills/BaseSkill.h"

namespace
{
/// The specials whose skills reach into a worker's own routine.
constexpr int perfectionist = 8;
constexpr int athlete = 12;

constexpr int everybody = 9999;
} // namespace

void Worker::Set(const InitHumanData& init)
{
    Human::Set(init);
    DictionaryWorker::S()->Add(data.Identity, this);
    // Needs `save`, and for a special also `entity`, both of which `InitData` fills.
    SetLevel(save->Level);
    // Virtual, so a subclass resets its own status here too before the worker counts as waiting.
    Free();
    if (IsSpecial())
        Evolution(save->Special);
}

void Worker::InitData(const InitHumanData& init)
{
    Human::InitData(init);
    save = DataManager::Save->Human()->GetHuman(data.Type, data.Identity);
    save->Identity = data.Identity;
    if (IsSpecial())
        LoadSpecial();
}

void Worker::Run()
{
    SetAnim();
    Human::Run();
    skill->Disable();
    // Its last life may have ended in the middle of a drag, or of the skill's lesson.
    teachingSkill = false;
    highlight->Enable(false);
    lean->EnableSelect(true);
    lean->EnableDrag(false);
    lean->EnableDropable(false);
    lean->EnableDrop(false);
}

void Worker::ForceDestroy()
{
    stay.Stop();
    RemoveSkill();
    DictionaryWorker::S()->Remove(data.Identity);
    DataManager::Save->Human()->DestroyHuman(data.Type, data.Identity);
    // Runs the subclass's version, which gives back the guest, spot or dish in hand before the
    // actor goes.
    Interrupt();
    Human::ForceDestroy();
    // Taken out of the field before it is called, so it runs once and is not left over for another
    // life. It comes last, when the worker has already gone from the registry and the save.
    std::exchange(helperLeft, {})();
}

void Worker::SetAnim()
{
    anim->Set(IsSpecial() ? fmt::format("Special/{}", save->Special) : EnumName(data.Type));
}

void Worker::SetLevel(int value)
{
    save->SetLevel(value);
    DataManager::Save->Human()->Save();

    const GameConfig& config = DataManager::Live->GameConfig;
    const float pace = config.BaseMoveSpeed * DataManager::Base->Zone.Level()->WorkerSpeed;
    // A special's speeds ignore the level. With a base of 2, a zone factor of 1.5 and 0.1 per
    // level, an ordinary worker of level 3 gets 3 + 0.3 = 3.3, while a special with a factor of 2
    // gets 6 at any level.
    if (IsSpecial())
    {
        data.BaseMoveSpeed = pace * entity->MoveSpeed;
        data.BaseOrderSpeed = config.BaseOrderSpeed * entity->OrderSpeed;
        data.BaseCookingSpeed = config.BaseCookingSpeed * entity->CookingSpeed;
    }
    else
    {
        data.BaseMoveSpeed = pace + config.UpMoveSpeed * static_cast<float>(value);
        data.BaseOrderSpeed = plainOrderSpeed;
        data.BaseCookingSpeed = plainCookingSpeed;
        level->Set(value);
        anim->LevelSkin(value);
    }
    level->Active(!IsSpecial());
    ApplySpeed();
}

void Worker::CalculatorSpeed()
{
    // Writes into the existing speed object and does not replace it, so whoever shares that object
    // reads the new value.
    data.CookingSpeed->Value = data.BaseCookingSpeed * workerData.RatioCookingSpeed;
    data.OrderSpeed->Value = data.BaseOrderSpeed * workerData.RatioOrderSpeed;

    const GameConfig& config = DataManager::Live->GameConfig;
    // The athlete comes first because it is a special too, and its own cap holds only while its
    // skill is playing.
    const float cap = IsPlaying(athlete) ? config.MaxMoveSpeedAthlete
                      : IsSpecial()      ? config.MaxMoveSpeedSpecial
                                         : config.MaxMoveSpeed;
    const float speed = (data.BaseMoveSpeed + workerData.SkillMoveSpeed) * DictionaryStat::S()->Get(Stat::WorkerSpeed) *
                        workerData.RatioMoveSpeed;
    // The cap is applied before the booster. With a base of 3, a skill bonus of 1 and a stat of
    // 1.5, the speed is 6; a cap of 5 cuts it to 5, and the booster works on that 5.
    data.MoveSpeed->Value = Boosted(std::min(speed, cap));
}

void Worker::Pose(HumanStatus status, Direction direction)
{
    Human::Pose(status, direction);
    dish->SetSiblingIndex(ShowsFront(direction) ? 1 : 0);
}

void Worker::Free()
{
    move->Walk(data.Type);
    // Set after the stroll has begun: if a job follows at once, its own walk replaces the stroll
    // and not the other way round.
    SetWorkStatus(WorkerStatus::Wait);
}

void Worker::Interrupt()
{
    move->Cancel();
    // None and not Wait, so an interrupted worker does not count as free until `Free` is called.
    SetWorkStatus(WorkerStatus::None);
}

void Worker::SetDish(const SharedDish& portion, std::optional<Vec2> position)
{
    dish->Set(portion);
    if (!IsPlaying(perfectionist))
        return;
    dish->IncreaseProfit(playSkill->ratioValue);
    dish->Perfect(position);
    const float earshot = DataManager::Live->GameConfig.RadiusChatJean;
    playSkill->ShowChat(false, DictionaryHuman::S()->Get(Position(), earshot, everybody));
}

void Worker::PickUp(PositionCook* cook)
{
    // The portion is read from the spot before the spot is told that its cooking is over.
    SetDish(cook->Current(), cook->PosMachine->GetNode()->Position());
    cook->CookingComplete();
}

void Worker::HandBackCooking(const WaitCookingCookData& job, int dishId)
{
    // There is no spot when an all-rounder is interrupted between the two stages of a dish.
    if (job.Cook)
    {
        CollectionPositionCook::S()->AddFree(job.Cook);
        job.Cook->Stop();
    }
    // Queues a new portion made from the id alone, so nothing of the half-made one carries over.
    PositionManager::S()->AddWaitDishCustomers({std::make_shared<DishData>(DishData{dishId}), job.Customer});
}

bool Worker::IsSpecial() const
{
    return save->Special != HumanSave::NoSpecial;
}

HumanSave* Worker::Special() const
{
    // A helper's id and star were written into its own record by `SetHelper`, so that record
    // answers for it and not the one in the save's list of specials.
    return save->Helper ? save.get() : special.get();
}

bool Worker::IsPlaying(int id) const
{
    return save->Special == id && playSkill && playSkill->Playing;
}

void Worker::LoadSpecial()
{
    entity = &DataManager::Base->Special.Dictionary.At(save->Special);
    special = DataManager::Save->Special()->Dictionary.Get(save->Special);
}

void Worker::Evolution(int id)
{
    // The order matters: the old skill goes first, `ApplySpecial` writes the id that `LoadSpecial`
    // looks up, `ChangeFigure` computes speeds from the loaded entity, and the new skill is
    // created on the finished figure.
    RemoveSkill();
    save->ApplySpecial(id);
    LoadSpecial();
    ChangeFigure();
    playSkill = ::BaseSkill::Create(id, this);
    if (playSkill)
        playSkill->ApplyStar();
}

void Worker::UnEvolution()
{
    RemoveSkill();
    save->RemoveSpecial();
    ChangeFigure();
}

void Worker::ChangeFigure()
{
    SetAnim();
    // The level stays the same, but the speeds and the level badge depend on whether the worker is
    // now special.
    SetLevel(save->Level);
    anim->LoadCache();
}

void Worker::RemoveSkill()
{
    skill->Disable();
    // There may be no skill object, since `Create` can return none, and calling this twice does no
    // harm.
    if (playSkill)
        playSkill->Remove();
    playSkill = nullptr;
}

void Worker::PlaySkill()
{
    // Registered before `Next`, so that the step finds it. It undoes what `ShowSkillTutorial` set
    // up: the pause, the teaching flag and the highlight.
    Tutorial::RegisterNext(Tut::Skill, 1, {this, [this] {
                                               MainGameManager::S()->Play();
                                               teachingSkill = false;
                                               highlight->Enable(false);
                                           }});
    Tutorial::Next(Tut::Skill, 1);
    AnalyticsManager::S()->OnClickSkillSpecial(save->Special);
    if (playSkill)
        MainGameScene::S()->Show<UIPlaySkill>(
            UIPlaySkill::Request{save->Special, {playSkill.get(), &::BaseSkill::Play}});
}

void Worker::CheckTut14()
{
    // Registered only when it is about to start, or every special that was ever ready would get a button.
    if (!Tutorial::ConditionInit(Tut::Skill))
        return;
    Tutorial::RegisterInit(Tut::Skill, {this, [this] {
                                            Tutorial::ShowLock(LockType::Transparent);
                                            // The lesson opens from the camera's callback, once
                                            // the view has moved to the worker's height.
                                            ConfigCamera::S()->MoveY(Position().y, {this, &Worker::ShowSkillTutorial});
                                        }});
    Tutorial::Init(Tut::Skill);
}

void Worker::ShowSkillTutorial()
{
    MainGameManager::S()->Pause();
    Node* canvas = highlight->Canvas()->GetNode();
    btnTutSpecial.Instantiate(canvas)->Set({skill.Get(), &SkillHuman::Active});
    teachingSkill = true;
    highlight->Enable(true);
    Tutorial::PointOnScreen(canvas, LockType::Black, tutorialHand);
}

void Worker::Helper(int id, int star, Callback left)
{
    save->SetHelper(id, star);
    Evolution(id);
    helperLeft = std::move(left);
    // Counted from a saved end time and not from a full stay: a helper with ten minutes left that
    // is set up again four minutes later stays for six.
    const TimeSpan remaining = Clock::Until(DataManager::Save->Helper()->LastTimeExistSpecial);
    stay = StartRoutine(this, Stay(remaining.TotalSeconds()), Segment::RealtimeUpdate);
}

Routine Worker::Stay(double seconds)
{
    co_await Seconds(seconds);
    // When the time is up, it still waits until the worker is free, not held by the finger and not
    // playing its skill, so that no job or drag is cut off.
    while (workerData.Status != WorkerStatus::Wait || !ai->IsEnable() || IsPlaying(save->Special))
        co_await Frames(1);
    ForceDestroy();
}

void Worker::Bind(Binder& binder)
{
    Human::Bind(binder);
    BIND(level);
    BIND(highlight);
    BIND(dish);
    BIND(skill);
    BIND(lean);
    BIND(btnTutSpecial);
    BIND(tutorialHand);
    // The markup names match fields of `data`, but the values go to the plain speeds, because
    // `SetLevel` overwrites those in `data` and copies these back for an ordinary worker.
    binder.Field("BaseOrderSpeed", plainOrderSpeed);
    binder.Field("BaseCookingSpeed", plainCookingSpeed);
}
