/*
 * Alternates between a wait, an offer that shakes for a while, and a helper at work. `Open`
 * chooses by the save: a helper with time left goes back to work, otherwise `Offer` waits, shows
 * the button and, if nobody clicks, returns to `Open`. A click ends the offer and leaves the next
 * wait to the helper screen's callback; a helper who finishes starts it through `UnHelper`.
 */
#include "progression/hud/UIButtonHelper.h"

#include "core/app/DataliveManager.h"
#include "core/events/Channels.h"
#include "core/events/EventBus.h"
#include "core/tutorial/Tutorial.h"
#include "engine/markup/Binder.h"
#include "engine/skeleton/NodeAnimator.h"
#include "playerdata/DatasaveManager.h"
#include "playerdata/services/AnalyticsManager.h"
#include "progression/host/MainGameScene.h"
#include "progression/level/MainGameManager.h"
#include "restaurant/actors/Worker.h"
#include "restaurant/staff/HumanManager.h"
#include "specials/helper/UIHelper.h"

namespace
{
constexpr int LastTutorialStep = 3;
}

void UIButtonHelper::Listen()
{
    RegisterListener(EventID::StartGameSuccess, {this, &UIButtonHelper::OnStartGame});
}

void UIButtonHelper::OnStartGame()
{
    if (Tutorial::IsComplete(Tut::HelperButton))
        Open();
    else
        Tutorial::RegisterComplete(Tut::HelperButton, {this, &UIButtonHelper::Open});
}

void UIButtonHelper::Open()
{
    Withdraw();
    const HelperSave* save = DataManager::Save->Helper();
    // A new offer begins when no helper is recorded or when the recorded one's time is up. With a
    // minute left, say, the worker takes on the saved special and star again.
    if (!save->Helper || !Clock::Until(save->LastTimeExistSpecial).IsPositive())
    {
        offer = StartRoutine(this, Offer());
        return;
    }
    Worker* worker = MainGameManager::S()->Human->Helper();
    worker->Helper(save->Helper->Special, save->Helper->Star, {this, &UIButtonHelper::UnHelper});
    Channels::S()->evtHelper.Raise(*save->Helper);
}

Routine UIButtonHelper::Offer()
{
    co_await Seconds(DataManager::Live->GameConfig.CooldownTimeHelper);
    // Has to come before the tutorial starts, because this class's `Reveal` only returns the
    // content and shows nothing.
    SetActive(true);
    StartTutorial();
    AppManager::Analytics->OnShowButtonHelper();
    anim->Play("ButtonVip");
    vibrate = StartRoutine(this, Vibrate());

    co_await Seconds(DataManager::Live->GameConfig.ExistButtonHelper);
    // The offer ran out without a click, so an unfinished tutorial is given its last step before
    // `Open` hides the button.
    if (!Tutorial::IsComplete(Tut::HelperInvite))
        Tutorial::Handler(Tut::HelperInvite, LastTutorialStep);
    Open();
}

Routine UIButtonHelper::Vibrate()
{
    // Has no end of its own: it runs until `Withdraw` stops it.
    while (true)
    {
        co_await Seconds(DataManager::Live->GameConfig.TimeDelayVibrate);
        anim->Play("ButtonVip_Vibrate");
    }
}

void UIButtonHelper::Withdraw()
{
    // Both routines are stopped, or a pending offer would show the button again after it was
    // hidden.
    offer.Stop();
    vibrate.Stop();
    SetActive(false);
}

void UIButtonHelper::CoolDown()
{
    // Not `Open`: a helper who was merged away is still due by the record, and would be back at once.
    offer = StartRoutine(this, Offer());
}

void UIButtonHelper::UnHelper()
{
    CoolDown();
    // Reads the helper from the save, so the record must still hold one when the worker calls
    // back.
    Channels::S()->evtUnHelper.Raise(*DataManager::Save->Helper()->Helper);
}

void UIButtonHelper::OnClick()
{
    // Stops the offer first, so that its timeout cannot call `Open` while the helper screen is up.
    Withdraw();
    AdvanceTutorial();
    MainGameScene::S()->Show<UIHelper>(Callback(this, &UIButtonHelper::CoolDown));
}

void UIButtonHelper::Bind(Binder& binder)
{
    TutoredButton::Bind(binder);
    BIND(content);
    BIND(anim);
}

REGISTER_COMPONENT(UIButtonHelper);
