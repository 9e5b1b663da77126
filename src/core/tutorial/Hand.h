#pragma once

#include "core/base/TickData.h"
#include "core/tutorial/TutorialTypes.h"
#include "engine/scene/Component.h"

class Skeleton;

namespace Vorn::Tutorial
{
/// The pointing hand, which taps in place or glides from one place to another.
class Hand : public Component
{
public:
    void Set(HandType type);
    /// Glides to `end`; when looping, again and again from `start`.
    void Move(Node* end, Node* start, bool isLoop);
    /// Presses on a lower corner of `target`, so that the hand lies beside it and leaves what it says in sight. Where
    /// the screen would cut the hand off, it comes from the other side.
    void HoldBeside(const Node* target);

    void Bind(Binder& binder) override;

protected:
    void OnDisable() override { tick.RemoveTick(); }

private:
    void Glide(Node* end, Node* start, bool isLoop);

    Ref<Skeleton> skeleton;
    /// The trail that it leaves while gliding.
    Ref<Node> fx;
    float speed = 2;
    /// Where the fingertip presses, from the target's outer lower corner inwards, in shares of its width and height.
    Vec2 press;
    TickData tick;
};

/// The hand for screen elements: "Tutorial/UIHand".
class UIHand : public Hand
{
};

/// The hand for floor objects: "Tutorial/ObjHand".
class ObjHand : public Hand
{
};
} // namespace Vorn::Tutorial
