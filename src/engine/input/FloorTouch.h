#pragma once

#include "engine/base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

/// Lets the finger pick a floor object. It is hit through the colliders on its node and under it.
class Selectable : public Component
{
public:
    /// The finger came down on it.
    Event<> onSelect;
    /// The finger lifted without having travelled; after any drop.
    Event<> onTap;
    /// The finger lifted, after any tap or drop.
    Event<> onDeselect;

    void Bind(Binder& binder) override;

private:
    friend class Input;

    void Grab(const PointerEvent& pointer);
    void Follow(const PointerEvent& pointer);
    void LetGo(const PointerEvent& pointer, bool tapped);
    bool IsCarried() const;

    /// From the finger to the node.
    Vec2 grip;
};

/// While enabled, makes the `Selectable` on its node follow the finger that holds it.
class Draggable : public Component
{
};

/// While enabled, reports where the `Selectable` on its node was released: on every release, moved or not.
class Droppable : public Component
{
public:
    /// With the node of the `DropReceiver` under the finger, or else under the object itself.
    Event<Node*> onDrop;
    Event<> onDropFailure;

    void Bind(Binder& binder) override;
};

/// Marks a floor object, hit through its colliders, as a place to drop things on.
class DropReceiver : public Component
{
};

/// The scene's gate between the screen and the floor. A scene without one behaves as if it were shut.
class FingerDown : public Component, public SceneInstance<FingerDown>
{
public:
    /// When off, a touch on a screen element also reaches a floor object that is drawn in front of that element.
    bool ignoreStartedOverUi = true;
    /// A finger reached the floor, on an object or beside it. Raised before the object is selected.
    Event<> onFingerDown;

    void Bind(Binder& binder) override;

protected:
    void OnWake() override { Claim(this); }
};
