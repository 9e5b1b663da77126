/*
 * Runs tutorials from CurTut and CurStep in the save and three maps of waiting actions. Init makes
 * a tutorial current at step 1, Next performs the steps that match and moves on, and Complete
 * lists it as finished and sets both numbers to 0. The active set lives in memory only and blocks
 * a second start until the tutorial is removed from it.
 */
#include "core/tutorial/Manager.h"

#include "core/events/EventBus.h"
#include "core/tutorial/UITutorial.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"

namespace Vorn::Tutorial
{
namespace
{
TutorialSave& Record()
{
    return *DataManager::Save->Tutorial();
}

int StepKey(int tut, int step)
{
    // Step 2 of tutorial 3 gives 302. Steps must stay below 100, or step 100 of tutorial 3 would
    // share the key 400 with step 0 of tutorial 4.
    return tut * 100 + step;
}
} // namespace

UITutorial* Manager::UI()
{
    return MainGameScene::S()->View<UITutorial>();
}

UITutorial* Manager::Made()
{
    return MainGameScene::S() ? MainGameScene::S()->Find<UITutorial>() : nullptr;
}

void Manager::RegisterInit(int tut, Callback action)
{
    Register(inits, tut, tut, std::move(action));
}

void Manager::RegisterNext(int tut, int step, Callback action)
{
    Register(nexts, tut, StepKey(tut, step), std::move(action));
}

void Manager::RegisterComplete(int tut, Callback action)
{
    Register(completes, tut, tut, std::move(action));
}

bool Manager::Init(int tut)
{
    if (!ConditionInit(tut))
        return false;
    // Before the post: a popup that closes on it may try to start this very tutorial.
    active.insert(tut);
    PostEvent(EventID::StartTutorial, tut);
    Record().CurTut = tut;
    Record().CurStep = 1;
    RunOnce(inits, tut);
    Record().Save();
    return true;
}

bool Manager::ConditionInit(int tut) const
{
    return !active.contains(tut) && !Record().IsComplete(tut) && iConditionInit(tut);
}

void Manager::Next(int tut, std::initializer_list<int> steps)
{
    for (const int step : steps)
        if (Check(tut, step))
            Perform(tut, step);
}

void Manager::Perform(int tut, int step)
{
    const std::optional<bool> finished = Handler(tut, step);
    // At a last step Handler may already have called Complete, so the completion actions run
    // before this step's own.
    RunOnce(nexts, StepKey(tut, step));
    // An action may have started another tutorial, whose first step must not be skipped.
    if (finished == false && Record().CurTut == tut)
        ++Record().CurStep;
}

bool Manager::Check(int tut, int step, const Callback& action) const
{
    if (Record().CurTut != tut || Record().CurStep != step || Record().IsComplete(tut))
        return false;
    action();
    return true;
}

void Manager::Complete(int tut)
{
    if (Record().CurTut != tut || Record().IsComplete(tut))
        return;
    Record().Complete.push_back(tut);
    // Cleared before the post and the actions below, as either may start another tutorial, whose
    // numbers must not be wiped.
    Record().CurTut = 0;
    Record().CurStep = 0;
    Record().Save();
    PostEvent(EventID::CompleteTutorial, tut);
    RunOnce(completes, tut);
}

void Manager::Clear()
{
    inits.clear();
    nexts.clear();
    completes.clear();
}

void Manager::Register(Actions& actions, int tut, int key, Callback action)
{
    if (!Record().IsComplete(tut))
        actions[key].AddListener(std::move(action));
}

void Manager::RunOnce(Actions& actions, int key)
{
    // Extracting the entry before raising it keeps an action from running twice, and lets one
    // register anew under the same key.
    if (const auto due = actions.extract(key))
        due.mapped().Raise();
}
} // namespace Vorn::Tutorial
