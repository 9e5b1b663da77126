#pragma once

#include "core/tutorial/TutorialTypes.h"
#include "engine/base/Delegate.h"
#include "engine/base/Geometry.h"

#include <concepts>
#include <initializer_list>

class Node;

namespace Vorn::Tutorial
{
class UITutorial;
}

/// The tutorials in one line each: `Tutorial::Next(Tut::Renovate, 1)`. Safe to call at any time, even while quitting.
namespace Tutorial
{
/// Starts the tutorial when its rule allows; true when it started now.
bool Init(int tut);
/// Whether `Init` would start it.
bool ConditionInit(int tut);
/// The player has performed these steps, in this order. Each is ignored unless it is the current one by then, so
/// consecutive steps all go through when the first is current.
void Next(int tut, std::initializer_list<int> steps);
template <std::convertible_to<int>... Steps>
void Next(int tut, Steps... steps)
{
    Next(tut, {static_cast<int>(steps)...});
}
/// Whether that step is the current one; if so, the action runs.
bool Check(int tut, int step, const Callback& action = {});
/// Does what the rules do at that step, without asking whether it is current: for a tutorial cut short.
void Handler(int tut, int step);
/// Lets an unfinished tutorial start again in this run.
void RemoveActive(int tut);

bool IsComplete(int tut);
/// 0 when none is running.
int Current();

/// Each action runs at most once, and only within this scene.
void RegisterInit(int tut, Callback action);
void RegisterNext(int tut, int step, Callback action);
void RegisterComplete(int tut, Callback action);

/// The level's overlay, made on first use.
Vorn::Tutorial::UITutorial* UI();
/// The overlay if something has made it, or none: what only takes a hint or a shade down has nothing to do without
/// one, and need not make it.
Vorn::Tutorial::UITutorial* MadeUI();
/// A tapping hand on a screen element or a floor object. That target is lifted over the lock, unless others are listed.
void PointOnScreen(Node* target, LockType lock = LockType::Black, Vec2 offset = {},
                   std::initializer_list<Node*> lifted = {});
void PointOnFloor(Node* target, std::initializer_list<Node*> lifted = {});
/// Shows the term's translation as the hint line.
void ShowText(std::string_view term);
void ShowLock(LockType lock);
void HideHand();
} // namespace Tutorial
