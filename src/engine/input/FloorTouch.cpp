/*
 * Carries out what a finger does to a floor object, as Input calls Grab, then Follow, then LetGo.
 * Components beside the Selectable decide the rest: an active Draggable lets it move, and an
 * enabled Droppable has its release reported.
 */
#include "engine/input/FloorTouch.h"

#include "engine/input/HitTest.h"
#include "engine/markup/Binder.h"

void Selectable::Bind(Binder& binder)
{
    BIND(onSelect);
    BIND(onTap);
    BIND(onDeselect);
}

void Selectable::Grab(const PointerEvent& pointer)
{
    // Keeps the object from jumping to the finger: a node at 10 grabbed at 12 has a grip of -2,
    // and goes to 18 when the finger is at 20.
    grip = Position() - pointer.world;
    onSelect.Raise();
}

bool Selectable::IsCarried() const
{
    const Draggable* draggable = GetNode()->Get<Draggable>();
    return draggable && draggable->IsActiveAndEnabled();
}

void Selectable::Follow(const PointerEvent& pointer)
{
    if (IsCarried())
        SetPosition(pointer.world + grip);
}

void Selectable::LetGo(const PointerEvent& pointer, bool tapped)
{
    // An object that was put away while it was held still has to end its drag.
    if (Droppable* droppable = GetNode()->Get<Droppable>(); droppable && droppable->IsEnabled())
    {
        // The object's own node is passed over, so it cannot be dropped on itself.
        Node* receiver = HitTest::ReceiverAt(pointer.world, GetNode());
        if (!receiver)
            receiver = HitTest::ReceiverAt(Position(), GetNode());
        // An object that is enabled but no longer active fails its drop, even over a receiver.
        if (receiver && droppable->IsActiveAndEnabled())
            droppable->onDrop.Raise(receiver);
        else
            droppable->onDropFailure.Raise();
    }
    if (tapped && IsActiveAndEnabled())
        onTap.Raise();
    onDeselect.Raise();
}

void Droppable::Bind(Binder& binder)
{
    BIND(onDropFailure);
}

void FingerDown::Bind(Binder& binder)
{
    BIND(ignoreStartedOverUi);
    BIND(onFingerDown);
}

REGISTER_COMPONENT(Selectable);
REGISTER_COMPONENT(Draggable);
REGISTER_COMPONENT(Droppable);
REGISTER_COMPONENT(DropReceiver);
REGISTER_COMPONENT(FingerDown);
