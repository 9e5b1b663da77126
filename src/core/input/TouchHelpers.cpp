/*
 * Gives touches their feedback: an effect spawned at the touched point, OnPress and OffPress
 * events for a held control, and a joystick ring that moves to the finger on a press and is hidden
 * on release.
 */
#include "core/input/TouchHelpers.h"

#include "core/base/Utils.h"
#include "core/events/EventBus.h"
#include "core/resources/PoolManager.h"
#include "engine/input/Input.h"
#include "engine/markup/Binder.h"

void TouchDetection::Watch()
{
    if (Input::S()->PointerWentDown())
        PoolManager::Spawn(effect, GetNode())->SetPosition(Utils::GetCamPosition(Input::S()->PointerPosition()));
}

void TouchDetection::Bind(Binder& binder)
{
    BIND(effect);
}

void PostPress::Press()
{
    pressed = true;
    PostEvent(EventID::OnPress, this);
}

void PostPress::OffPress()
{
    // Release and OnDisable both come here; clearing the flag as it is read posts one OffPress per
    // press, and none for a control that was not held.
    if (std::exchange(pressed, false))
        PostEvent(EventID::OffPress, this);
}

void CustomJoystick::OnPointerDown(const PointerEvent& pointer)
{
    background->SetAnchoredPosition(RingPositionAt(pointer));
    background->SetActive(true);
    Joystick::OnPointerDown(pointer);
}

void CustomJoystick::OnPointerUp(const PointerEvent& pointer)
{
    background->SetActive(false);
    Joystick::OnPointerUp(pointer);
}

REGISTER_COMPONENT(TouchDetection);
REGISTER_COMPONENT(PostPress);
REGISTER_COMPONENT(CustomJoystick);
