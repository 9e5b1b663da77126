/*
 * Shrinks a button's node from press to release and passes clicks on to listeners; PointerEvents
 * only relays press and release. In both, a flag pairs each release with a press.
 */
#include "engine/ui/Button.h"

#include "engine/markup/Binder.h"

void Button::Bind(Binder& binder)
{
    BIND(onClick);
    BIND(interactable);
    BIND(give);
    BIND(silent);
}

void Button::OnPointerDown(const PointerEvent&)
{
    // A second press must not save the shrunken scale, or 1 would come back as 0.93.
    if (!interactable || std::exchange(squeezed, true))
        return;
    restScale = GetNode()->Scale();
    GetNode()->SetScale(restScale * give);
}

void Button::OnPointerUp(const PointerEvent&)
{
    // An animation that has taken over the scale meanwhile keeps it.
    if (std::exchange(squeezed, false) && GetNode()->Scale() == restScale * give)
        GetNode()->SetScale(restScale);
}

void Button::OnClick()
{
    if (!interactable)
        return;
    if (!silent)
        AnyButton::S()->onClick.Raise();
    onClick.Raise();
}

void PointerEvents::Bind(Binder& binder)
{
    BIND(onPointerDown);
    BIND(onPointerUp);
}

void PointerEvents::OnPointerDown(const PointerEvent&)
{
    held = true;
    onPointerDown.Raise();
}

void PointerEvents::OnPointerUp(const PointerEvent&)
{
    // A release without a press, as when disabled at rest, raises nothing.
    if (std::exchange(held, false))
        onPointerUp.Raise();
}

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(PointerEvents);
