#pragma once

#include "engine/base/Color.h"
#include "engine/base/Delegate.h"
#include "engine/base/Geometry.h"
#include "platform/Enum.h"

class Node;
struct TweenState;

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, InSine, OutSine, InOutSine, InBack, OutBack, OutBounce);

/// The eased form of a progress from 0 to 1.
float ApplyEase(Ease ease, float progress);

/// A value that changes over time: `Tween::Move(node, to, 0.5f).SetEase(Ease::Linear).OnComplete({this, &Foo::Bar})`.
///
/// By default it eases out (quad) and counts game time. It reads its starting value when its delay is over, runs on
/// inactive nodes too, completes on a later frame even with a duration of 0, and ends silently with its target.
class Tween
{
public:
    Tween() = default;

    /// To a world position.
    static Tween Move(Node* node, Vec2 to, float seconds);
    static Tween MoveY(Node* node, float y, float seconds);
    static Tween MoveLocal(Node* node, Vec2 to, float seconds);
    static Tween MoveAnchored(Node* node, Vec2 to, float seconds);
    /// One arc, `height` above the straight line.
    static Tween Jump(Node* node, Vec2 to, float height, float seconds);
    static Tween JumpLocal(Node* node, Vec2 to, float height, float seconds);
    static Tween Scale(Node* node, Vec2 to, float seconds);
    static Tween Rotate(Node* node, float degrees, float seconds);
    /// These two end with the owner of `apply`.
    static Tween Value(float from, float to, float seconds, Delegate<void(float)> apply);
    static Tween Tint(Color from, Color to, float seconds, Delegate<void(Color)> apply);

    /// Ends every tween where it is; none completes.
    static void KillAll();
    /// The same for the tweens of one node.
    static void KillAllOn(const Node* node);
    /// Only the engine calls this.
    static void StepAll();

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween InRealTime() const;
    Tween OnComplete(Callback callback) const;

    bool IsRunning() const;
    /// Harmless on an empty or ended tween.
    void Kill() const;

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    std::shared_ptr<TweenState> state;
};
