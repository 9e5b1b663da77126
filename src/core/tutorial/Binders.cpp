/*
 * Connects markup to the tutorials. On waking, Init, NextStep and Complete each register their
 * Fire for a start, a step or an end, and Fire raises the bound Event. TouchGate and
 * BtnTutSpecialSkill stand apart, for floor touches and a button that works once.
 */
#include "core/tutorial/Binders.h"

#include "core/tutorial/Tutorial.h"
#include "engine/input/FloorTouch.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Button.h"

namespace Vorn::Tutorial
{
void Init::Bind(Binder& binder)
{
    BIND_REQUIRED(Tut);
    BIND(Event);
}

void Init::OnWake()
{
    ::Tutorial::RegisterInit(Tut, {this, &Init::Fire});
}

void NextStep::Bind(Binder& binder)
{
    Init::Bind(binder);
    BIND_REQUIRED(Step);
}

void NextStep::OnWake()
{
    ::Tutorial::RegisterNext(Tut, Step, {this, &NextStep::Fire});
}

void Complete::Bind(Binder& binder)
{
    Init::Bind(binder);
    binder.Field("Complete", finished);
    binder.Field("UnComplete", unfinished);
}

// Raises exactly one of the two events on each waking. If the tutorial is already finished,
// Manager::Register drops the registration that follows, so Event is not raised for it.
void Complete::OnWake()
{
    (::Tutorial::IsComplete(Tut) ? finished : unfinished).Raise();
    ::Tutorial::RegisterComplete(Tut, {this, &Complete::Fire});
}

void TouchGate::Enable(bool value)
{
    fingerDown->ignoreStartedOverUi = value;
}

void TouchGate::Bind(Binder& binder)
{
    BIND(fingerDown);
}

REGISTER_COMPONENT(Init);
REGISTER_COMPONENT(NextStep);
REGISTER_COMPONENT(Complete);
REGISTER_COMPONENT(TouchGate);
} // namespace Vorn::Tutorial

void BtnTutSpecialSkill::Set(Callback action)
{
    button->onClick.AddListener({this, [this, action] {
                                     action();
                                     button->GetNode()->Destroy();
                                 }});
}

void BtnTutSpecialSkill::Bind(Binder& binder)
{
    BIND(button);
}

REGISTER_COMPONENT(BtnTutSpecialSkill);
