#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

/// A ring with a handle that leans towards the finger.
class Joystick : public Component, public IPressHandler, public IDragHandler
{
public:
    Ref<Node> background;
    /// A child of the ring.
    Ref<Node> handle;

    void Bind(Binder& binder) override;
    /// At most 1 long; zero at rest.
    Vec2 Direction() const { return direction; }

    void OnPointerDown(const PointerEvent& pointer) override { OnDrag(pointer); }
    void OnPointerUp(const PointerEvent&) override { Lean({}); }
    void OnDrag(const PointerEvent& pointer) override;

protected:
    void OnStart() override { Lean({}); }
    /// The anchored position that puts the ring under the finger.
    Vec2 RingPositionAt(const PointerEvent& pointer) const;

private:
    void Lean(Vec2 towards);

    Vec2 direction;
};
