/*
 * Turns gestures into queued input and runs one frame of 1/60 second after each event, so that the
 * game meets them one by one.
 */
#include "support/Finger.h"

#include "engine/draw/Camera.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"

namespace
{
void Frame()
{
    Engine::S()->Frame(1.0f / 60);
}
} // namespace

Vec2 Finger::Over(const Node* node)
{
    Layout::Refresh();
    return Camera::WorldToScreen(node->WorldRect().Centre());
}

void Finger::Down(Vec2 at)
{
    Input::S()->QueueDown(at);
    Frame();
}

void Finger::MoveTo(Vec2 to, int frames)
{
    const Vec2 from = Input::S()->PointerPosition();
    for (int i = 1; i <= frames; ++i)
    {
        // Ten frames give 0.1, 0.2 and so on to exactly 1, so the last step lands on the target.
        Input::S()->QueueMove(Lerp(from, to, static_cast<float>(i) / frames));
        Frame();
    }
}

void Finger::Up()
{
    Input::S()->QueueUp(Input::S()->PointerPosition());
    Frame();
}

void Finger::Tap(Vec2 at)
{
    Down(at);
    Up();
}

void Finger::Drag(Vec2 from, Vec2 to)
{
    Down(from);
    MoveTo(to);
    // Thirty moves on the spot, half a second, bring the pointer's speed to nothing.
    MoveTo(to, 30);
    Up();
}

void Finger::Wheel(Vec2 at, float notches)
{
    Input::S()->QueueWheel(at, notches);
    Frame();
}
