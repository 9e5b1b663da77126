/*
 * Turns the finger's place in the ring into a direction and sets the handle by it.
 */
#include "engine/ui/Joystick.h"

#include "engine/markup/Binder.h"

void Joystick::Bind(Binder& binder)
{
    BIND(background);
    BIND(handle);
}

void Joystick::OnDrag(const PointerEvent& pointer)
{
    const Vec2 reach = background->WorldTransform().Inverse() * pointer.world - background->LocalRect().Centre();
    // In a ring 200 wide, 50 from the centre gives 0.5, and 150 is cut to 1. The lower bound
    // avoids dividing by zero.
    Lean(MoveTowards({}, reach / std::max(background->Size().x / 2, 1.0f), 1));
}

Vec2 Joystick::RingPositionAt(const PointerEvent& pointer) const
{
    const Vec2 local = background->Parent()->WorldTransform().Inverse() * pointer.world;
    // The ring's centre, not its origin, ends up under the finger.
    return background->AnchoredPosition() + local - background->LocalPosition() - background->LocalRect().Centre();
}

void Joystick::Lean(Vec2 towards)
{
    direction = towards;
    handle->SetAnchoredPosition(direction * background->Size().x / 2);
}

REGISTER_COMPONENT(Joystick);
