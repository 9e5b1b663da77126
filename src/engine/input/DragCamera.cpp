/*
 * Sums the floor drag and the glide into one step in screen pixels, then turns it into a world
 * direction that moves the camera's node.
 */
#include "engine/input/DragCamera.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/markup/Binder.h"
#include "engine/time/GameTime.h"

void DragCamera::Bind(Binder& binder)
{
    BIND(sensitivity);
    BIND(damping);
    BIND(wheelStep);
}

void DragCamera::OnUpdate()
{
    const Input* input = Input::S();
    const float seconds = GameTime::RealDelta();
    Vec2 step = -input->FloorDrag() * sensitivity;
    if (input->IsPointerHeld())
    {
        // A new touch stops the glide. After that velocity follows the finger smoothly: at 60
        // frames a second it closes a third of the gap each frame, 20 / 60.
        if (input->PointerWentDown())
            velocity = {};
        else if (seconds > 0)
            velocity = Lerp(velocity, step / seconds, Clamp01(seconds * 20));
    }
    else
    {
        // A glide covers its speed divided by the damping.
        velocity.y += input->FloorWheel() * wheelStep * damping;
        step += velocity * seconds;
        // Decay alone would never reach zero, so a glide of 5 pixels a second or less is ended.
        velocity = velocity.Length() > 5 ? velocity * std::exp(-damping * seconds) : Vec2{};
    }
    if (step != Vec2{})
        SetPosition(Position() + Camera::WorldToScreen().Inverse().Direction(step));
}

REGISTER_COMPONENT(DragCamera);
