/*
 * Shows a spinner that turns in real time until Hide is called or its limit of game time runs out.
 */
#include "core/loading/UIWaitting.h"

#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"

void UIWaitting::Bind(Binder& binder)
{
    UIView::Bind(binder);
    BIND(progress);
    BIND(speed);
}
REGISTER_COMPONENT(UIWaitting);

void UIWaitting::Show(const Payload& payload)
{
    Initialize();
    content->SetActive(true);
    // The timer of an earlier Show would otherwise hide this one too soon.
    handleKill.Stop();
    tick.RegisterTick({this, &UIWaitting::Tick});
    // Zero or a negative value starts no timer.
    if (const float seconds = payload.GetOr(untilHidden); seconds > 0)
        handleKill = StartRoutine(this, HideAfter(seconds));
}

void UIWaitting::Hide()
{
    content->SetActive(false);
    handleKill.Stop();
    tick.RemoveTick();
}

void UIWaitting::Tick()
{
    progress->SetRotation(progress->Rotation() + speed * GameTime::RealDelta());
}

Routine UIWaitting::HideAfter(float seconds)
{
    co_await Seconds(seconds);
    Hide();
}
