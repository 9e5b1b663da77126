/*
 * Gives game code free functions in front of the TutorialManager singleton. Calls that go through
 * Running do nothing, or return false, while the scene unloads; IsComplete and Current read the
 * save directly. Drawing calls go through Overlay, which also needs a main game scene, and Point
 * waits until nothing covers the target.
 */
#include "core/tutorial/Tutorial.h"

#include "core/tutorial/TutorialManager.h"
#include "core/tutorial/UITutorial.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "playerdata/DatasaveManager.h"
#include "progression/host/MainGameScene.h"

namespace Tutorial
{
namespace
{
/// None while a scene is being taken down: what its hooks report then is not the player's doing.
TutorialManager* Running()
{
    return Scene::S()->IsUnloading() ? nullptr : TutorialManager::S().Get();
}

Vorn::Tutorial::UITutorial* Overlay()
{
    // Both are checked first because Manager::UI uses the scene without a test of its own.
    return Running() && MainGameScene::S() ? UI() : nullptr;
}
} // namespace

bool Init(int tut)
{
    return Running() && Running()->Init(tut);
}

bool ConditionInit(int tut)
{
    return Running() && Running()->ConditionInit(tut);
}

void Next(int tut, std::initializer_list<int> steps)
{
    if (Running())
        Running()->Next(tut, steps);
}

bool Check(int tut, int step, const Callback& action)
{
    return Running() && Running()->Check(tut, step, action);
}

void Handler(int tut, int step)
{
    // The result is dropped, so CurStep does not move on and the step's registered actions do not
    // run. At a last step the rules still call Complete, which ignores a tutorial that is not
    // current.
    if (Running())
        Running()->Handler(tut, step);
}

void RemoveActive(int tut)
{
    // Does not ask Running, so the active mark is removed even while the scene is being taken
    // down.
    if (TutorialManager* manager = TutorialManager::Existing())
        manager->RemoveActive(tut);
}

bool IsComplete(int tut)
{
    // Without a save, every tutorial counts as unfinished and Current gives 0.
    return DataManager::Save && DataManager::Save->Tutorial()->IsComplete(tut);
}

int Current()
{
    return DataManager::Save ? DataManager::Save->Tutorial()->CurTut : 0;
}

void RegisterInit(int tut, Callback action)
{
    if (Running())
        Running()->RegisterInit(tut, std::move(action));
}

void RegisterNext(int tut, int step, Callback action)
{
    if (Running())
        Running()->RegisterNext(tut, step, std::move(action));
}

void RegisterComplete(int tut, Callback action)
{
    if (Running())
        Running()->RegisterComplete(tut, std::move(action));
}

Vorn::Tutorial::UITutorial* UI()
{
    return TutorialManager::UI();
}

Vorn::Tutorial::UITutorial* MadeUI()
{
    return TutorialManager::Made();
}

namespace
{
/// A step's tapping hand, which waits for a screen that stands over its target. What it lifts may go meanwhile.
void Point(bool isUI, Node* target, LockType lock, Vec2 offset, std::initializer_list<Node*> lifted)
{
    auto* overlay = Overlay();
    if (!overlay)
        return;
    // The action may run after this call has returned, when the initializer list is gone, so its
    // nodes are copied into Refs that can be tested later.
    overlay->WhenClear(
        target, [overlay, isUI, target, lock, offset, kept = std::vector<Ref<Node>>(lifted.begin(), lifted.end())] {
            std::vector<Node*> objs;
            for (Node* obj : kept)
                if (obj)
                    objs.push_back(obj);
            // If one of two lifted nodes is gone, the hand still shows with the other; if both are
            // gone, it is dropped. A list that was empty from the start passes on, and the target
            // itself is lifted.
            if (objs.empty() && !kept.empty())
                return;
            overlay->ShowHand(isUI, HandType::Click, lock, false, target, offset, std::move(objs));
        });
}
} // namespace

void PointOnScreen(Node* target, LockType lock, Vec2 offset, std::initializer_list<Node*> lifted)
{
    Point(true, target, lock, offset, lifted);
}

void PointOnFloor(Node* target, std::initializer_list<Node*> lifted)
{
    Point(false, target, LockType::Black, Vec2{}, lifted);
}

void ShowText(std::string_view term)
{
    if (auto* overlay = Overlay())
        overlay->ShowText(Translate(term));
}

void ShowLock(LockType lock)
{
    if (auto* overlay = Overlay())
        overlay->ShowLock(lock);
}

void HideHand()
{
    if (auto* overlay = Overlay())
        overlay->HideHand();
}
} // namespace Tutorial
