/*
 * Gives the HUD buttons a shared life: each hides as it wakes, and only in a mode it belongs to
 * does it listen and get its first-frame call. The countdown helpers show a button, tick and
 * retire it. The tutored kind registers with its tutorial, whose start lifts the badge, reveals
 * the button and points the hand at it; the click then lowers the badge and moves the tutorial on.
 */
#include "progression/hud/HudButton.h"

#include "core/app/GameManager.h"
#include "core/math/Helper.h"
#include "core/tutorial/Tutorial.h"
#include "database/DatabaseManager.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Text.h"
#include "engine/markup/Binder.h"
#include "playerdata/DatasaveManager.h"

namespace
{
constexpr int BadgeOrder = 21;
constexpr int BadgeOverLockOrder = 303;

int FirstDish()
{
    // The first key of the level's machines, so the level must have at least one.
    return DataManager::Base->Zone.Level()->Machine.Keys().front();
}
} // namespace

void HudButton::OnWake()
{
    // Hiding comes before the test of the mode, so a button that does not belong stays hidden,
    // with no listeners and no routine to bring it back.
    SetActive(false);
    if (!BelongsTo(GameManager::S()->Mode))
        return;
    Listen();
    StartRoutine(this, AwaitFirstFrame());
}

Routine HudButton::AwaitFirstFrame()
{
    co_await Frames(1);
    OnFirstFrame();
}

bool HudButton::IsFirstDish(int dish)
{
    return dish == FirstDish();
}

bool HudButton::IsFirstStationOpen()
{
    return DataManager::Save->Machine()->Get(FirstDish())->IsOpen;
}

void HudButton::StartCountdown(Callback action)
{
    // Shown before the tick is registered: the first call comes at once and may retire the button,
    // and showing it afterwards would undo that.
    SetActive(true);
    tick.RegisterTick(std::move(action));
}

void HudButton::CountDown(TimeSpan left)
{
    ShowTime(left);
    if (!left.IsPositive())
        Retire();
}

void HudButton::ShowTime(TimeSpan left)
{
    txtTime->SetText(Helper::Show(left));
}

void HudButton::Retire()
{
    tick.RemoveTick();
    SetActive(false);
}

void HudButton::Bind(Binder& binder)
{
    // Both are optional in the markup, but `ShowTime` uses the text unchecked, so a button that
    // counts down has to have one.
    BIND_OPTIONAL(objNoti);
    BIND_OPTIONAL(txtTime);
    BIND_ACTION(OnClick);
}

bool TutoredButton::IsIntroduced() const
{
    return Tutorial::IsComplete(tutorial) || Tutorial::Current() == tutorial;
}

void TutoredButton::AwaitTutorial()
{
    Tutorial::RegisterInit(tutorial, {this, &TutoredButton::Introduce});
}

void TutoredButton::StartTutorial()
{
    // The handler is registered first, so that it is in place if the tutorial starts right away.
    AwaitTutorial();
    Tutorial::Init(tutorial);
}

void TutoredButton::AdvanceTutorial()
{
    // Asked before `Next`, which may leave step 1 behind.
    if (Tutorial::Check(tutorial, 1))
        SortBadge(BadgeOrder);
    Tutorial::Next(tutorial, 1);
}

Node* TutoredButton::Reveal()
{
    SetActive(true);
    return GetNode();
}

void TutoredButton::Introduce()
{
    SortBadge(BadgeOverLockOrder);
    Tutorial::PointOnScreen(Reveal());
}

void TutoredButton::SortBadge(int order)
{
    if (objNoti)
        objNoti->Get<Canvas>()->sortingOrder = order;
}
