#pragma once

#include "engine/scene/Component.h"

/// Moves its node, the camera, against a finger that drags the floor, and lets it glide on. The wheel moves it too.
class DragCamera : public Component
{
public:
    float sensitivity = 1;
    /// How fast a glide dies away, per second.
    float damping = 6;
    /// Screen pixels for one notch of the wheel.
    float wheelStep = 140;

    void Bind(Binder& binder) override;

protected:
    Phase UpdatePhase() const override { return Phase::Late; }
    void OnUpdate() override;
    void OnDisable() override { Halt(); }
    void Halt() { velocity = {}; }

private:
    /// Screen pixels a second.
    Vec2 velocity;
};
