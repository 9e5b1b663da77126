#pragma once

#include "engine/base/Ref.h"
#include "engine/input/Pointer.h"
#include "platform/PerRun.h"

#include <vector>

class Node;
class Selectable;
struct DrawItem;

/// The finger, the wheel and the back key. The window or a script queues what happens, and the next frame hands it to
/// the controls and the floor. Points are pixels of the reference screen, as the camera counts them.
class Input : public PerRun<Input>
{
public:
    /// How far a finger may slip and still be tapping.
    static constexpr float tapSlop = 24;

    void QueueDown(Vec2 screen) { queue.push_back({Kind::Down, screen}); }
    void QueueMove(Vec2 screen) { queue.push_back({Kind::Move, screen}); }
    void QueueUp(Vec2 screen) { queue.push_back({Kind::Up, screen}); }
    /// Positive is away from the player.
    void QueueWheel(Vec2 screen, float notches) { queue.push_back({Kind::Wheel, screen, notches}); }
    void QueueBack() { queue.push_back({Kind::Back, {}}); }
    bool HasQueued() const { return !queue.empty(); }

    /// Only the engine calls this. A press or a release ends the frame's share of the queue, so that the game sees
    /// each of them in a frame of its own.
    void Process();

    bool PointerWentDown() const { return wentDown; }
    bool BackWentDown() const { return backWentDown; }
    /// The same, and nobody else hears of it.
    bool TakeBack() { return std::exchange(backWentDown, false); }
    bool IsPointerHeld() const { return held; }
    Vec2 PointerPosition() const { return position; }

    /// The node of the control or floor object that a tap there would reach; else of the screen element that would
    /// swallow it; none over the bare floor.
    Node* TapTarget(Vec2 screen) const;
    /// The same on a draw list built already.
    Node* TapTarget(Vec2 screen, const std::vector<DrawItem>& items) const;

    /// The floor object under the finger, from press to release.
    Selectable* Selected() const;
    /// How far, in this frame, a finger that came down on the floor has been dragged; zero while it carries something.
    Vec2 FloorDrag() const { return floorDrag; }
    /// This frame's turn of the wheel over the floor.
    float FloorWheel() const { return floorWheel; }

private:
    enum class Kind
    {
        Down,
        Move,
        Up,
        Wheel,
        Back
    };

    struct Queued
    {
        Kind kind;
        Vec2 screen;
        float notches = 0;
    };

    void Press(Vec2 screen);
    void Move(Vec2 screen);
    void Release(Vec2 screen);
    void Turn(Vec2 screen, float notches);
    void OfferDrag();
    void ReleaseControl();
    PointerEvent Pointer() const;

    std::vector<Queued> queue;
    Vec2 position;
    Vec2 start;
    bool held = false;
    bool travelled = false;
    bool onFloor = false;

    bool wentDown = false;
    bool backWentDown = false;
    Vec2 floorDrag;
    float floorWheel = 0;

    Ref<Node> touched;
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<IDragHandler> dragged;
    Ref<Selectable> selected;
};
