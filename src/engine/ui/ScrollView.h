#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

/// Slides `container` within its own rectangle, by finger or wheel, with inertia and a soft stop at both ends. Code
/// may also move the container directly.
class ScrollView : public Component, public IPressHandler, public IDragHandler, public IWheelHandler
{
public:
    /// A child of this node.
    Ref<Node> container;
    /// Which ways the player may scroll; switch one off to lock it.
    bool vertical = true;
    bool horizontal = false;

    void Bind(Binder& binder) override;

    /// 1 is the top and 0 the bottom.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    /// 0 is the left end.
    void SetHorizontalPosition(float position);
    /// Brings a node of the container to the top left, as far as the ends allow.
    void ScrollTo(const Node* target);
    void StopMovement() { velocity = {}; }

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    void OnPointerUp(const PointerEvent&) override {}
    bool TakesDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    bool OnWheel(float notches) override;

protected:
    Phase UpdatePhase() const override { return Phase::Late; }
    void OnUpdate() override;
    void OnDisable() override;

    /// How far the container's top left corner is beyond the view's, to the left and upwards.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset() const;
    Vec2 Clamped(Vec2 offset) const;
    /// Moves the container while no finger holds it.
    virtual void Coast(float seconds);

    /// Of the offset, a second.
    Vec2 velocity;

private:
    Vec2 Reach(const PointerEvent& pointer) const;

    bool dragging = false;
    Vec2 grip;
    Vec2 lastOffset;
};
