#pragma once

#include "core/base/TickData.h"
#include "core/tutorial/TutorialTypes.h"
#include "engine/scene/Component.h"

class Skeleton;

namespace Vorn::Tutorial
{
/// The pointing hand, which taps in place or glides from one place to another.
///
/// One rule says when a hand may be seen, for the lessons and the hints alike: while no screen stands over what it
/// points at, and no other hand is seen. A lesson's hand goes before a hint's, even while it waits; among hints, the
/// one seen first keeps its place. A hand that may not be seen stays where it is, out of sight, and comes back by
/// itself.
class Hand : public Component
{
public:
    void Set(HandType type);
    /// What the hand points at (by default, what it hangs from) and whether a lesson holds it. Applies the rule at
    /// once, so that a hand that must wait is never seen, not even for a frame.
    void Aim(const Node* target, bool lesson);
    /// Whether the rule lets the hand be seen now.
    bool MayBeSeen() const;
    bool IsSeen() const { return seen && IsActiveAndEnabled(); }
    /// Glides to `end`; when looping, again and again from `start`.
    void Move(Node* end, Node* start, bool isLoop);
    /// Presses on a lower corner of `target`, so that the hand lies beside it and leaves what it says in sight. Where
    /// the screen would cut the hand off, it comes from the other side.
    void HoldBeside(const Node* target);

    void Bind(Binder& binder) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    Phase UpdatePhase() const override { return Phase::Late; }
    void OnUpdate() override { Reveal(MayBeSeen()); }

private:
    void Glide(Node* end, Node* start, bool isLoop);
    void Reveal(bool value);

    Ref<Skeleton> skeleton;
    /// The trail that it leaves while gliding.
    Ref<Node> fx;
    float speed = 2;
    /// Where the fingertip presses, from the target's outer lower corner inwards, in shares of its width and height.
    Vec2 press;
    TickData tick;
    Ref<const Node> target;
    bool lesson = false;
    bool seen = true;
    bool trailing = false;
    /// Every hand that is enabled, in the order they were.
    static inline std::vector<Ref<Hand>> hands;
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
